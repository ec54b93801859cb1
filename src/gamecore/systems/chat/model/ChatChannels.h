// The chat channels: the wire channel of a list index and back, and each
// channel's names and colours in the chat window and on the HUD's strip.
// Free functions.
// Game thread only.
#pragma once

#include <string>

namespace ChatChannels {

int getChannelIndexByChannelId(int channelId);
int getChannelIdByChannelIndex(int index);
std::string getChannelName(int channelId);
std::string getMainSceneChannelName(int channelId);
int getChannelTextColor(int channelId);
int getMainChannelTextColor(int channelId);
constexpr int getChatTextFontSize() {
    return 18;
}
constexpr int getMainChatTextFontSize() {
    return 16;
}

}  // namespace ChatChannels
