// Playback helpers of UI effects: the effect file of an id played under a
// parent node. An effect played once keeps itself alive until its animation
// has ended and it has removed itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>
#include <functional>
#include <memory>
#include <optional>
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
    // "frame_res/csd/uichenghao/<id>/act_all.csb".
    static std::string chenghaoPath(int titleId);
    // The looping effect of a collectible title under the parent: returned at
    // once; once loaded it runs the completion, plays "show_0" looped and
    // takes the position (when both coordinates are given) and the z-order
    // (when given). Nothing (nullptr) without a parent.
    static std::shared_ptr<CsbFileEffect> playChenghaoEffectForEver(
        engine::Node* parent, int titleId, std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt,
        std::optional<int> zOrder = std::nullopt, std::function<void(const std::shared_ptr<CsbFileEffect>&)> done = {});
    // The looping UI effect of the new kind ("frame_res/csb/new_uieffect/<id>/act_all.csb", "show_0") when
    // `newKind` is set, else the one above; the loaded callback runs first, then the loop starts at (x, y) with
    // the z-order when one is given. Nothing (nullptr) without a parent.
    static std::shared_ptr<CsbFileEffect> playUIEffectForEver(
        engine::Node* parent, int effectId, float x, float y, std::optional<int> zOrder,
        std::function<void(const std::shared_ptr<CsbFileEffect>&)> loaded, bool newKind);
    // "frame_res/csb/uishow/ring/<id>/act_all.csb".
    static std::string jieZhiPath(int ringId);
    // The looping effect of a wedding ring, as the title effect above.
    static std::shared_ptr<CsbFileEffect> playJieZhiEffectForEver(
        engine::Node* parent, int ringId, std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt,
        std::optional<int> zOrder = std::nullopt, std::function<void(const std::shared_ptr<CsbFileEffect>&)> done = {});
    // The fight-value change panel on the UI root, from the old value to the
    // new. The panel comes with the presentation's feature: the changes
    // asked are kept, oldest first.
    static void createFightValueEffect(std::int64_t oldValue, std::int64_t newValue);
    static const std::vector<std::pair<std::int64_t, std::int64_t>>& fightValueEffects();
    static void resetFightValueEffectsForTests();
    // Effects played once that have not ended yet.
    static std::size_t playingCount();
};
