// Ready-made tweens. Each function builds an action for the caller to run on
// a node (node->runAction(...)); times are in seconds and every duration and
// curve parameter comes from the caller.
//
// Two rules hold for all of them: a `delay` of 0 or less means no waiting
// step, and a `fadeOut` of 0 or less means the node is removed without a
// fade. Removal is the engine's safe removal (released at the end of the
// frame), so a tween may remove the node it runs on.
#pragma once

#include "engine/actions/Action.h"
#include "engine/layout/Timeline.h"

namespace engineActionHelper {

// Moves the node from (sx, sy) to (tx, ty) in `time`; the action carries `tag`.
engine::FiniteTimeActionPtr moveTo(float sx, float sy, float tx, float ty, float time, int tag);
// When the layout timeline has played to its end (it stands still, not
// paused, or it is gone): waits `delay`, fades out over `fadeOut`, removes
// the node. A looping timeline never ends, so the node stays.
engine::ActionPtr removeWhenTimelineFinish(const engine::TimelinePtr& timeline, float delay, float fadeOut);
// After `action` has finished: waits `delay`, fades out over `fadeOut`, removes the node.
engine::FiniteTimeActionPtr removeWhenActionFinish(engine::FiniteTimeActionPtr action, float delay, float fadeOut);
// Waits, then removes the node.
engine::FiniteTimeActionPtr delayRemove(float delay);
// Waits, fades out, removes.
engine::FiniteTimeActionPtr delayFadoutRemove(float delay, float fadeOut);
// As delayFadoutRemove, the fade on an ease-in / ease-out curve of rate `ease`.
engine::FiniteTimeActionPtr delayEaseInFadoutRemove(float delay, float ease, float fadeOut);
engine::FiniteTimeActionPtr delayEaseOutFadoutRemove(float delay, float ease, float fadeOut);
// Waits, then fades the node in over `fadeIn`.
engine::FiniteTimeActionPtr delayFadeIn(float delay, float fadeIn);
// As delayFadeIn, the fade on an ease-in / ease-out curve of rate `ease`.
engine::FiniteTimeActionPtr delayEaseInFadeIn(float delay, float ease, float fadeIn);
engine::FiniteTimeActionPtr delayEaseOutFadeIn(float delay, float ease, float fadeIn);
// Scales the node to (sx, sy) in `time` on an elastic ease-in / ease-out
// curve whose period is `ease`.
engine::FiniteTimeActionPtr easeElasticInScale(float sx, float sy, float time, float ease);
engine::FiniteTimeActionPtr easeElasticOutScale(float sx, float sy, float time, float ease);

}  // namespace engineActionHelper
