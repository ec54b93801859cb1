// Fuzz entry of the receive path: the bytes become one or more messages that
// go through PacketDispatcher::do_game_logic, with a handler registered for
// every decoder of the catalogue that reads its values and, for the raw
// forms, a typical payload (entities, dialogs, buffs, roles, items, tasks,
// records on the record base), and system tips formatted from a tip table of
// its own. The bytes also drive the value-to-wire conversions of the encoders.
//
// Input: the first byte picks the mode.
//   < 0x80  the rest is a byte stream of frames (length, header, body)
//   >= 0x80 the rest is records: [system][sub id][body length][body], the
//           system byte a catalogue system id or, for any other byte, an
//           index into the catalogue's systems
//
// Built two ways: with clang's libFuzzer (tests/fuzz/libfuzzer) and with the
// project's compiler as a replay driver over the seed corpus plus
// deterministic mutations (ReplayMain.cpp).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "gamecore/entity/OtherEntity.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolCodec.h"
#include "gamecore/protocol/ProtocolFuncMap.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/protocol/TipMsg.h"
#include "gamecore/struct/AttriStructs.h"
#include "gamecore/struct/BuffStruct.h"
#include "gamecore/struct/PlayerEntity.h"
#include "gamecore/struct/StructBase.h"
#include "gamecore/struct/TaskStruct.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/struct/UserRole.h"
#include "native/net/Framing.h"
#include "native/net/NetPacket.h"
#include "native/system/SystemHelpers.h"

namespace {

// A record on the record base with a counted array and nested records.
class FuzzRecord : public StructBase {
public:
    explicit FuzzRecord(native::NetPacket& pack) { construct(&pack); }

protected:
    void init_struct_config() override {
        _struct_config = {
            row("n", SDT_UNSIGNED_SHORT),
            array("values", "n", row("", SDT_INT)),
            row("m", SDT_CHAR),
            array("attrs", "m", nested("", recordClass<ComAttriStruct>())),
            array("pairs", 2, array("", "m", row("", SDT_STRING))),
            row("flag", SDT_BOOL),
        };
    }
};

const PlayerEntity::PropertyTable& heroProperties() {
    static const PlayerEntity::PropertyTable rows = {
        {"level", "int"}, {"exp", "uint"}, {"speed", "float"}, {"unused", "text"}, {"hp", "int"}};
    return rows;
}

// What a feature does with decoded values: converts them to typed fields.
void touch(const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Integer:
            if (v.isBigUnsigned()) {
                (void)v.asUInt64();
            } else {
                (void)v.asInt64();
            }
            break;
        case Value::Kind::Double:
            (void)v.asDouble();
            break;
        case Value::Kind::String:
            (void)v.asString().size();
            break;
        case Value::Kind::List:
            for (const Value& item : v.asList()) touch(item);
            break;
        case Value::Kind::Map:
            for (const auto& [key, item] : v.asMap()) touch(item);
            break;
        default:
            break;
    }
    (void)v.toString();
}

void readDialog(native::NetPacket& p) {
    p.readUint64();
    p.readString();
    const std::uint8_t buttons = p.readByte();
    for (std::uint8_t i = 0; i < buttons; ++i) p.readString();
    p.readUInt();
    p.readInt();
    p.readByte();
    p.readString();
    p.readWord();
    p.readInt();
    p.readByte();
}

void readPayload(int sys, int sub, native::NetPacket& p) {
    switch (sys * 256 + sub) {
        case 0 * 256 + 2:
        case 0 * 256 + 52: {
            OtherEntity e(p);
            (void)e.date;
            return;
        }
        case 0 * 256 + 3:
        case 0 * 256 + 4:
        case 0 * 256 + 54: {
            PlayerEntity e(p, heroProperties());
            touch(e.get("hp"));
            return;
        }
        case 0 * 256 + 22:
            readDialog(p);
            return;
        case 4 * 256 + 4: {
            const std::uint8_t n = p.readByte();
            for (std::uint8_t i = 0; i < n; ++i) [[maybe_unused]] BuffStruct b(p);
            return;
        }
        case 4 * 256 + 1:
        case 4 * 256 + 2:
        case 4 * 256 + 3: {
            p.readInt64();
            BuffStruct b(p);
            touch(b.buff_value);
            return;
        }
        case 255 * 256 + 4: {
            const std::uint8_t n = p.readByte();
            for (std::uint8_t i = 0; i < n; ++i) [[maybe_unused]] UserRole r(p);
            return;
        }
        case 15 * 256 + 2: {
            p.readInt64();
            UserItem item(p);
            (void)item.getGemCount();
            return;
        }
        default:
            break;
    }
    switch (sub % 4) {
        case 0: {
            const std::uint16_t n = p.readWord();
            for (std::uint16_t i = 0; i < n; ++i) {
                UserItem item(p);
                (void)item.isTest();
            }
            return;
        }
        case 1: {
            [[maybe_unused]] TaskStruct t(p);
            return;
        }
        case 2: {
            FuzzRecord r(p);
            native::NetPacket out;
            r.write_pack(out);
            return;
        }
        default: {
            [[maybe_unused]] AdditionAttrisStruct a(p);
            while (p.remaining() > 0) p.readString();
            return;
        }
    }
}

void handle(int sys, int sub, const ProtocolArgs& args) {
    for (const Value& v : args.values) touch(v);
    // Some handlers fail, as real ones may; the guard reports them.
    if (!args.values.empty() && args.values.front().isInteger() && !args.values.front().isBigUnsigned() &&
        args.values.front().asInt64() == 0x7F) {
        throw std::runtime_error("handler gave up");
    }
    if (args.packet) readPayload(sys, sub, *args.packet);
}

std::vector<std::uint8_t> g_systems;

void setUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    native::SystemHelpers::setConsoleEnabled(false);
    loadAllProtocols();
    // System tips (9, 2) of every letter mix, and templates that do not fit
    // their letters; the fuzz run does not rely on the working directory.
    TipMsg::loadFromJson(R"({
        "1": ["%s得到%d", "sd"], "2": ["%d:%s", "ds"], "3": ["无", ""], "4": ["%s", "sxd"],
        "5": ["%d", "s"], "6": ["%s%s", "s"], "7": ["%-5.2s|%+03d|%#x|%.1f", "sddd"], "8": ["%", "d"]
    })",
                         "fuzz tips");
    for (int sys = 0; sys < 256; ++sys) {
        const auto table = protocol_func_map_server.system(static_cast<std::uint8_t>(sys));
        if (!table || table->rows().empty()) continue;
        g_systems.push_back(static_cast<std::uint8_t>(sys));
        for (const ProtocolRow& row : table->rows()) {
            const int sub = row.sub;
            PacketDispatcher::register_protocol_callback(
                sys, sub, [sys, sub](const ProtocolArgs& args) { handle(sys, sub, args); });
        }
    }
}

void deliver(int sys, int sub, std::vector<std::uint8_t> body) {
    auto packet =
        native::NetPacket::incoming(1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), std::move(body));
    PacketDispatcher::do_game_logic(sys, sub, packet, static_cast<int>(packet.size()));
}

// The encoders' conversions: a value built from the bytes into every wire type.
void convert(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    Value v;
    const std::string text(bytes.begin() + 1, bytes.end());
    std::uint64_t n = 0;
    for (std::size_t i = 1; i < bytes.size() && i < 9; ++i) n = (n << 8) | bytes[i];
    switch (bytes[0] % 7) {
        case 0:
            v = Value(text);
            break;
        case 1:
            v = Value(n);
            break;
        case 2:
            v = Value(static_cast<std::int64_t>(n));
            break;
        case 3: {
            double d = 0;
            std::memcpy(&d, &n, sizeof d);
            v = Value(d);
            break;
        }
        case 4:
            v = Value(bytes.size() % 2 == 0);
            break;
        case 5:
            v = Value::list({Value(text), Value(n)});
            break;
        default:
            break;
    }
    for (int t = 0; t <= static_cast<int>(WireType::Float); ++t) {
        native::NetPacket out;
        try {
            writeWireValue(out, static_cast<WireType>(t), v);
        } catch (const std::exception&) {
            // refused values are the encoder guard's matter
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    setUpOnce();
    if (size == 0) return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    if (data[0] < 0x80) {
        native::FrameDecoder decoder(64 * 1024);
        std::vector<native::Frame> frames;
        decoder.feed(rest, frames);
        for (native::Frame& f : frames) deliver(f.systemId, f.subId, std::move(f.body));
        return 0;
    }
    std::size_t at = 0;
    while (at + 3 <= rest.size()) {
        // A catalogue system by its id, any other byte by its index.
        const std::uint8_t pick = rest[at];
        const bool known = std::find(g_systems.begin(), g_systems.end(), pick) != g_systems.end();
        const int sys = known || g_systems.empty() ? pick : g_systems[pick % g_systems.size()];
        const int sub = rest[at + 1];
        const std::size_t length = std::min<std::size_t>(rest[at + 2], rest.size() - at - 3);
        const auto body = rest.subspan(at + 3, length);
        deliver(sys, sub, std::vector<std::uint8_t>(body.begin(), body.end()));
        convert(body);
        at += 3 + length;
    }
    return 0;
}
