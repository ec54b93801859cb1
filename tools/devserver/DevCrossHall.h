// The cross-server hall of the development world: the cross-server arena
// (activity 7) and the ring contest (activity 17), so that a person can open
// the hall, match and fight, read the bracket, cheer, be reminded, wait in
// the waiting area, fight a best-of-three bout and see each result:
//
//   "@crosshall"  the activity list (26, 36): 7 running, 17 ready and
//                 starting kRingStartIn seconds from now
//   "@ringremind" the same list with the start kRemindStartIn seconds away,
//                 then the entry notice (183, 128): the reminder at 300 s
//                 comes after a few seconds, the one at 60 s later
//   "@ringfight"  the hero enters the fight area (dungeon 68, scene 1027):
//                 the match state (183, 123) at once, the result of round 2
//                 (183, 119) a won bout later, then back to the waiting area
//                 with the next fight
//   (183, 105)    the record: scores, fights, wins and the win-count rewards
//   (183, 106)    page 1 of a ranking of kRankRows players, the hero 3rd
//   (183, 104) 1  matching: the reply 1 (still matching), kMatchAfter seconds
//                 later the fight in dungeon 33, scene 1010 with its time
//                 (183, 110), and kFightSeconds later the result (183, 109):
//                 won, +20 points, 40 honour; -1 cancels with the reply 0
//   (183, 108) w  the reward of win count w claimed (state 1 to 2), the states back
//   (183, 120)    the bracket: 32 players in round 2, 16 through
//   (183, 121)    a cheer: the player's cheer count plus one
//   (183, 122)    the player the hero cheered for
//   (183, 124)    the hero's standing (heaven, 16强) and two showcase players
//   (183, 125) t  the past champions of list t, one edition without a champion
//   (183, 127)    the top four, not decided yet
//   (183, 126)    the reward of a fight claimed: noted
//   (19, 1), (174, 213) 17
//                 the waiting area (dungeon 47, scene 326) and the next fight
//                 (183, 126) kNextFightIn seconds away
//   (26, 33)      from the arena fight or the ring's areas: the village
//
// Every area is drawn on the village's map. Frames come back unnumbered;
// the world numbers them. Not thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevTimeline.h"

namespace devserver {

class DevCrossHall {
public:
    static constexpr int kArenaFuben = 33;
    static constexpr int kArenaScene = 1010;
    static constexpr int kWaitFuben = 47;
    static constexpr int kWaitScene = 326;
    static constexpr int kFightFuben = 68;
    static constexpr int kFightScene = 1027;
    static constexpr int kRingStartIn = 3600;
    static constexpr int kRemindStartIn = 305;
    static constexpr int kNextFightIn = 90;
    static constexpr int kMatchAfter = 3;
    static constexpr int kFightSeconds = 8;
    static constexpr int kRankRows = 8;

    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
        std::optional<MapPoint> placeAt;
    };

    DevCrossHall();

    // A GM line of the hall; nothing for another feature's line.
    std::optional<Answer> gm(std::string_view line, std::int64_t nowSeconds, std::int64_t nowMs);
    // A request of the hall's messages; nothing else.
    std::optional<Answer> onRequest(const native::Frame& request, std::int64_t nowSeconds, std::int64_t nowMs);
    // What falls due at `nowMs` (the fights' later frames).
    std::vector<Answer> tick(std::int64_t nowMs);

    std::uint32_t score() const { return score_; }
    int wins() const { return wins_; }
    bool matching() const { return matching_; }

private:
    native::Frame activities(std::int64_t ringStart) const;
    native::Frame record() const;
    native::Frame rankPage() const;
    native::Frame bracket() const;
    native::Frame nextFight(std::int64_t nowSeconds) const;
    native::Frame states() const;

    std::uint32_t score_ = 60;
    std::int32_t oldScore_ = -1;
    int fights_ = 3;
    int wins_ = 2;
    std::vector<int> rewardStates_;
    std::vector<int> cheers_;
    bool matching_ = false;
    bool inArena_ = false;
    bool inRing_ = false;
    DueAnswers<Answer> later_;
};

}  // namespace devserver
