// System 9: chat. Channel messages (GM commands on channel 7), private
// messages, system tips built from the tip table, NPC and monster speech and
// messages to and from friends. Loading the module loads the tip table and
// installs the reader of the system tips (SystemTip.h).
#include <cstdint>

#include "common/utils/Utils.h"
#include "gamecore/protocol/CatalogueModule.h"
#include "gamecore/protocol/ProtocolCodec.h"
#include "gamecore/protocol/SystemTip.h"
#include "gamecore/protocol/TemplateFormat.h"
#include "gamecore/protocol/TipMsg.h"
#include "native/net/NetPacket.h"

std::vector<Value> getArgs(const std::vector<Value>& list, std::size_t start) {
    std::vector<Value> out;
    if (start == 0) return out;
    for (std::size_t at = start - 1; at < list.size() && !list[at].isNil(); ++at) out.push_back(list[at]);
    return out;
}

std::vector<Value> readSystemTip(const ProtocolRow& /*row*/, native::NetPacket& pack) {
    const std::uint8_t level = pack.readByte();
    const std::int32_t tipId = pack.readInt();
    const TipMsgRow* tip = TipMsg::find(tipId);
    if (tip == nullptr) return {level, tipId, std::string(kTipNotFound)};
    // The server's strings (player names, guild names) go into the tip's
    // markup as text: escaped for chat block text when the template is one
    // ("<type=..."), else for the rich-text colour marks.
    const bool chatBlocks = tip->text.starts_with("<type");
    std::vector<Value> slots;
    slots.reserve(tip->letters.size());
    for (const char letter : tip->letters) {
        if (letter == 's') {
            const std::string value = pack.readString();
            slots.emplace_back(chatBlocks ? Utils::encodeChatTextAttri(value) : Utils::escapeRichText(value));
        } else if (letter == 'd') {
            slots.emplace_back(pack.readInt());
        } else {
            slots.emplace_back();  // reads nothing; the values after it are not used
        }
    }
    std::string text = formatTemplate(tip->text, getArgs(slots));
    return {level, tipId, std::move(text)};
}

void Protocol_9(CatalogueModule& m) {
    using namespace wire;
    TipMsg::load();
    setTextTemplateDecoder(&readSystemTip);

    m.enc(1, {U8, U8, STR});  // channel message (GM commands on channel 7): channel, cost flag, text
    m.raw(1);                 // channel message
    // Private message: the caller gives receiver, text, voice flag; the body
    // is receiver, flag (1 voice, 0 text), text.
    m.enc(2, {I32, U8, STR}).order({0, 2, 1});
    m.text(2);             // system tip: level, tip id, the tip's values; handed on as level, tip id, text
    m.enc(3, {STR, I32});  // GM notice: text, display position
    m.raw(3);              // private message
    m.enc(4, {U8});
    m.dec(4, {U64, STR});  // NPC or monster speech: speaker's handle, text
    m.enc(5, {STR});
    m.dec(5, {STR, I32});
    m.dec(6, {U64, U8});
    m.dec(7, {STR});
    m.dec(8, {U64, STR});
    m.raw(9);  // channel message, short layout
    m.enc(10, {I32});
    m.dec(10, {I32, STR, I32, I8, I8});
    // To a friend: receiver's role id, sender's name, info type (always 1), text, server id.
    m.enc(11, {I32, STR, I8, STR, I32});
    m.dec(11, {STR, I32, I8, STR, I32});  // from a friend: sender's name, time, info type, text, server id
    m.enc(12, {I32, STR, I32, I8});
    m.raw(12);
}
