// Chat messages as rich-text markup (RichTextHelper): the chat window's
// variant (size 18, the window colours) and the HUD strip's (size 16, the
// strip colours). Links raise "chatEvents<num>" with their data; every text
// value passes Utils::escapeRichText, so no player or server text becomes markup.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "common/utils/StringEx.h"
#include "common/utils/Utils.h"
#include "engine/render/ResourceFiles.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "outside/RichTextHelper.h"

namespace {

constexpr int kWindowSize = 18;
constexpr int kMainSize = 16;
constexpr const char* kFaceFolder = "frame_anim/faceImage";
constexpr const char* kFaceActions = "frame_anim/faceImage/action.json";
constexpr int kFaceBox = 30;

// The plain-text path: escaping happens here, before the label is built, so callers pass raw text.
// Text escaped beforehand would be escaped twice.
std::string run(std::string_view text, int size, int colour) {
    return RichTextHelper::elementMarkup(
        RichTextHelper::label(Utils::escapeRichText(text), size, colour, 255));
}

// A system tip's own text: its template's marks act (the values the server
// filled in were escaped by the tip decoder).
std::string tipRun(std::string_view text, int size, int colour) {
    // The mask holds the colour to six hex digits, so the head takes at most 26 characters even
    // for the longest int and fits the buffer. Size 18 with colour 0x2669a8 gives
    // {fs=18}{c=2669A8} in front of the text.
    char head[32];
    std::snprintf(head, sizeof head, "{fs=%d}{c=%06X}", size, static_cast<unsigned>(colour) & 0xffffffu);
    return head + std::string(text);
}

std::string button(std::string_view caption, int num, std::string_view data, int flag, int colour, int size) {
    return RichTextHelper::button(caption, ChatRender::eventName(num), data, flag, colour, size);
}

// Text that is not a whole number counts as 0, so a malformed id becomes a lookup of 0 and not an
// error.
int numberOr0(std::string_view text) { return static_cast<int>(stringEX::wholeNumber(text).value_or(0)); }

// Takes the pointer that block.attr returns. A missing attribute and an empty one both come out as
// empty text, so a caller that must tell them apart tests the pointer first.
std::string decoded(const std::string* value) { return value ? Utils::decodeChatTextAttri(*value) : std::string(); }

std::string textOf(int channel, const ChatBlock& block, const ChatMsg& msg, bool main) {
    const std::string* value = block.attr("text");
    if (!value) return "";
    // Channel 7 means yellow here and reaches neither colour table; blockOf passes it for strip
    // lines whose sender has isMyMsg set.
    int colour = channel == 7 ? 0xFFFF00
                              : (main ? ChatChannels::getMainChannelTextColor(channel)
                                      : ChatChannels::getChannelTextColor(channel));
    // Set last, so a speaker's red wins over the channel colour and over channel 7's yellow.
    if (msg.getFrom()->isSpeaker) colour = 0xff0000;
    return run(decoded(value), main ? kMainSize : kWindowSize, colour);
}

std::string faceOf(const ChatBlock& block) {
    const std::string* value = block.attr("faceId");
    if (!value) return "";
    // A faceId that does not parse asks for face 0. The 30 by 30 box is the same in the window and
    // in the strip, as this function is not told which one it serves.
    return RichTextHelper::frame(kFaceFolder, kFaceActions, numberOr0(decoded(value)), kFaceBox, kFaceBox);
}

std::string itemOf(const ChatBlock& block, int num, bool marquee, int size) {
    const std::string* value = block.attr("propId");
    if (!value) return "";
    const std::size_t hashes = value->find("##");
    // With a "##" only the part before it is the id, and that part is decoded; without one the
    // whole value is used as it stands. So "1001##x" and "1001" both lead to item 1001.
    const std::string idText = hashes == std::string::npos ? *value : Utils::decodeChatTextAttri(value->substr(0, hashes));
    const int itemId = numberOr0(idText);
    const ItemRow* row = ItemConfig::getItemById(itemId);
    // An id with no row in the item table gives no markup, so the block drops out of the line
    // while the blocks around it stay.
    if (!row) return "";
    const int colour = ChatRender::getItemColor(row->color);
    const std::string caption = "[" + row->name + "]";
    // A marquee shows the same coloured [name], but as text that raises no event. This is the one
    // place where the marquee flag handed down from the message functions has an effect.
    if (marquee) return run(caption, size, colour);
    // Link data starts with a number for the kind of link, followed by its payload: item 1001
    // gives "21001". Notices use 3, positions 4 and teams 5 in the same way, so a changed prefix
    // must change in the event's receiver too.
    return button(caption, num, "2" + std::to_string(itemId), 1, colour, size);
}

// "NAME//sID//xX//yY//fF": the caption NAME X:Y, or nothing without the four markers in order.
std::optional<std::string> positionCaption(std::string_view value) {
    // Each search starts at the marker found before it, which enforces the order. Once one marker
    // is missing, npos is carried through to f, so the single test on f below covers all four.
    const std::size_t s = value.find("//s");
    const std::size_t x = s == std::string_view::npos ? s : value.find("//x", s);
    const std::size_t y = x == std::string_view::npos ? x : value.find("//y", x);
    const std::size_t f = y == std::string_view::npos ? y : value.find("//f", y);
    if (f == std::string_view::npos || s < 2) return std::nullopt;
    // The first two characters are skipped, which is why s must be at least 2. For
    // "//Town//s1//x10//y20//f3" the markers are at 6, 10, 15 and 20, so the pieces are "Town",
    // "10" and "20" and the caption is "Town10:20"; the values after //s and //f stay out of it.
    return std::string(value.substr(2, s - 2)) + std::string(value.substr(x + 3, y - x - 3)) + ":" +
           std::string(value.substr(y + 3, f - y - 3));
}

std::string positionOf(const ChatBlock& block, int num, int size) {
    const std::string* value = block.attr("text");
    if (!value) return "";
    // Decoded before the markers are searched, and the link carries this decoded text whole behind
    // its "4". A value without the markers is still shown, as plain text in the same colour.
    const std::string plain = decoded(value);
    const auto caption = positionCaption(plain);
    if (!caption) return run(plain, size, 0xed846d);
    return button("<" + *caption + ">", num, "4" + plain, 0, 0xed846d, size);
}

std::string noticeOf(const ChatBlock& block, int num, int size) {
    if (block.attriParams.empty()) return "";
    // Only the caption is decoded; the data goes into the link as received. A notice with some
    // attributes but no "data" still becomes a link, with just "3" as its data.
    const std::string* data = block.attr("data");
    return button(decoded(block.attr("text")), num, "3" + (data ? *data : std::string()), 1,
                  ChatChannels::getChannelTextColor(1), size);
}

std::string teamOf(const ChatBlock& block, int num, int size) {
    const std::string* value = block.attr("text");
    if (!value) return "";
    // The split is made on the raw value and only the caption part is decoded afterwards, unlike
    // positionOf, which decodes first. "//Join/t77" splits at 6: the caption is "<Join>" and the
    // data "5/t77", with the "/t" kept.
    const std::size_t t = value->find("/t");
    if (t == std::string::npos || t < 2) return run(decoded(value), size, 0x2c863f);
    return button("<" + Utils::decodeChatTextAttri(value->substr(2, t - 2)) + ">", num, "5" + value->substr(t), 1,
                  0x2c863f, size);
}

// Web addresses and link ids act only in system tips: in a player's line they are text.
std::string urlOf(const ChatBlock& block, const ChatMsg& msg, int size) {
    const std::string caption = decoded(block.attr("text"));
    if (!msg.getFrom()->isMyMsg) return run(caption, size, 0x2c863f);
    return button(caption, msg.getFrom()->num, "9", 1, 0x2c863f, size);
}

std::string linkOf(const ChatBlock& block, const ChatMsg& msg, int size) {
    const std::string caption = decoded(block.attr("text"));
    if (!msg.getFrom()->isMyMsg) return run(caption, size, 0x1fa22e);
    return button(caption, msg.getFrom()->num, "10-", 1, 0x1fa22e, size);
}

// The one dispatch behind both variants; main selects the strip. Block types without a case give
// an empty string, so they disappear from the line. The message must have a sender, since num is
// read from it before the type is looked at.
std::string blockOf(int channelId, const ChatBlock& block, bool marquee, const ChatMsg& msg, bool main) {
    const int num = msg.getFrom()->num;
    switch (block.msgType) {
        case ChatMsgType::TEXT: {
            int channel = channelId;
            // The channel is replaced for its colour only. In the strip isMyMsg is tested before
            // isSpeaker and leads to yellow; in the window isMyMsg takes the world channel's
            // colour. A speaker's text ends up red in either case, because textOf overrides the
            // choice.
            if (main) {
                if (msg.getFrom()->isMyMsg) {
                    channel = 7;
                } else if (msg.getFrom()->isSpeaker) {
                    channel = ChatChannel::CHANNEL_WORLD;
                }
            } else if (msg.getFrom()->isMyMsg) {
                channel = ChatChannel::CHANNEL_WORLD;
            }
            return textOf(channel, block, msg, main);
        }
        case ChatMsgType::FACE: return faceOf(block);
        case ChatMsgType::ITEM: return itemOf(block, num, marquee, main ? kMainSize : kWindowSize);
        // Positions, teams, web addresses and links take the window's size 18 in the strip as
        // well; text, items and notices follow the variant.
        case ChatMsgType::POSI: return positionOf(block, num, kWindowSize);
        case ChatMsgType::SYSTEM_NOTICE: return noticeOf(block, num, main ? kMainSize : kWindowSize);
        case ChatMsgType::TEAM: return teamOf(block, num, kWindowSize);
        case ChatMsgType::URL: return urlOf(block, msg, kWindowSize);
        case ChatMsgType::LINK: return linkOf(block, msg, kWindowSize);
        default: return "";
    }
}

std::string channelImage(int channel) {
    // The path is tested on each call, and a channel without its own picture shows channel 2's, so
    // a new channel id needs no change here to get an icon.
    const std::string path = "ui/common_richtext/chat_channel_" + std::to_string(channel) + ".png";
    return engine::ResourceFiles::exists(path) ? path : "ui/common_richtext/chat_channel_2.png";
}

}  // namespace

std::string ChatRender::systemTipText(std::string_view text, int size, int colour) { return tipRun(text, size, colour); }

// Levels 1 to 5 have their own colour; 0, negative and higher levels are white.
int ChatRender::getItemColor(int level) {
    switch (level) {
        case 1: return 0x12B91E;
        case 2: return 0x2B82DB;
        case 3: return 0xC53ADA;
        case 4: return 0xCF9E1C;
        case 5: return 0xFF0000;
        default: return 0xFFFFFF;
    }
}

std::string ChatRender::chatTextItemToRichText(int channelId, const ChatBlock& block, bool marquee,
                                              const ChatMsg& chatMsg) {
    return blockOf(channelId, block, marquee, chatMsg, false);
}

std::string ChatRender::mainchatTextItemToRichText(int channelId, const ChatBlock& block, bool marquee,
                                                  const ChatMsg& chatMsg) {
    return blockOf(channelId, block, marquee, chatMsg, true);
}

std::string ChatRender::chatMsgsToRichText(const ChatMsg& chatMsg, bool marquee) {
    std::string out;
    // The blocks are joined in message order with nothing between them, so any spacing has to come
    // from the blocks themselves.
    for (const ChatBlock& b : chatMsg.getMsgs()) out += chatTextItemToRichText(chatMsg.getChannelId(), b, marquee, chatMsg);
    return out;
}

std::string ChatRender::mainchatMsgsToRichText(const ChatMsg& chatMsg, bool marquee) {
    std::string out;
    for (const ChatBlock& b : chatMsg.getMsgs()) {
        out += mainchatTextItemToRichText(chatMsg.getChannelId(), b, marquee, chatMsg);
    }
    return out;
}

std::string ChatRender::channelInfoTextToRichText(int channelId) {
    return run(ChatChannels::getChannelName(channelId), kWindowSize, ChatChannels::getChannelTextColor(channelId));
}

std::string ChatRender::senderInfoTextToRichText(int channelId, const ChatMsg& chatMsg, bool isSpeaker) {
    // Colour channel 0 serves speakers and 4 everybody else; only the system-channel text below
    // uses it.
    const int colour = ChatChannels::getChannelTextColor(isSpeaker ? 0 : 4);
    const ChatSender& from = *chatMsg.getFrom();
    if (channelId == ChatChannel::CHANNEL_SYSTEM) {
        // isMyMsg decides whether marks in the text act: with it the text goes through tipRun,
        // which does not escape, so its filled-in values must be escaped already. Without it run
        // escapes everything.
        if (from.isText) return from.isMyMsg ? tipRun(from.chatText, kWindowSize, colour)
                                             : run(from.chatText, kWindowSize, colour);
        // A system message made of blocks is rendered whole, and each block picks its own colour
        // in place of the one chosen above.
        return chatMsgsToRichText(chatMsg);
    }
    return run("", kWindowSize, 0xFFFF00) + run(from.name, kWindowSize, 0x2669a8);
}

// The kind chooses between two halves of a speaker line: the world kind gives the horn picture,
// the speaker kind the bracketed name and colon. Senders who are not speakers, and other kinds,
// give nothing.
std::string ChatRender::senderSpeakerToRichText(int /*channelId*/, const ChatSender& from, int kind) {
    if (!from.isSpeaker) return "";
    if (kind == ChatChannel::CHANNEL_WORLD) {
        return RichTextHelper::image("ui/common_richtext/horn_image.png") + run("", kWindowSize, 0xFFFF00);
    }
    if (kind == ChatChannel::CHANNEL_SPEAKER) {
        return run("【", kWindowSize, 0xF1B209) + run(from.name, kWindowSize, 0xF1B209) +
               run("】", kWindowSize, 0xF1B209) + run(" :  ", kWindowSize, 0xF1B209);
    }
    return "";
}

std::string ChatModel::mainPanelRichText(const ChatMsg& chatMsg) const {
    const ChatSender& from = *chatMsg.getFrom();
    const int channel = chatMsg.getChannelId();
    // Channels 0 and 1 borrow channel 4's icon here, while SystemRichText maps them to 5. Only the
    // icon changes: the blocks below still get the message's real channel.
    std::string out = RichTextHelper::image(channelImage(channel == 0 || channel == 1 ? 4 : channel));
    out += run(from.name, kMainSize, 0xFFF1C4);
    if (from.vip > 0) out += RichTextHelper::image("ui/common_richtext/icon_vip_small.png");
    out += run(":", kMainSize, 0xFFFFFF);
    out += ChatRender::mainchatMsgsToRichText(chatMsg);
    // The transcript follows the message's own blocks, and only when there is one and the player's
    // option is on, so the same message can give a different row after the option changes.
    if (!from.voiceText.empty() && options_.getisVoiceToText()) out += mainPanelVoiceText(chatMsg);
    return out;
}

// The transcript is drawn at size 18 although the name before it has 16, and its colour comes from
// the message's own channel, not from the one used for the icon.
std::string ChatModel::mainPanelVoiceText(const ChatMsg& chatMsg) const {
    return run(" ", kMainSize, 0xFFFFFF) + RichTextHelper::image("ui/common_richtext/voice.png") +
           run(chatMsg.getFrom()->voiceText, kWindowSize,
               ChatChannels::getMainChannelTextColor(chatMsg.getChannelId()));
}

std::string ChatRender::SystemRichText(const ChatMsg& chatMsg) {
    const ChatSender& from = *chatMsg.getFrom();
    const int display = from.systemChannel;
    // A negative systemChannel takes icon 4, but the colour lookup still gets the negative value.
    // Channels 0 and 1 change both, to channel 5's icon and colour.
    int icon = display < 0 ? 4 : display;
    int colour = ChatChannels::getMainChannelTextColor(display);
    if (display == 0 || display == 1) {
        icon = 5;
        colour = ChatChannels::getMainChannelTextColor(5);
    }
    std::string out = RichTextHelper::image(channelImage(icon));
    // A text tip takes the colour chosen above and its marks act, so its values must arrive
    // escaped. Otherwise the blocks bring their own colours.
    if (from.isText) return out + tipRun(from.chatText, kMainSize, colour);
    return out + mainchatMsgsToRichText(chatMsg);
}
