/*
 * Handles the messages of systems 139 and 179 and sends the requests that belong to them. Setting
 * words end up in state_, while the two revive messages go on to the ReviveTips port. The
 * countdown prompt's button leads back here and sends the revive request. A stage query and its
 * reply meet only through the one callback slot in state_.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/control/MiscCC.h"

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "gamecore/control/ReviveTips.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "native/net/NetPacket.h"
#include "outside/RichTextHelper.h"

namespace {

constexpr int kSys = 139;
constexpr int kZhishengSys = 179;
constexpr int kDeadlineBit = sItemDeadLine;
constexpr int kLingqiBit = slingqiPop;
constexpr int kKillerFontSize = 25;
constexpr int kKillerColour = 0x32373b;
constexpr int kKillerOpacity = 255;

// The shift is done on the unsigned value, so a negative word brings in zeros. Word 8 gives 1 for
// bit 3 and 0 for bit 4.
int bitOf(std::int32_t word, int bit) {
    return static_cast<int>((static_cast<std::uint32_t>(word) >> bit) & 1u);
}

void onSettingWord(native::NetPacket& packet) {
    auto& misc = MiscCC::instance();
    const std::int32_t word = packet.readInt();
    misc.setFlag(word);
    misc.setDeadlineFlag(bitOf(word, kDeadlineBit));
    misc.setLingqiPop(bitOf(word, kLingqiBit));
}

}  // namespace

void MiscCC::initMiscCCProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 1, [](const ProtocolArgs& a) { onSettingWord(a.pack()); });
    PacketDispatcher::register_protocol_callback(
        kSys, 39, [](const ProtocolArgs& a) { MiscCC::instance().showfuhuoTis_countdown(a.asInt(0)); });
    PacketDispatcher::register_protocol_callback(kSys, 40, [](const ProtocolArgs& a) {
        MiscCC::instance().showfuhuoTis(static_cast<std::uint32_t>(a.asInt64(0)), a.asString(1), a.asInt(2),
                                        a.asInt(3), a.asInt(4), a.asInt(5));
    });
    PacketDispatcher::register_protocol_callback(kZhishengSys, 33, [](const ProtocolArgs& a) {
        native::NetPacket& packet = a.pack();
        // A count of zero or below reads no stages, and a stored callback still runs with an empty
        // list.
        const int count = packet.readChar();
        std::vector<ZhishengStage> stages;
        for (int i = 0; i < count; ++i) stages.push_back({packet.readByte()});
        auto& misc = MiscCC::instance();
        if (misc.state_.zhishengCb) misc.state_.zhishengCb(stages);
    });
}

// Leaves the stored setting word unchanged; onSettingWord replaces it when a (139, 1) message
// arrives.
void MiscCC::send_relive(int index, int value) {
    PacketDispatcher::send_protocol(kSys, 1, {index, value});
}

void MiscCC::requestfuhuo(int type) {
    PacketDispatcher::send_protocol(kSys, 40, {type});
}

// Two pairs travel as [[k1, v1], [k2, v2]]. The count is sent as given, not taken from the list.
void MiscCC::sendData(int count, const std::vector<std::pair<std::string, Value>>& pairs) {
    Value::List list;
    for (const auto& [key, value] : pairs) list.push_back(Value::list({Value(key), value}));
    PacketDispatcher::send_protocol(kSys, 64, {count, Value(std::move(list))});
}

void MiscCC::send_quit_server() {
    PacketDispatcher::send_protocol(kSys, 83, {std::string(), std::string()});
    // Must follow the send, because nothing goes out once the socket is gone.
    NetManager::instance().disconnect();
}

void MiscCC::reqZhishengInfo(int lineType, ZhishengCallback callback) {
    state_.zhishengCb = std::move(callback);
    PacketDispatcher::send_protocol(kZhishengSys, 33, {lineType});
}

void MiscCC::showfuhuoTis_countdown(int seconds) {
    auto* tips = ReviveTips::port.get();
    if (!tips) return;
    tips->showCountdown(
        kPromptTitle,
        [] {
            // The port is looked up again because the press comes later, when the earlier pointer
            // may no longer hold.
            if (auto* shown = ReviveTips::port.get()) shown->hideCountdown();
            MiscCC::instance().requestfuhuo(kReviveInPlace);
        },
        seconds);
}

// Escaping keeps markup characters in a name from acting as tags. Only the name is c41c1c; the
// rest matches kKillerColour.
std::string MiscCC::killerLine(const std::string& killerName) {
    return "\n {c=32373b}你被[{c=c41c1c}" + Utils::escapeRichText(killerName) + "{c=32373b}]击为重伤";
}

void MiscCC::showfuhuoTis(std::uint32_t /*killerId*/, const std::string& killerName, int seconds, int type, int gap,
                          int waitFlag) {
    if (UIManager::instance().find_window(winnames::resultWin)) return;
    const RichLabel label = RichTextHelper::label(killerLine(killerName), kKillerFontSize, kKillerColour,
                                                  kKillerOpacity);
    // The port takes gap before seconds, the reverse of this method; both are int, so a swap would
    // compile unnoticed.
    if (auto* tips = ReviveTips::port.get()) tips->showKnockDown(label, kPromptTitle, gap, seconds, type, waitFlag);
}
