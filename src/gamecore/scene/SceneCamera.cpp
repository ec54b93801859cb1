/*
 * Drives the map view by small timer steps that end either in lookAt for position or in applyZoom
 * for scale. Follow, shake, pan and lock steps each set an absolute view centre, so when two run
 * at once the later call in a frame decides what is seen. target_ ties following and shaking
 * together: a shake pauses the follow timer and hands the target back through add_target, while a
 * pan clears target_ so that both end at their next step. Zooming has its own timer and state and
 * can run beside any movement.
 */
#include "gamecore/scene/SceneCamera.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "common/Log.h"
#include "common/helpers/EngineGlobal.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/XLogicScene.h"
#include "engine/scene/Node.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/scene/SceneConfig.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/SceneSteps.h"

namespace {

// Accumulated frame times within this of a duration count as having reached it.
constexpr float kDueTolerance = 1e-6f;
// Shake ranges above this many pixels are taken as this (a bound for the draws).
constexpr float kLargestShakeRange = 4096.0f;

// The share of a leg done after `elapsed` seconds: 1 at once for a duration
// that is not positive.
float progress(float elapsed, float duration) {
    // The negated comparison also catches NaN, which `duration <= 0` would let through. An
    // infinite duration counts as done because elapsed time could never reach it.
    if (!(duration > 0.0f) || !std::isfinite(duration)) return 1.0f;
    // Summed frame times can end a hair short of the duration. Returning exactly 1 puts callers on
    // their end value and lets them stop on t >= 1.
    if (elapsed >= duration - kDueTolerance) return 1.0f;
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

engine::Vec2 lerpPoint(engine::Vec2 from, engine::Vec2 to, float t) {
    return {engine::lerp(from.x, to.x, t), engine::lerp(from.y, to.y, t)};
}

}  // namespace

// Seeding from the clock's tick count gives different shake draws from run to run.
SceneCamera::SceneCamera()
    : random_(static_cast<std::mt19937::result_type>(
          std::chrono::steady_clock::now().time_since_epoch().count())) {}

void SceneCamera::init() {
    fini();
    // fini() leaves the section limits alone, so they are cleared here.
    setCameraRect(std::nullopt, std::nullopt);
}

void SceneCamera::fini() {
    followTimer_.stop();
    lookAtTimer_.stop();
    lockTimer_.stop();
    shakeTimer_.stop();
    shake_.reset();
    zoomTimer_.stop();
    playing_.reset();
    // A zoom cut short would leave the next scene zoomed.
    if (zoomFactor_ != 1.0f) applyZoom(1.0f);
    target_.reset();
}

// ---- follow ----

void SceneCamera::add_target(std::int64_t handle) {
    target_ = handle;
    // Forgetting the last reported point makes the first follow step tell the mini map again, even
    // when the hero has not moved, as after a shake.
    miniMapPoint_.reset();
    followTimer_.start(kFollowInterval, [this](float) { followStep(); });
}

// An empty result has two meanings: with target_ cleared the entity is gone, with target_ still
// set it has no position yet. Callers therefore test target_ after the call and not before it.
std::optional<engine::Vec2> SceneCamera::targetPos() {
    if (!target_) return std::nullopt;
    auto entity = EntityManager::instance().get_entity(*target_);
    if (!entity) {
        target_.reset();
        return std::nullopt;
    }
    return entity->getPos();
}

void SceneCamera::followStep() {
    const auto pos = targetPos();
    if (!target_) {
        followTimer_.stop();
        return;
    }
    // A target that was never placed is followed once it has a position.
    if (!pos) return;
    // y grows upwards, so feet at y 200 put the view centre at y 320.
    lookAt(pos->x, pos->y + kTargetHeightOffset);
    // The HUD's mini map keeps the hero at its centre: it is told where the
    // hero went whenever the hero stands somewhere new (the step of a walk's
    // end included, when the hero is idle again).
    if (target_ != EntityManager::instance().get_player_avatar_handle()) return;
    // An empty miniMapPoint_ never equals a position, so the first step after add_target always
    // gets past this test.
    if (miniMapPoint_ == *pos) return;
    miniMapPoint_ = *pos;
    if (auto* steps = SceneSteps::port.get()) steps->miniMapLookAt(pos->x, pos->y + kTargetHeightOffset, pos->x, pos->y);
}

// ---- the view ----

void SceneCamera::lookAt(float mx, float my) {
    auto root = XLogicScene::getInstance();
    if (!root) return;
    // The map size is read afresh and handed over before the move, so each move is made with the
    // bounds of the current map.
    root->setCameraBounds(SceneManager::instance().getMapSize());
    root->moveCamera(mx, my);
}

std::optional<engine::Vec2> SceneCamera::getViewCentre() const {
    auto root = XLogicScene::getInstance();
    if (!root) return std::nullopt;
    return root->getCameraPosition();
}

// The visible span is the window size divided by the scale. A window 1280 wide at viewPort_x 2
// shows 640 layer pixels, so a centre at x 1000 gives the edges 680 and 1320. The top edge has the
// larger y, and zoomFactor_ takes no part.
SceneCamera::Edges SceneCamera::edgesAround(engine::Vec2 centre) {
    // Before the screen fitting has run the scales count as 1.
    const auto& factors = GameScaleFactors;
    const float scaleX = factors.viewPort_x > 0.0f ? factors.viewPort_x : 1.0f;
    const float scaleY = factors.viewPort_y > 0.0f ? factors.viewPort_y : 1.0f;
    const float halfWidth = WIN_SIZE.width / scaleX / 2.0f;
    const float halfHeight = WIN_SIZE.height / scaleY / 2.0f;
    return {centre.x - halfWidth, centre.x + halfWidth, centre.y + halfHeight, centre.y - halfHeight};
}

std::pair<float, float> SceneCamera::getCurrentSceneEdge() const {
    // Without a logic scene root a default point stands in for the centre, so callers still get a
    // pair of edges.
    const Edges edges = edgesAround(getViewCentre().value_or(engine::Vec2{}));
    return {edges.left, edges.right};
}

float SceneCamera::keepValueInScreen(float x) const {
    const auto [left, right] = getCurrentSceneEdge();
    return std::min(std::max(x, left), right);
}

// ---- sections ----

void SceneCamera::setCameraRect(std::optional<int> leftTile, std::optional<int> rightTile) {
    if (!leftTile || !rightTile) {
        viewLeft_ = viewRight_ = modelLeft_ = modelRight_ = 0.0f;
        return;
    }
    const float left = static_cast<float>(*leftTile) * SceneConfig::LOGIC_TILE_WIDTH;
    // The right tile belongs to the section, hence the + 1: tiles 10 to 49 at 32 pixels span 320
    // to 1600, which gives the model limits 400 and 1520.
    const float right = static_cast<float>(*rightTile + 1) * SceneConfig::LOGIC_TILE_WIDTH;
    const float halfCamera = GameScreenFactors.camera_width / 2.0f;
    viewLeft_ = left + halfCamera;
    viewRight_ = right - halfCamera;
    modelLeft_ = left + kModelHalfWidth;
    modelRight_ = right - kModelHalfWidth;
}

float SceneCamera::keepPosXInSection(float x) const {
    // 0 can stand for "no section" because 80 is not a multiple of 32, so a limit computed from
    // tiles never comes out as exactly 0.
    if (modelLeft_ == 0.0f || modelRight_ == 0.0f) return x;
    // A section narrower than a figure gives its right limit.
    return std::min(std::max(x, modelLeft_), modelRight_);
}

// ---- shake ----

void SceneCamera::play_screen_jitter(int dir, float times, float range) {
    // Called for its side effect as well: a vanished target is dropped here, which the next line
    // then sees. The position itself may still be empty.
    const auto start = targetPos();
    if (!target_) return;
    const auto centre = getViewCentre();
    if (!centre) return;
    // Following is paused only once every check has passed, since nothing would resume it after a
    // refused shake.
    followTimer_.stop();

    // The range must end up finite and not negative: it is cast to int below, and the draw in
    // shakeStep needs its lower bound not above its upper one.
    const float margin = std::isfinite(range) ? std::clamp(range, 0.0f, kLargestShakeRange) : 0.0f;
    Shake shake;
    shake.dir = dir;
    // A length that is no number ends the shake at its first step.
    shake.times = std::isfinite(times) ? times : 0.0f;
    shake.range = static_cast<int>(std::floor(margin));
    shake.base = *centre;
    shake.start = start;
    // The shaking view keeps a margin of `range` from the map's side edges.
    const float mapWidth = SceneManager::instance().getMapSize().width;
    if (mapWidth > 0.0f) {
        const Edges edges = edgesAround(shake.base);
        // With a margin of 10 and a left edge at 4, the base moves right by 6, so even a draw of
        // -10 leaves the view's edge at 0.
        if (edges.left < margin) {
            shake.base.x += margin - edges.left;
        } else if (edges.right > mapWidth - margin) {
            shake.base.x -= edges.right - (mapWidth - margin);
        }
    }
    // Replaces a shake still in progress. The new base is then the centre as last shaken, because
    // it was read back from the view.
    shake_ = shake;
    shakeTimer_.start(kShakeInterval, [this](float dt) { shakeStep(dt); });
}

std::optional<engine::Vec2> SceneCamera::getShakeBase() const {
    if (!shake_ || shakeTimer_.isIdle()) return std::nullopt;
    return shake_->base;
}

void SceneCamera::shakeStep(float dt) {
    const auto pos = targetPos();
    if (!target_ || !shake_) {
        shakeTimer_.stop();
        shake_.reset();
        return;
    }
    Shake& shake = *shake_;
    shake.elapsed += dt;
    if (shake.elapsed > shake.times) {
        shakeTimer_.stop();
        // `shake` refers into shake_ and is dead from here on, so only target_ is used before
        // returning.
        shake_.reset();
        add_target(*target_);
        return;
    }
    // Both bounds can be drawn: a range of 3 gives whole pixels from -3 to 3.
    std::uniform_int_distribution<int> draw(-shake.range, shake.range);
    float x = static_cast<float>(draw(random_));
    float y = static_cast<float>(draw(random_));
    if (shake.dir == 1) x = 0.0f;
    if (shake.dir == 2) y = 0.0f;
    // The target's movement since the shake began (since it first had a position).
    if (!shake.start) shake.start = pos;
    // The shake travels with its target: one that has walked from x 100 to 130 shifts the centre
    // by 30. Without a position it counts as not having moved.
    const engine::Vec2 moved = pos && shake.start ? *pos - *shake.start : engine::Vec2{};
    lookAt(shake.base.x + moved.x + x, shake.base.y + moved.y + y);
}

// ---- zoom ----

void SceneCamera::applyZoom(float factor) {
    // Stored before the checks below, so getZoomFactor() and fini() see the requested factor even
    // when there was no viewport to scale.
    zoomFactor_ = factor;
    auto root = XLogicScene::getInstance();
    const auto& screen = GameScreenFactors;
    const auto& scale = GameScaleFactors;
    // Nothing to scale before the screen fitting has chosen the viewport.
    if (!root || !screen.viewPort_width || !screen.viewPort_height || !scale.viewPort_scale ||
        !(scale.viewPort_x > 0.0f) || !(scale.viewPort_y > 0.0f) || !(factor > 0.0f)) {
        return;
    }
    // Size and scale change in opposite directions: factor 2 halves the viewport's size and
    // doubles its scale.
    root->setViewPortSize(*screen.viewPort_width / scale.viewPort_y / factor,
                          *screen.viewPort_height / scale.viewPort_x / factor, factor * *scale.viewPort_scale);
}

void SceneCamera::zoomEase(std::vector<float> factorList, std::vector<float> durList, std::vector<float> easeRateList) {
    const auto centre = getViewCentre();
    if (!centre) return;
    const Edges edges = edgesAround(*centre);
    const engine::Size map = SceneManager::instance().getMapSize();
    // The comparisons are strict, so a view that just touches a map edge does not qualify, and a
    // map of size 0 never does.
    const bool inside = edges.left > 0.0f && edges.right < map.width && edges.top < map.height && edges.bottom > 0.0f;
    if (!inside) return;
    zoomLoop(std::move(factorList), std::move(durList), std::move(easeRateList));
}

void SceneCamera::zoomLoop(std::vector<float> factorList, std::vector<float> durList, std::vector<float> easeRateList) {
    // zoomLerp shares this timer, so a sequence is also dropped while a lerp runs.
    if (!zoomTimer_.isIdle() || factorList.empty() || durList.empty()) return;
    for (float factor : factorList) {
        if (!(factor > 0.0f) || !std::isfinite(factor)) {
            Log::logError("SceneCamera.zoomLoop: a zoom factor must be a positive number; sequence dropped", factor);
            return;
        }
    }
    if (durList.size() < factorList.size() + 1) {
        Log::logWarn("SceneCamera.zoomLoop:", durList.size(), "durations for", factorList.size() + 1,
                     "legs; the legs without one end at once");
    }
    playing_ = ZoomSequence{std::move(factorList), std::move(durList), std::move(easeRateList)};
    leg_ = 0;
    legTime_ = 0.0f;
    // The first leg starts from 1 whatever factor was applied before.
    legFrom_ = 1.0f;
    zoomTimer_.start(0.0f, [this](float dt) { zoomStep(dt); });
}

// Factors {1.5, 1.2} run 1 to 1.5, 1.5 to 1.2, then 1.2 to 1. Half way through the first leg with
// exponent 2 the rate is 0.25 and the factor 1.125.
void SceneCamera::zoomStep(float dt) {
    if (!playing_) {
        zoomTimer_.stop();
        return;
    }
    const ZoomSequence& sequence = *playing_;
    legTime_ += dt;
    const float duration = leg_ < sequence.durations.size() ? sequence.durations[leg_] : 0.0f;
    float rate = progress(legTime_, duration);
    // Only a positive exponent eases; another would overshoot or jump.
    if (leg_ < sequence.rates.size()) {
        const float exponent = sequence.rates[leg_];
        if (exponent > 0.0f && std::isfinite(exponent)) rate = std::pow(rate, exponent);
    }
    const float to = leg_ < sequence.factors.size() ? sequence.factors[leg_] : 1.0f;
    applyZoom(legFrom_ + (to - legFrom_) * rate);
    if (rate < 1.0f) return;
    legFrom_ = to;
    // Time past the end of a leg is not carried over; the next leg counts from the following step.
    legTime_ = 0.0f;
    // leg_ equal to the number of factors is the closing leg back to 1, so the sequence ends only
    // beyond it. `sequence` refers into playing_ and must not be used after the reset.
    if (++leg_ > sequence.factors.size()) {
        zoomTimer_.stop();
        playing_.reset();
    }
}

void SceneCamera::zoom(float factor) {
    // Refused before anything is stopped, so a bad factor leaves a running zoom alone.
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        Log::logError("SceneCamera.zoom: a zoom factor must be a positive number", factor);
        return;
    }
    zoomTimer_.stop();
    playing_.reset();
    applyZoom(factor);
}

void SceneCamera::zoomLerp(float start, float end, float seconds) {
    if (!zoomTimer_.isIdle()) return;
    if (!(start > 0.0f) || !(end > 0.0f) || !std::isfinite(start) || !std::isfinite(end)) {
        Log::logError("SceneCamera.zoomLerp: zoom factors must be positive numbers", start, end);
        return;
    }
    // `elapsed` lives in the mutable lambda and so starts at 0 for each lerp. playing_ stays empty
    // meanwhile, and the view keeps the factor `end` afterwards.
    zoomTimer_.start(0.0f, [this, start, end, seconds, elapsed = 0.0f](float dt) mutable {
        elapsed += dt;
        const float t = progress(elapsed, seconds);
        applyZoom(start + (end - start) * t);
        if (t >= 1.0f) zoomTimer_.stop();
    });
}

// ---- pans and locks ----

void SceneCamera::lookAtMapPos(float mx, float my, float tx, float ty, float dur) {
    lookAtTimer_.stop();
    // A lock would pull the view back to its node on every frame of the pan.
    lockTimer_.stop();
    target_.reset();
    const engine::Vec2 from{mx, my};
    const engine::Vec2 to{tx, ty};
    lookAtTimer_.start(0.0f, [this, from, to, dur, elapsed = 0.0f](float dt) mutable {
        elapsed += dt;
        const float t = progress(elapsed, dur);
        const engine::Vec2 at = lerpPoint(from, to, t);
        lookAt(at.x, at.y);
        if (t >= 1.0f) lookAtTimer_.stop();
    });
}

void SceneCamera::lock(const std::shared_ptr<engine::Node>& node) {
    lookAtTimer_.stop();
    lockTimer_.stop();
    // Both timers are already stopped here, so passing null is the way to unlock.
    if (!node) return;
    // Held weakly so that the camera does not keep a removed node alive.
    lockTimer_.start(0.0f, [this, weak = std::weak_ptr<engine::Node>(node)](float) {
        auto locked = weak.lock();
        if (!locked || !locked->getParent()) {
            lockTimer_.stop();
            return;
        }
        const engine::Vec2 at = locked->getPosition();
        lookAt(at.x, at.y);
    });
}

void SceneCamera::follow(const std::shared_ptr<engine::Node>& node, float seconds) {
    lookAtTimer_.stop();
    lockTimer_.stop();
    const auto centre = getViewCentre();
    // Comes after the stops but before the target is dropped: a null node ends a pan or lock and
    // leaves entity following as it was.
    if (!node || !centre) return;
    target_.reset();
    lookAtTimer_.start(0.0f, [this, weak = std::weak_ptr<engine::Node>(node), from = *centre, seconds,
                              elapsed = 0.0f](float dt) mutable {
        auto followed = weak.lock();
        if (!followed || !followed->getParent()) {
            lookAtTimer_.stop();
            return;
        }
        elapsed += dt;
        const float t = progress(elapsed, seconds);
        // The start stays fixed while the end is read anew at each step, so t = 1 lands on the
        // node's present position.
        const engine::Vec2 at = lerpPoint(from, followed->getPosition(), t);
        lookAt(at.x, at.y);
        // `followed` is a local and not a capture, so the reference stays good while lock() stops
        // the timer this callback runs on.
        if (t >= 1.0f) lock(followed);
    });
}
