/*
 * Keeps one state for all runs: a centre, the runs and the recent offsets. start() moves the
 * centre and adds a run, whose timer sets off explosions until ten are done; an explosion plays at
 * once and leaves its shake waiting in the run. The list owns the runs and the timer callbacks
 * hold them only weakly, so a run taken off the list goes with its timer and its shakes.
 */
#include "gamecore/effect/BSJ.h"

#include <algorithm>
#include <cmath>
#include <list>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/utils/RandomDraw.h"
#include "engine/render/SpriteFrame.h"
#include "gamecore/effect/PlayOnce.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneManager.h"

namespace {

// A draw above this sets off an explosion.
constexpr int kDrawThreshold = 25;

struct Run {
    Timer timer;
    int count = 0;
    std::vector<std::shared_ptr<Callback>> shakes;
};

struct Burst {
    engine::Vec2 centre;
    std::list<std::shared_ptr<Run>> runs;
    std::vector<engine::Vec2> offsets;
};

Burst& burst() {
    static Burst b;
    return b;
}

void explode(Run& run) {
    const auto [a, b] = BSJ::kBands[static_cast<std::size_t>(run.count)];
    ++run.count;
    // Bands below zero name their upper end first, as in {-80, -120}, so min and max put the ends
    // in order for the draw.
    const int y = randomdraw::whole(std::min(a, b), std::max(a, b));
    const float ratio = static_cast<float>(y) / BSJ::kHalfHeight;
    // Half the width of the ellipse at height y. For y = -100 the ratio is -0.5 and m is about
    // 346; at y = -200 or 200 m is 0, so x is 0 too.
    const float m = std::sqrt(std::max(0.0f, 1.0f - ratio * ratio) * BSJ::kHalfWidth * BSJ::kHalfWidth);
    const float x = randomdraw::fraction(-m, m);
    auto& state = burst();
    // The offsets outlive their runs; at 100 the oldest makes room for the new one.
    if (state.offsets.size() >= 100) state.offsets.erase(state.offsets.begin());
    state.offsets.push_back({x, static_cast<float>(y)});
    playonce::play(SceneManager::instance().getSceneEffectRoot(), BSJ::kFile, BSJ::kAction,
                   {state.centre.x + x, state.centre.y + static_cast<float>(y)}, BSJ::kSpeed);
    auto shake = Callback::create();
    shake->start(BSJ::kShakeDelay, [](float) {
        SceneCamera::instance().play_screen_jitter(0, BSJ::kShakeSeconds, static_cast<float>(randomdraw::whole(1, 4)));
    });
    run.shakes.push_back(std::move(shake));
}

}  // namespace

void BSJ::start(const std::shared_ptr<Entity>& entity) {
    if (!entity) return;
    const auto at = entity->getPos();
    if (!at) return;
    auto& state = burst();
    state.centre = *at;
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kSheet, kSheetImage);
    auto run = std::make_shared<Run>();
    std::weak_ptr<Run> weak = run;
    run->timer.start(kInterval, [weak](float) {
        auto self = weak.lock();
        if (!self || self->count >= kExplosions) return;
        // 75 of the 100 possible draws pass, so ten explosions need at least ten ticks (1 s) and
        // about 13 on average.
        if (randomdraw::whole(1, 100) > kDrawThreshold) explode(*self);
        if (self->count >= kExplosions) self->timer.stop();
    });
    // Finished runs go once their last shake has passed.
    auto& runs = state.runs;
    runs.remove_if([](const std::shared_ptr<Run>& r) {
        return r->count >= kExplosions &&
               std::all_of(r->shakes.begin(), r->shakes.end(), [](const auto& s) { return s->isIdle(); });
    });
    runs.push_back(std::move(run));
}

engine::Vec2 BSJ::getCentre() {
    return burst().centre;
}

const std::vector<engine::Vec2>& BSJ::explosions() {
    return burst().offsets;
}

std::size_t BSJ::runningCount() {
    const auto& runs = burst().runs;
    return static_cast<std::size_t>(
        std::count_if(runs.begin(), runs.end(), [](const auto& r) { return r->count < kExplosions; }));
}

void BSJ::stopAll() {
    burst() = Burst{};
}
