// Chat messages as rich-text markup (RichTextHelper): the chat window's
// variant (size 18, the window colours) and the HUD strip's (size 16, the
// strip colours). Links raise "chatEvents<num>" with their data; every text
// value passes Utils::escapeRichText, so no player or server text becomes
// markup. Free functions (the strip's rows, which follow the voice-to-text option,
// are the model's: ChatModel).
// Game thread only.
#pragma once

#include <string>
#include <string_view>

#include "gamecore/systems/chat/model/ChatMsg.h"

namespace ChatRender {

int getItemColor(int level);
std::string chatMsgsToRichText(const ChatMsg& chatMsg, bool marquee = false);
std::string mainchatMsgsToRichText(const ChatMsg& chatMsg, bool marquee = false);
std::string chatTextItemToRichText(int channelId, const ChatBlock& block, bool marquee, const ChatMsg& chatMsg);
std::string mainchatTextItemToRichText(int channelId, const ChatBlock& block, bool marquee, const ChatMsg& chatMsg);
std::string channelInfoTextToRichText(int channelId);
std::string senderInfoTextToRichText(int channelId, const ChatMsg& chatMsg, bool isSpeaker);
std::string senderSpeakerToRichText(int channelId, const ChatSender& from, int kind);
// The event name of a message's links.
inline std::string eventName(int num) {
    return "chatEvents" + std::to_string(num);
}
std::string SystemRichText(const ChatMsg& chatMsg);
// A system tip's own text in that size and colour: the marks of its
// template act (the values the server filled in were escaped).
std::string systemTipText(std::string_view text, int size, int colour);

}  // namespace ChatRender
