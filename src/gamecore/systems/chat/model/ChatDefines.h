// The numbers of chat: wire channels, list and tab indexes, block types and
// the chat window's tabs. The client and the development server share them;
// docs/protocol.md lists the wire values.
//
// ChatChannel (the channel of a message on the wire) and ChatChannelIndex
// (the index of a message list and of a chat-window tab) give one name one
// value. The camp channel (6) takes the sixth slot of the per-channel
// tables; the blacklist tab is 7, the number that also carries GM lines on
// the wire. The chat window's mail tab is -1.
#pragma once

#include <array>

namespace ChatChannel {
inline constexpr int CHANNEL_FULL = 0;  // the marquee queue
inline constexpr int CHANNEL_SPEAKER = 1;
inline constexpr int CHANNEL_TEAM = 2;
inline constexpr int CHANNEL_GUILD = 3;
inline constexpr int CHANNEL_WORLD = 4;
inline constexpr int CHANNEL_SYSTEM = 5;
inline constexpr int CHANNEL_GUILDCAMP = 6;
inline constexpr int CHANNEL_BLACKNAME = 7;  // the blacklist tab
inline constexpr int CHANNEL_GM = 7;         // GM lines on the wire
inline constexpr int CHANNEL_SECRET = 8;     // private chat
inline constexpr int CHANNEL_SECRET_ONE = 9;  // the partner tab
inline constexpr int CHANNEL_ANCHOR = 1001;
}  // namespace ChatChannel

namespace ChatChannelIndex {
inline constexpr int FULL = 0;
inline constexpr int SPEAKER = 1;
inline constexpr int TEAM = 2;
inline constexpr int GUILD = 3;
inline constexpr int WORLD = 4;
inline constexpr int SYSTEM = 5;
inline constexpr int GUILDCAMP = 6;
inline constexpr int SECRET = 8;
inline constexpr int SECRET_ONE = 9;
inline constexpr int ANCHOR = 1001;
inline constexpr int MAIL = -1;
}  // namespace ChatChannelIndex

// The block types of chat block text ("<type=N ...>"). Receivers tell a
// voice line and a position line by the single digit of the first block's
// type, so VOICE and POSI stay below 10.
namespace ChatMsgType {
inline constexpr int TEXT = 0;
inline constexpr int TEXTURE = 1;
inline constexpr int FACE = 2;
inline constexpr int ANIMATION = 3;
inline constexpr int ITEM = 4;
inline constexpr int SYSTEM_NOTICE = 5;
inline constexpr int VOICE = 6;
inline constexpr int POSI = 7;
inline constexpr int TEAM = 8;
inline constexpr int URL = 9;
inline constexpr int LINK = 10;
inline constexpr int MAX = 99;  // a block without a type
}  // namespace ChatMsgType

// The chat window's tabs in their order: the channel index each shows and
// its label. Places 2, 5 and 6 are the world, private-chat and anchor tabs.
struct ChatMenuTab {
    int id = 0;
    const char* btnName = "";
};
inline constexpr std::array<ChatMenuTab, 8> ChatConfig_MENU_UI{{
    {ChatChannelIndex::SYSTEM, "系统"},
    {ChatChannelIndex::TEAM, "队伍"},
    {ChatChannelIndex::WORLD, "世界"},
    {ChatChannelIndex::GUILD, "仙宗"},
    {ChatChannelIndex::GUILDCAMP, "阵营"},
    {ChatChannelIndex::SECRET, "私聊"},
    {ChatChannelIndex::ANCHOR, "主播"},
    {ChatChannel::CHANNEL_BLACKNAME, "黑名单"},
}};

// Messages kept per list and per private conversation.
inline constexpr int MSGNUMBER = 25;
