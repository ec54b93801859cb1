// The records the sect replies repeat, each read from the packet field by
// field in the order the server writes them, and the least bytes each takes
// on the wire (every string at least its two-byte length), by which a count
// from the wire is bounded before anything is read.
// Game thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace native {
class NetPacket;
}

// One sect of the sect list (10, 3).
struct GuildListStruct {
    std::string guildName;
    std::int32_t guildId = 0;
    int level = 0;
    int realNum = 0;
    int maxNum = 0;
    std::string leaderName;
    std::string notice;  // the sect's declaration
    int hasApplyFlag = 0;
    int vip = 0;
    std::int32_t title = 0;  // the leader's cultivation title index
    int guildCamp = 0;       // 0 none, 1 神, 2 魔

    static constexpr std::size_t kMinBytes = 2 + 4 + 1 + 2 + 2 + 2 + 2 + 1 + 1 + 4 + 1;
    static GuildListStruct read(native::NetPacket& p);
};

// One application to join the hero's sect (10, 11).
struct ApplyListStruct {
    std::int32_t id = 0;
    int sex = 0;
    std::int32_t level = 0;
    int job = 0;  // as the server sends it; not shown
    std::int32_t fightValue = 0;
    std::string name;
    std::int32_t title = 0;
    int vip = 0;

    static constexpr std::size_t kMinBytes = 4 + 1 + 4 + 1 + 4 + 2 + 4 + 1;
    static ApplyListStruct read(native::NetPacket& p);
};

// One member of the hero's sect (10, 2).
struct MemberStruct {
    std::string memberName;
    std::int32_t memberId = 0;
    std::int32_t atrributeValue = 0;  // contribution
    std::int32_t activeValue = 0;
    std::int32_t offlineTime = 0;  // 0 online, else seconds offline
    std::string jobNameSuffix;     // the member's own job title; empty for none
    int job = 1;                   // 1 to 5
    int vip = 0;
    std::int32_t title = 0;
    int memberLv = 0;
    int assistFlag = 0;  // 1: asks the sect for assistance

    static constexpr std::size_t kMinBytes = 2 + 4 + 4 + 4 + 4 + 2 + 1 + 1 + 4 + 2 + 1;
    static MemberStruct read(native::NetPacket& p);
};

// One good of the sect treasure shop (10, 103).
struct ShopItemStruct {
    std::int32_t num = 0;  // stock left
    std::int32_t id = 0;   // item id

    static constexpr std::size_t kMinBytes = 4 + 4;
    static ShopItemStruct read(native::NetPacket& p);
};
