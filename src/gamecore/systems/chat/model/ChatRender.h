// Chat messages as rich-text markup (RichTextHelper): the chat window's
// variant (size 18, the window colours) and the HUD strip's (size 16, the
// strip colours). Links raise "chatEvents<num>" with their data; every text
// value passes Utils::escapeRichText, so no player or server text becomes
// markup. Stateless; the chat model's operations (the strip's rows, which
// follow the voice-to-text option, are the model's: ChatModel).
// Game thread only.
#pragma once

#include <string>
#include <string_view>

#include "gamecore/systems/chat/model/ChatMsg.h"

class ChatRender {
public:
    static int getItemColor(int level);
    static std::string chatMsgsToRichText(const ChatMsg& chatMsg, bool marquee = false);
    static std::string mainchatMsgsToRichText(const ChatMsg& chatMsg, bool marquee = false);
    static std::string chatTextItemToRichText(int channelId, const ChatBlock& block, bool marquee, const ChatMsg& chatMsg);
    static std::string mainchatTextItemToRichText(int channelId, const ChatBlock& block, bool marquee,
                                                  const ChatMsg& chatMsg);
    static std::string channelInfoTextToRichText(int channelId);
    static std::string senderInfoTextToRichText(int channelId, const ChatMsg& chatMsg, bool isSpeaker);
    static std::string senderSpeakerToRichText(int channelId, const ChatSender& from, int kind);
    // The event name of a message's links.
    static std::string eventName(int num) { return "chatEvents" + std::to_string(num); }
    static std::string SystemRichText(const ChatMsg& chatMsg);
    // A system tip's own text in that size and colour: the marks of its
    // template act (the values the server filled in were escaped).
    static std::string systemTipText(std::string_view text, int size, int colour);

};
