// The burst of a skill's "bsj" event: ten explosions around the caster's
// place. Every 0.1 s a draw from 1 to 100 above 25 sets off the next
// explosion; the k-th takes the k-th band of vertical offsets and a
// horizontal offset inside the ellipse of half-axes 400 across and 200 up
// and down. Each explosion plays once at 1.1 times speed on the ground effect
// node and shakes the screen 0.24 s after it starts. The burst keeps one
// centre for all its runs: starting it again moves the explosions still to
// come of an earlier run to the new centre. It follows neither the effect
// settings nor the crowd rule. Game thread only.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Types.h"

class Entity;

class BSJ {
public:
    BSJ() = delete;

    static constexpr float kInterval = 0.1f;
    static constexpr int kExplosions = 10;
    static constexpr float kSpeed = 1.1f;
    static constexpr float kShakeDelay = 0.24f;
    static constexpr float kShakeSeconds = 0.2f;
    static constexpr float kHalfWidth = 400.0f;
    static constexpr float kHalfHeight = 200.0f;
    static constexpr const char* kSheet = "frame/effect/20000/0.plist";
    static constexpr const char* kSheetImage = "frame/effect/20000/0.png";
    static constexpr const char* kFile = "frame_res/csb/effect/20000/act_all.csb";
    static constexpr const char* kAction = "20000_0";
    // The two ends of the vertical offset of each explosion, in order.
    static constexpr std::array<std::pair<int, int>, kExplosions> kBands{{
        {-80, -120},
        {80, 120},
        {-120, -160},
        {120, 160},
        {-160, -200},
        {160, 200},
        {-40, -80},
        {40, 80},
        {0, -40},
        {0, 40},
    }};

    // Starts a run at the entity's scene position (nothing without one).
    static void start(const std::shared_ptr<Entity>& entity);

    // The centre the explosions to come are placed around.
    static engine::Vec2 getCentre();
    // The offsets of the explosions set off so far, oldest first.
    static const std::vector<engine::Vec2>& explosions();
    // Runs that have not set off all their explosions.
    static std::size_t runningCount();
    // Stops every run (their timers go with them) and forgets the explosions.
    static void stopAll();
};
