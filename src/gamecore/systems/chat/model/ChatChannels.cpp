/*
 * Maps a wire channel to the list index that stands for it and back, and looks up the names and
 * colours of a channel. The lookups by channel first turn the wire channel into an index and then
 * read one row of a single table. The two fallbacks therefore add up: a channel the mapping
 * doesn't know becomes the world index and gets the world's names and colours. Nothing is stored,
 * so a call depends on its argument alone.
 */
#include "gamecore/systems/chat/model/ChatChannels.h"

#include "gamecore/systems/chat/model/ChatDefines.h"

namespace {

struct ChannelLook {
    const char* name;
    const char* mainName;
    int colour;
    int mainColour;
};

ChannelLook lookOf(int index) {
    switch (index) {
        case ChatChannelIndex::FULL: return {"", "", 0xFFFFFF, 0xed846d};
        case ChatChannelIndex::SPEAKER: return {"【喇叭】", "喇叭", 0xFFFFFF, 0xa8dba8};
        case ChatChannelIndex::TEAM: return {"【队伍】", "队伍", 0x304A72, 0xe9d6ae};
        case ChatChannelIndex::GUILD: return {"【仙宗】", "仙宗", 0x304A72, 0xa8dba8};
        case ChatChannelIndex::WORLD: return {"【世界】", "世界", 0x304A72, 0xa8d9e6};
        case ChatChannelIndex::SYSTEM: return {"【系统】", "系统", 0xd50a3a, 0xed846d};
        case ChatChannelIndex::GUILDCAMP: return {"", "", 0x304A72, 0x119eb6};
        case ChatChannelIndex::SECRET: return {"【私聊】", "私聊", 0x304A72, 0xed846d};
        // The lookups below don't reach this row, since each index that getChannelIndexByChannelId
        // returns has a case above. A new index returned there needs its row here, or it shows
        // without a name.
        default: return {"", "", 0x304A72, 0xed846d};
    }
}

}  // namespace

int ChatChannels::getChannelIndexByChannelId(int channelId) {
    switch (channelId) {
        case ChatChannel::CHANNEL_WORLD: return ChatChannelIndex::WORLD;
        case ChatChannel::CHANNEL_GUILD: return ChatChannelIndex::GUILD;
        case ChatChannel::CHANNEL_TEAM: return ChatChannelIndex::TEAM;
        case ChatChannel::CHANNEL_SECRET: return ChatChannelIndex::SECRET;
        // Both private channels share one index, so the round trip loses the difference: channel 9
        // becomes index 8, and index 8 goes back to channel 8.
        case ChatChannel::CHANNEL_SECRET_ONE: return ChatChannelIndex::SECRET;
        case ChatChannel::CHANNEL_SYSTEM: return ChatChannelIndex::SYSTEM;
        case ChatChannel::CHANNEL_GUILDCAMP: return ChatChannelIndex::GUILDCAMP;
        case ChatChannel::CHANNEL_SPEAKER: return ChatChannelIndex::SPEAKER;
        case ChatChannel::CHANNEL_FULL: return ChatChannelIndex::FULL;
        // Channels without a case end here, such as 7 and CHANNEL_ANCHOR (1001), so their lines
        // count as world lines.
        default: return ChatChannelIndex::WORLD;
    }
}

int ChatChannels::getChannelIdByChannelIndex(int index) {
    switch (index) {
        case ChatChannelIndex::WORLD: return ChatChannel::CHANNEL_WORLD;
        case ChatChannelIndex::GUILD: return ChatChannel::CHANNEL_GUILD;
        case ChatChannelIndex::TEAM: return ChatChannel::CHANNEL_TEAM;
        case ChatChannelIndex::SECRET: return ChatChannel::CHANNEL_SECRET;
        case ChatChannelIndex::SECRET_ONE: return ChatChannel::CHANNEL_SECRET;
        case ChatChannelIndex::SYSTEM: return ChatChannel::CHANNEL_SYSTEM;
        case ChatChannelIndex::GUILDCAMP: return ChatChannel::CHANNEL_GUILDCAMP;
        case ChatChannelIndex::SPEAKER: return ChatChannel::CHANNEL_SPEAKER;
        case ChatChannelIndex::FULL: return ChatChannel::CHANNEL_FULL;
        default: return ChatChannel::CHANNEL_WORLD;
    }
}

std::string ChatChannels::getChannelName(int channelId) { return lookOf(getChannelIndexByChannelId(channelId)).name; }
std::string ChatChannels::getMainSceneChannelName(int channelId) {
    return lookOf(getChannelIndexByChannelId(channelId)).mainName;
}
int ChatChannels::getChannelTextColor(int channelId) { return lookOf(getChannelIndexByChannelId(channelId)).colour; }
int ChatChannels::getMainChannelTextColor(int channelId) {
    return lookOf(getChannelIndexByChannelId(channelId)).mainColour;
}

