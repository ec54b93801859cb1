// The cross-server boss of the development world (timed activity 18, which
// the activity list reports ready, or running within its table's hours:
// DevActivity.h), so that a person can open the boss
// hall, go in and follow the three stages, contest the owner, read the
// rankings and see the end:
//
//   (183, 149)   last run's first: player 剑无双 of sect 青云宗, the boss alive
//   (183, 150)   into dungeon 69 (scene 1069, on the village's map) at the
//                stage-1 tile; then the run plays on by itself:
//                  at once      stage 1 (183, 150) 1, kills 0 (183, 151), score 0
//                  +6 s         5 kills at buff level 1, score 10
//                  +12 s        stage 2: three targets (183, 152), the first
//                               beaten by the hero's camp; score 25
//                  +20 s        stage 3: the boss (monster 5101) appears with
//                               a shield of 1000 (4, 1), 20 s long; the boss
//                               at 100 % held by 云深处 of the other camp
//                  +24 s, +28 s the shield at 800, then 500 (4, 3); the boss
//                               at 80 %, then 60 %
//                  +32 s        the shield gone (4, 2); the hero's camp owns
//                               the boss at 40 %; score 45
//                               (each fall of the boss's percent comes with
//                               its HP: the change (0, 14), then the hp
//                               property (0, 6), so that its HP bars read the
//                               stage window's percent)
//                  +40 s        the end (183, 159): the hero's camp won, rank 3
//   (183, 154)   the kill ranking (the hero 2nd); (183, 155) the ownership
//                ranking (the hero 3rd, 6 times)
//   (183, 157)   the owner at the boss's tile with the boss's handle
//   (183, 158)   the score ranking of the run: the hero (its role id) 3rd,
//                one player of another server with the hero's name 5th
//   (26, 33)     from the dungeon: back to the village
//
// GM line "@kfbosscamp [camp]": the hero in sect 1001 with the camp (1
// without one) through the hero properties, as a sect's server would have
// them, so that the boss tab's go button lets the hero in.
//
// Frames come back unnumbered; the world numbers them. Not thread-safe:
// DevWorld calls in under its lock.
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

class DevKfBoss {
public:
    static constexpr int kFuben = 69;
    static constexpr int kScene = 1069;
    static constexpr int kStartTileX = 44;
    static constexpr int kStartTileY = 30;
    static constexpr int kBossTileX = 14;
    static constexpr int kBossTileY = 24;
    static constexpr std::int32_t kBossId = 5101;
    static constexpr std::uint64_t kBossHandle = 5101001;
    static constexpr std::int32_t kShieldBuff = 303;
    static constexpr std::uint32_t kShieldMs = 20000;
    static constexpr std::uint32_t kBossHp = 500000;
    // The hp row of the client's property table of monsters, as the wire
    // numbers it (from 0).
    static constexpr std::uint8_t kHpPropertyIndex = 7;

    struct HeroInfo {
        std::int32_t roleId = 0;
        std::string name;
    };
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
        std::optional<MapPoint> placeAt;
    };

    // A request of the boss's messages (and the way out of its dungeon); nothing else.
    std::optional<Answer> onRequest(const native::Frame& request, const HeroInfo& hero, std::uint32_t serverTime,
                                    std::int64_t nowMs);
    // "@kfbosscamp [camp]": the hero's sect id and camp (1 without one) as
    // hero properties (0, 7), so that the go checks pass; nothing for
    // another line.
    std::optional<Answer> gm(std::string_view line);
    // What falls due at `nowMs`.
    std::vector<Answer> tick(std::int64_t nowMs);
    bool inDungeon() const { return inDungeon_; }

private:
    void playRun(const HeroInfo& hero, std::uint32_t serverTime, std::int64_t nowMs);
    void later(std::int64_t dueMs, std::vector<native::Frame> frames, std::string log);

    bool inDungeon_ = false;
    int camp_ = 1;
    DueAnswers<Answer> later_;
};

}  // namespace devserver
