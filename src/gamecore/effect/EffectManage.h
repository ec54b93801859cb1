// Playback helpers of UI effects: the effect file of an id played under a
// parent node. An effect played once keeps itself alive until its animation
// has ended and it has removed itself.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {
class Node;
}

class CsbFileEffect;

class EffectManage {
public:
    EffectManage() = delete;

    // "frame_res/csd/uieffect/uieffect_<id>.csb", animation "uieffect_<id>".
    static std::string uiEffectPath(int effectId);
    static std::string uiEffectAnimation(int effectId);

    // Plays the UI effect once at (x, y) under the parent with the z-order and
    // removes it when it ends. Nothing without a parent.
    static void playUIEffect(engine::Node* parent, int effectId, float x, float y, int zOrder);
    // Plays the UI effect looping at (x, y) under the parent with the z-order
    // once it has loaded. The caller holds the effect and ends it with
    // remove(); nothing (nullptr) without a parent.
    static std::shared_ptr<CsbFileEffect> playUIEffectForEver(engine::Node* parent, int effectId, float x, float y,
                                                              int zOrder);
    // Effects played once that have not ended yet.
    static std::size_t playingCount();
};
