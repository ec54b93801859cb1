// The show of a new player's dash through a jump point of the show kind: a
// row of ten decorative monsters (model 11) along the dash path, each
// knocked flying by the hero as it rushes past within 50 pixels, with the
// knock-away effect 6 over it.
//
// The monsters stand between the start and the target: the first 50 + r
// pixels short of the target, each next one a further r pixels back toward
// the start (r from 50 to 80, drawn per monster), each moved by -30 to 30
// pixels on each axis. Every frame the show looks at the monster nearest to
// the hero's start that is still waiting: one whose model has loaded is
// knocked once the hero is near; one that has gone or has no model yet
// leaves the row unknocked. When the row is empty the show ends and destroys
// every monster it made that is still there, the unknocked ones too, so no
// decoration stays standing in the scene.
//
// The show runs beside the hero's action queue and ends whether or not the
// dash completes. It holds its monsters and the hero by handle or weakly,
// so a monster or hero that went away in the meantime is only skipped.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/helpers/Timer.h"
#include "engine/base/Types.h"

class PlayerAvatar;

class DashShow {
public:
    static constexpr int kLevelLimit = 35;
    static constexpr int kMonsterCount = 10;
    static constexpr int kMonsterModel = 11;
    static constexpr float kFirstGap = 50.0f;
    static constexpr int kStepMin = 50;
    static constexpr int kStepMax = 80;
    static constexpr int kScatter = 30;
    static constexpr float kHitDistance = 50.0f;
    static constexpr int kKnockEffect = 6;
    static constexpr float kKnockEffectHeight = 60.0f;

    // Starts a show from the scene position `from` to `to` for the hero.
    static void start(const std::shared_ptr<PlayerAvatar>& hero, engine::Vec2 from, engine::Vec2 to);
    // Shows still running.
    static std::size_t runningCount();
    // The handles of the monsters the running shows made.
    static std::vector<std::int64_t> monsterHandles();

    DashShow(const DashShow&) = delete;
    DashShow& operator=(const DashShow&) = delete;
    ~DashShow();

private:
    DashShow() = default;
    void place(engine::Vec2 from, engine::Vec2 to);
    void step();
    void knock(const std::shared_ptr<PlayerAvatar>& hero, std::int64_t handle);
    // Destroys the monsters still there; the show then goes.
    void finish();

    std::weak_ptr<PlayerAvatar> hero_;
    // Creation order: the first nearest to the target; the back is looked at.
    std::vector<std::int64_t> waiting_;
    std::vector<std::int64_t> made_;
    Timer timer_;
};
