/*
 * Answers the client's monster search and its dialog reply, and turns the GM line into a dialog
 * frame. gm() stores the button texts it sends and onRequest() later looks the chosen index up in
 * them, so the log can name a button only after a dialog has gone out. Messages and lines outside
 * these yield nullopt.
 */
#include "tools/devserver/DevDialogs.h"

#include <fmt/format.h>

#include "native/net/NetPacket.h"

namespace devserver {

namespace {

native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

}  // namespace

std::optional<DevDialogs::Answer> DevDialogs::onRequest(const native::Frame& request) {
    if (request.systemId != 0) return std::nullopt;
    if (request.subId == 57) {
        native::NetPacket out;
        out.writeShort(kMonsterBoxTileX);
        out.writeShort(kMonsterBoxTileY);
        return Answer{
            {unnumbered(0, 57, out)},
            fmt::format("monster search: the next monster at tile ({}, {})", kMonsterBoxTileX, kMonsterBoxTileY)};
    }
    if (request.subId == 6) {
        auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
        const std::uint64_t npc = in.readUint64();
        const int index = in.readByte();
        const std::int32_t messageId = in.readInt();
        // The index comes from the client, so it is checked against buttons_ before it is used
        // there: with one button sent, 0 gives its text and 1 is logged as unknown. Before the
        // first dialog buttons_ is empty, and even index 0 is unknown.
        const bool known = messageId == kDevDialogMessageId && index < static_cast<int>(buttons_.size());
        return Answer{
            {},
            fmt::format("dialog answer: NPC {}, button {} ({}), message {}", npc, index,
                        known ? buttons_[static_cast<std::size_t>(index)] : std::string("unknown"), messageId)};
    }
    return std::nullopt;
}

std::optional<DevDialogs::Answer> DevDialogs::gm(std::string_view line) {
    if (line != "@dialog") return std::nullopt;
    // The message carries one button text after the button count.
    buttons_ = {"迎战"};
    native::NetPacket out;
    out.writeUint64(kDevDialogNpc);
    out.writeString("妖兽来袭，是否迎战？");
    out.writeByte(1);
    out.writeString(buttons_.front());
    out.writeUInt(30);  // seconds it stays
    out.writeInt(kDevDialogMessageId);
    out.writeByte(1);
    out.writeString("30秒内未选择视为撤退");
    out.writeWord(0);
    out.writeInt(-1);  // the timeout answers nothing: the retreat
    out.writeByte(1);  // with a close button
    return Answer{{unnumbered(0, 22, out)}, "@dialog: a dialog with its button sent"};
}

}  // namespace devserver
