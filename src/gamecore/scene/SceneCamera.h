// The camera of the map scene: keeps the view centred above a target entity,
// shakes the screen for skill and hit effects, plays short zoom pulses
// through the logic scene's viewport and pans between two points.
//
// Positions are layer pixels (origin at the map's bottom-left, y up). The
// view is moved only through the logic scene root (XLogicScene: moveCamera,
// setViewPortSize) and read back from it (its view centre); the map's size
// comes from the scene manager. Without a logic scene root the camera moves
// nothing.
//
// The target is held by its entity handle and looked up in the entity
// registry at every step, so an entity that was destroyed is never touched:
// the step that no longer finds it drops the target and stops following.
//
// Timers, all on the frame scheduler (scaled by the game speed): follow every
// 0.016 s, shake every 0.01 s, and the zoom, pan (look-at) and lock steps
// every frame. A leg of a zoom or a pan whose duration is not positive ends
// at its first step. fini() stops them all.
//
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "common/helpers/Timer.h"
#include "engine/base/Types.h"
#include "gamecore/model/ModelSingleton.h"

namespace engine {
class Node;
}

class SceneCamera : public ModelSingleton<SceneCamera> {
public:
    static constexpr float kFollowInterval = 0.016f;
    static constexpr float kShakeInterval = 0.01f;
    // The view looks this far above the target's feet.
    static constexpr float kTargetHeightOffset = 120.0f;
    // Half the width of a figure: the model limits of a section keep it inside.
    static constexpr float kModelHalfWidth = 80.0f;

    // The view's edges around its centre, in layer pixels.
    struct Edges {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };
    // A zoom sequence: n factors make n + 1 legs (1 to the first factor,
    // factor to factor, the last factor back to 1); leg k lasts durations[k]
    // seconds, eased by the exponent rates[k] when there is one.
    struct ZoomSequence {
        std::vector<float> factors;
        std::vector<float> durations;
        std::vector<float> rates;
    };

    // No target, every timer stopped, no section.
    void init();
    // Stops every timer and the running shake, drops the target; a view left
    // zoomed goes back to factor 1.
    void fini();

    // Follows the entity from the next follow step on (restarting the follow
    // timer). When it is the hero, each step that finds it somewhere new also
    // moves the HUD's mini map (and through it the open map window's mark).
    void add_target(std::int64_t handle);
    std::optional<std::int64_t> getTarget() const { return target_; }
    // Centres the view on (mx, my) at once.
    void lookAt(float mx, float my);
    // The view centre; nothing without a logic scene root.
    std::optional<engine::Vec2> getViewCentre() const;
    // The edges of a view centred on the point.
    static Edges edgesAround(engine::Vec2 centre);

    // Shakes the view for `times` seconds by up to `range` pixels: `dir` 1
    // vertically only, 2 horizontally only, anything else both. Nothing
    // without a target. Following resumes when the shake ends.
    void play_screen_jitter(int dir, float times, float range);
    // The point the running shake moves around; nothing while none runs.
    std::optional<engine::Vec2> getShakeBase() const;

    // The zoom sequence, only while the whole view lies inside the map.
    void zoomEase(std::vector<float> factorList, std::vector<float> durList, std::vector<float> easeRateList);
    // The zoom sequence itself; dropped while a zoom runs, without factors or
    // durations, or with a factor that is not a positive number (logged).
    void zoomLoop(std::vector<float> factorList, std::vector<float> durList, std::vector<float> easeRateList);
    // The sequence being played; nothing between sequences.
    const std::optional<ZoomSequence>& getPlayingZoom() const { return playing_; }
    // The factor applied last (1 at rest).
    float getZoomFactor() const { return zoomFactor_; }
    // Stops a running zoom and applies the factor at once.
    void zoom(float factor);
    // Unless a zoom runs: from start to end in `seconds`, then stops.
    void zoomLerp(float start, float end, float seconds);

    // Drops the target and any lock, and pans linearly from (mx, my) to (tx, ty) in `dur` seconds.
    void lookAtMapPos(float mx, float my, float tx, float ty, float dur);
    // Centres the view on the node every frame until the node leaves its parent or goes.
    void lock(const std::shared_ptr<engine::Node>& node);
    // Pans from the view centre to the node over `seconds` (catching it if
    // it moves), then locks on it. The entity target is dropped, so that the
    // follow steps do not pull the view away.
    void follow(const std::shared_ptr<engine::Node>& node, float seconds);

    // Sections (tile columns, both included): the view-centre limits become
    // left x 32 + camera_width / 2 and (right + 1) x 32 - camera_width / 2,
    // the model limits left x 32 + 80 and (right + 1) x 32 - 80. Either tile
    // absent: all four 0 (no section).
    void setCameraRect(std::optional<int> leftTile, std::optional<int> rightTile);
    // x kept within the model limits, unless either is 0.
    float keepPosXInSection(float x) const;
    // The model limits (left, right).
    std::pair<float, float> getCurrSectionEdge() const { return {modelLeft_, modelRight_}; }
    // The view-centre limits (left, right).
    std::pair<float, float> getSectionViewLimits() const { return {viewLeft_, viewRight_}; }
    // The left and right edges of the current view.
    std::pair<float, float> getCurrentSceneEdge() const;
    // x kept between the current view's left and right edges.
    float keepValueInScreen(float x) const;

    bool isFollowing() const { return !followTimer_.isIdle(); }
    bool isShaking() const { return !shakeTimer_.isIdle(); }
    bool isZooming() const { return !zoomTimer_.isIdle(); }
    bool isPanning() const { return !lookAtTimer_.isIdle(); }
    bool isLocked() const { return !lockTimer_.isIdle(); }

private:
    friend ModelSingleton;
    SceneCamera();

    // The target's entity position; nothing (and the target dropped) when
    // the registry no longer has it.
    std::optional<engine::Vec2> targetPos();
    void followStep();
    void shakeStep(float dt);
    void zoomStep(float dt);
    // Applies a zoom factor to the logic scene's viewport.
    void applyZoom(float factor);

    std::optional<std::int64_t> target_;
    // Where the mini map was last told the hero stands.
    std::optional<engine::Vec2> miniMapPoint_;
    Timer followTimer_;
    Timer lookAtTimer_;
    Timer lockTimer_;
    Timer zoomTimer_;
    Timer shakeTimer_;

    float viewLeft_ = 0.0f;
    float viewRight_ = 0.0f;
    float modelLeft_ = 0.0f;
    float modelRight_ = 0.0f;

    struct Shake {
        int dir = 0;
        float times = 0.0f;
        int range = 0;
        float elapsed = 0.0f;
        engine::Vec2 base;
        std::optional<engine::Vec2> start;
    };
    std::optional<Shake> shake_;

    std::optional<ZoomSequence> playing_;
    std::size_t leg_ = 0;
    float legTime_ = 0.0f;
    float legFrom_ = 1.0f;
    float zoomFactor_ = 1.0f;

    std::mt19937 random_;
};
