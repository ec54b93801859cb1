// What the development world answers for the collectible titles and the
// cultivation head title:
//
//   (43, 1) title list     (43, 1): worn title (uint16), special worn title
//                          (uint16), count (uint16), per title id (uint16),
//                          seconds left (int32) and state (uint8: 0 gained,
//                          1 activated)
//   (43, 2) wear id (uint16), special flag (int8): the title goes into the
//                          slot of the flag (id 0 empties it); answered with
//                          the list; a title not activated is refused
//   (43, 3) activate id (uint16): a gained title becomes activated; answered
//                          with the list; any other id is refused
//   (26, 105) head title   (26, 105): the hero's handle (int64) and its new
//                          level (int16), one above the last; refused at the
//                          top of the head-title table
//
// Each role keeps its own titles. A role starts with the time-limited title
// 18 (seven days, activated) and no other; the titles of deeds are gained
// (state 0, to be activated) only when their condition of the client's title
// table holds, and each is announced once with (43, 2): count (uint8), ids
// (uint16): title 10 "初入仙途" at level 30 (at an entry or on reaching it),
// title 11 "降妖除魔" at the hundredth 黑风妖 slain. "@title <id>" gives the
// hero a title of the table to try (gained, announced the same way; a title
// it owns or one the table lacks is refused). Fight values and items are not
// checked. Frames come back unnumbered (series 0); the world numbers
// them. Not thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"

namespace native {
class NetPacket;
}

namespace devserver {

// The client's title table: the titles "@title" may give.
inline constexpr const char* kTitleTableFile = "res/data/config/chenghao/chenghaoConf.json";

class DevTitles {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    struct Hero {
        std::int32_t roleId = 0;
        std::uint64_t handle = 0;
    };
    struct Title {
        std::int32_t leftTime = 0;
        int state = 0;
    };
    static constexpr std::int32_t kWeek = 7 * 86400;
    // The seven-day title every new role is given.
    static constexpr int kNewcomerTitle = 18;
    // The titles of deeds and their conditions (the client's title table).
    static constexpr int kLevelTitle = 10;
    static constexpr int kLevelTitleLevel = 30;
    static constexpr int kSlayerTitle = 11;
    static constexpr std::int32_t kSlayerMonster = 10003;  // 黑风妖
    static constexpr int kSlayerKills = 100;

    // The answer to one of the requests above; nothing for another message.
    // Throws native::PacketReadError for a body too short for its fields.
    std::optional<Answer> handle(const native::Frame& request, const Hero& hero);
    // The role's hero entered the world at `level`, or reached it: the news
    // of the titles gained by it that were not announced yet (none when
    // nothing was gained).
    std::vector<native::Frame> levelReached(std::int32_t roleId, int level);
    // The role's hero slew a monster of `monsterId`: the news of a title it
    // gained by that.
    std::vector<native::Frame> killed(std::int32_t roleId, std::int32_t monsterId);
    // "@title <id>": the title gained, or a refusal without frames; nothing
    // for another line.
    std::optional<Answer> gm(std::string_view line, std::int32_t roleId);

    // The role's titles (its starting ones before any request).
    const std::map<int, Title>& titles(std::int32_t roleId) { return collectionOf(roleId).titles; }
    int headTitleOf(std::int32_t roleId) const;

private:
    struct Collection {
        std::map<int, Title> titles;
        int current = 0;
        int special = 0;
        int slayerKills = 0;
    };
    Collection& collectionOf(std::int32_t roleId);
    // The title gained, announced with (43, 2); nothing when the role has it.
    std::vector<native::Frame> gain(Collection& c, int id);
    static native::Frame list(const Collection& c);
    static Answer wear(Collection& c, native::NetPacket& in);
    static Answer activate(Collection& c, native::NetPacket& in);
    Answer upgrade(const Hero& hero);

    std::map<std::int32_t, Collection> roles_;
    std::map<std::int32_t, int> headTitles_;  // role -> level
};

}  // namespace devserver
