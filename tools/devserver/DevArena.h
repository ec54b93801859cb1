// The arena of the development world, a small ladder of twelve players with
// the hero among them, so that a person can open the arena, challenge, fight
// and leave:
//
//   "@arena"   pushes the arena data (39, 1), the top ten (39, 8), the
//              counters (39, 4) and the window's opening (39, 23)
//   (39, 1)    the hero's rank and three opponents: the nearest ranks above
//              the hero (below him when he leads), then the top ten, the
//              counters and the window's opening, as "@arena" pushes them
//   (39, 21)   the same with the next three, round the ladder
//   (39, 2)    id, rank − 1: a challenge; one challenge is spent and the
//              hero enters dungeon 18, scene 1003 (drawn on the village's
//              map) at the entry point
//   (39, 24)   the fight: the opponent (39, 16), his hit points falling in
//              four steps (39, 17) and the result (39, 10): the hero beats
//              the next rank above him (taking it) and anyone below him,
//              and loses to the others (his rank unchanged)
//   (26, 33)   in the arena: back to the village (dungeon 0)
//   (39, 4)    a bought challenge: the counters again with one more
//   (39, 3)    the count, no cooldown, result 0
//   (39, 22)   the duel's end: noted
//
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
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

namespace devserver {

class DevArena {
public:
    static constexpr int kFuben = 18;
    static constexpr int kScene = 1003;
    static constexpr int kHeroStartRank = 9;
    static constexpr int kLadder = 12;
    static constexpr int kChallenges = 10;
    static constexpr std::int32_t kOpponentHp = 8000;

    struct Player {
        std::int32_t id = 0;
        std::string name;
        std::int32_t rank = 0;
        std::int32_t level = 0;
        std::int32_t fightValue = 0;
        std::int32_t sex = 0;
    };
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
        std::optional<MapPoint> placeAt;
    };

    DevArena();

    // A GM line of the arena; nothing for another feature's line.
    std::optional<Answer> gm(std::string_view line);
    // A request of system 39, or (26, 33) while in the arena; nothing else.
    std::optional<Answer> onRequest(const native::Frame& request);

    bool inside() const { return inside_; }
    int heroRank() const { return heroRank_; }
    const std::vector<Player>& ladder() const { return ladder_; }
    // The challenges left today.
    int challengesLeft() const { return challenges_; }

private:
    native::Frame arenaData() const;
    native::Frame topTen() const;
    native::Frame counters() const;
    std::vector<const Player*> offered() const;

    std::vector<Player> ladder_;
    int heroRank_ = kHeroStartRank;
    int challenges_ = kChallenges;
    int bought_ = 0;
    int page_ = 0;
    bool inside_ = false;
    std::optional<std::int32_t> opponentId_;
};

}  // namespace devserver
