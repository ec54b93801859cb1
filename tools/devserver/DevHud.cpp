/*
 * Routes three kinds of request: the PK mode, the mount state and chat lines on the GM channel,
 * whose text goes on to the command parser. Nothing is stored here; each answer is worked out from
 * the request and the hero passed in. A bad value still gives an answer, with a log line and no
 * frames, while an empty optional means the message or command is not handled here.
 */
#include "tools/devserver/DevHud.h"

#include <fmt/format.h>

#include <sstream>

#include "gamecore/entity/EntityEnums.h"
#include "native/net/NetPacket.h"
#include "tools/devserver/DevFeatures.h"
#include "tools/devserver/DevItems.h"

namespace devserver {

namespace {

// The GM channel of the chat message (9, 1).
constexpr int kGmChannel = 7;

native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

}  // namespace

std::optional<DevHud::Answer> DevHud::handle(const native::Frame& request, const Hero& hero) {
    if (request.systemId == 24 && request.subId == 3) return pkMode(request);
    if (request.systemId == kMountSystem && request.subId == kMountSub) return mountState(request);
    if (request.systemId != 9 || request.subId != 1) return std::nullopt;
    auto in = reader(request);
    const int channel = in.readByte();
    // This byte is not used, but it must be read to bring the reader to the text.
    in.readByte();
    const std::string text = in.readString();
    if (channel != kGmChannel) return std::nullopt;
    return gm(text, hero);
}

DevHud::Answer DevHud::pkMode(const native::Frame& request) {
    auto in = reader(request);
    const int mode = in.readByte();
    // The mode comes from an unsigned byte, so only the upper bound needs a test: 0 to 4 pass.
    if (mode > 4) return Answer{{}, fmt::format("error: PK mode {} does not exist", mode)};
    return Answer{{DevFeatures::heroRow("pkMode", mode)}, fmt::format("PK mode {}", mode)};
}

DevHud::Answer DevHud::mountState(const native::Frame& request) {
    auto in = reader(request);
    const int state = in.readByte();
    if (state > 2) return Answer{{}, fmt::format("error: mount state {} does not exist", state)};
    // State 0 leaves the word at 0, and the other two set one bit each, so riding and flying are
    // never sent together.
    std::uint32_t word = 0;
    if (state == 1) word = 1u << ACTOR_STATE::esStateRide;
    if (state == 2) word = 1u << ACTOR_STATE::esStateFlying;
    return Answer{{DevFeatures::heroRow("status", word)}, fmt::format("mount state {}", state)};
}

std::optional<DevHud::Answer> DevHud::gm(std::string_view line, const Hero& hero) {
    std::istringstream in{std::string(line)};
    std::string command, first, second, extra;
    in >> command >> first >> second;
    // A fourth word on the line marks it as malformed for the commands that take two arguments.
    const bool more = static_cast<bool>(in >> extra);
    if (command == "@learn") {
        const auto id = DevFeatures::number(first);
        const auto level = second.empty() ? std::optional<std::int64_t>(1) : DevFeatures::number(second);
        // The null tests stand before each dereference. The upper bounds match the word and the
        // byte written below, so the casts lose nothing.
        if (!id || *id < 1 || *id > 0xFFFF || !level || *level < 1 || *level > 255 || more) {
            return Answer{{}, "@learn needs a skill id 1..65535 and an optional level 1..255"};
        }
        native::NetPacket out;
        out.writeWord(static_cast<std::uint16_t>(*id));
        out.writeByte(static_cast<std::uint8_t>(*level));
        return Answer{{unnumbered(5, 3, out)}, fmt::format("@learn: skill {} at level {}", *id, *level)};
    }
    if (command == "@unite") {
        const auto id = DevFeatures::number(first);
        const auto seconds = DevFeatures::number(second);
        if (!id || *id < 1 || *id > 0xFFFF || !seconds || *seconds < 0 || *seconds > kMaxUniteSeconds || more) {
            return Answer{{}, fmt::format("@unite needs a skill id 1..65535 and 0..{} seconds", kMaxUniteSeconds)};
        }
        native::NetPacket out;
        out.writeWord(static_cast<std::uint16_t>(*id));
        // The client gets an end time, not a duration: at server second 1000, 30 seconds are sent
        // as 1030, and 0 ends at the present second.
        out.writeInt(static_cast<std::int32_t>(hero.serverSeconds + *seconds));
        return Answer{{unnumbered(5, 27, out)}, fmt::format("@unite: skill {} for {} s", *id, *seconds)};
    }
    if (command == "@potion") {
        const auto seconds = DevFeatures::number(first);
        // One argument only. Testing the second word is enough, since a further word cannot exist
        // without it.
        if (!seconds || *seconds < 1 || *seconds > kMaxPotionSeconds || !second.empty()) {
            return Answer{{}, fmt::format("@potion needs a cool time of 1..{} seconds", kMaxPotionSeconds)};
        }
        return Answer{{DevItems::restorePills(static_cast<int>(*seconds))},
                      fmt::format("@potion: the restore pills cool down for {} s", *seconds)};
    }
    return std::nullopt;
}

}  // namespace devserver
