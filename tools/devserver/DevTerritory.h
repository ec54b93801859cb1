// The camp posts and the sect territory of the development world, so that a
// person can climb the post ladder, read the camp rank lists, walk the
// territory map, its spot popups, the war HUD and the fruit windows.
//
// Camp posts (system 26):
//   (26, 133)          a promotion: granted while the hero's camp score
//                      reaches the next post's score (1000 a post here):
//                      the hero's post (0, 7) `campVocation` + 1
//   (26, 134) camp     six players of that camp (the hero among them when
//                      the camp is its own, ranked by score)
//   (26, 135) camp     the camp's five top players
//   "@camp <camp> [post] [score]"  the hero's camp, post and camp score
//                      (0, 7); the score decides the promotion
//
// Territory war (system 183), four spots: 青龙岭 1028 held by the hero's
// sect (when it has one), 白虎原 1029 by 天音寺, 朱雀台 1030 unowned, 玄武峰
// 1031 (the top spot) by 焚香谷:
//   (183, 132)         the map: own spot, declared spot, the owners
//   (183, 133) spot    its declarers (焚香谷 on the own spot, none elsewhere)
//   (183, 138) spot    a declaration is accepted and remembered
//   (183, 135)         the live score rank (the hero third)
//   (183, 137) row     a claim of the next score award row (every row, the
//                      last included, can be claimed once the score reaches it)
//   "@lingdiwar"       an in-war update (183, 134) on the hero's spot: stone
//                      holder 焚香谷 at 80 %, war score 350, 1200 s left
//   "@lingdistone <i> <name>" / "@lingdishan <name>" / "@lingdihp <percent>"
//                      a spirit stone (183, 139), the mountain-god stone
//                      (183, 140) changed hands, the stone's HP (183, 136)
//   The war's phases come from the activity hall: "@activity 16 1 <min>"
//   (declaration ready), "@activity 16 2 <min>" (running).
//
// Territory fruit (system 138), on the hero's spot:
//   (138, 42) own fruit, (138, 43) spot fruit (the reply names no spot),
//   (138, 44) contribution rank, (138, 47)/(138, 48) collect panel and
//   collect, (138, 49) two plunder records, (138, 50)/(138, 51) the train
//   panel and a training (soil count - 1, maturity + 10), (138, 52) guard
//   (the reminder (138, 53) goes off), (138, 56) the map marks, (138, 58)
//   plunders left on a spot (2 on 白虎原, 0 elsewhere); (138, 46) a plunder
//   is logged.
//   "@fruit <period>"  the fruit enters period 0 to 3 (3 gives two
//                      collections): (138, 42), (138, 54), (138, 55), and in
//                      period 2 the guard reminder (138, 53) 0
//   "@fruitgone"       (138, 57) 0: the fruit's display ends
//
// Frames come back unnumbered; DevWorld calls in under its lock. Test and
// development tooling only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevTerritory {
public:
    static constexpr int kOwnSpot = 1028;
    static constexpr int kTopSpot = 1031;
    static constexpr int kPostScore = 1000;
    static constexpr int kPosts = 5;

    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    struct Hero {
        std::int32_t roleId = 0;
        std::string name;
        // The hero's sect, when it has one.
        std::optional<std::int32_t> sectId;
        std::string sectName;
    };

    std::optional<Answer> handle(const native::Frame& request, const Hero& hero);
    std::optional<Answer> gm(std::string_view line, const Hero& hero);

    int camp() const { return camp_; }
    // The hero's camp becomes its sect's (founded, joined, switched or
    // left): the hero property (0, 7) `guildCamp` telling the client.
    native::Frame takeSectCamp(int camp);
    int post() const { return post_; }

private:
    native::Frame warMap(const Hero& hero) const;
    native::Frame ownFruit(const Hero& hero) const;
    native::Frame trainPanel() const;
    native::Frame collectPanel() const;
    native::Frame redPoints() const;
    native::Frame lueduoList() const;
    native::Frame warUpdate() const;

    int camp_ = 0;
    int post_ = 0;
    std::int64_t score_ = 0;
    int declared_ = 0;
    int claimed_ = 0;
    int warScore_ = 350;
    int period_ = 1;
    int maturity_ = 40;
    int collects_ = 0;
    int steals_ = 2;
    std::array<int, 3> soils_{3, 1, 0};
    bool fruitGone_ = false;
};

}  // namespace devserver
