// The chat channels: the wire channel of a list index and back, and each
// channel's names and colours in the chat window and on the HUD's strip.
// Stateless; the chat model's operations.
// Game thread only.
#pragma once

#include <string>

class ChatChannels {
public:
    static int getChannelIndexByChannelId(int channelId);
    static int getChannelIdByChannelIndex(int index);
    static std::string getChannelName(int channelId);
    static std::string getMainSceneChannelName(int channelId);
    static int getChannelTextColor(int channelId);
    static int getMainChannelTextColor(int channelId);
    static constexpr int getChatTextFontSize() { return 18; }
    static constexpr int getMainChatTextFontSize() { return 16; }
};
