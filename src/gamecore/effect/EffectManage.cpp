#include "gamecore/effect/EffectManage.h"

#include <fmt/format.h>

#include <memory>
#include <set>
#include <utility>

#include "gamecore/entity/csb_anim/CsbFileEffect.h"

namespace {

// Effects played once, held until they remove themselves.
std::set<std::shared_ptr<CsbFileEffect>>& playing() {
    static std::set<std::shared_ptr<CsbFileEffect>> live;
    return live;
}

}  // namespace

std::string EffectManage::uiEffectPath(int effectId) {
    return fmt::format("frame_res/csd/uieffect/uieffect_{}.csb", effectId);
}

std::string EffectManage::uiEffectAnimation(int effectId) {
    return fmt::format("uieffect_{}", effectId);
}

void EffectManage::playUIEffect(engine::Node* parent, int effectId, float x, float y, int zOrder) {
    if (!parent) return;
    const std::string animation = uiEffectAnimation(effectId);
    auto effect = CsbFileEffect::create(parent, uiEffectPath(effectId),
                                        [x, y, zOrder, animation](const std::shared_ptr<CsbFileEffect>& e, int) {
                                            e->setPosition(x, y);
                                            e->setLocalZOrder(zOrder);
                                            std::weak_ptr<CsbFileEffect> weak = e;
                                            e->removeOnFinish([weak] {
                                                if (auto self = weak.lock()) playing().erase(self);
                                            });
                                            e->playByName(animation, false);
                                        });
    if (effect->isValid() && !effect->isInCache() && effect->getNode()) playing().insert(effect);
}

std::shared_ptr<CsbFileEffect> EffectManage::playUIEffectForEver(engine::Node* parent, int effectId, float x, float y,
                                                                 int zOrder) {
    if (!parent) return nullptr;
    const std::string animation = uiEffectAnimation(effectId);
    return CsbFileEffect::create(parent, uiEffectPath(effectId),
                                 [x, y, zOrder, animation](const std::shared_ptr<CsbFileEffect>& e, int) {
                                     e->setPosition(x, y);
                                     e->setLocalZOrder(zOrder);
                                     e->playByName(animation, true);
                                 });
}

std::string EffectManage::chenghaoPath(int titleId) {
    return fmt::format("frame_res/csd/uichenghao/{}/act_all.csb", titleId);
}

std::shared_ptr<CsbFileEffect> EffectManage::playChenghaoEffectForEver(
    engine::Node* parent, int titleId, std::optional<float> x, std::optional<float> y, std::optional<int> zOrder,
    std::function<void(const std::shared_ptr<CsbFileEffect>&)> done) {
    if (!parent) return nullptr;
    return CsbFileEffect::create(parent, chenghaoPath(titleId),
                                 [x, y, zOrder, done = std::move(done)](const std::shared_ptr<CsbFileEffect>& e, int) {
                                     if (done) done(e);
                                     e->playByName("show_0", true);
                                     if (x && y) e->setPosition(*x, *y);
                                     if (zOrder) e->setLocalZOrder(*zOrder);
                                 });
}

std::shared_ptr<CsbFileEffect> EffectManage::playUIEffectForEver(
    engine::Node* parent, int effectId, float x, float y, std::optional<int> zOrder,
    std::function<void(const std::shared_ptr<CsbFileEffect>&)> loaded, bool newKind) {
    if (!parent) return nullptr;
    const std::string path =
        newKind ? fmt::format("frame_res/csb/new_uieffect/{}/act_all.csb", effectId) : uiEffectPath(effectId);
    const std::string animation = newKind ? std::string("show_0") : uiEffectAnimation(effectId);
    return CsbFileEffect::create(parent, path,
                                 [x, y, zOrder, animation, loaded = std::move(loaded)](
                                     const std::shared_ptr<CsbFileEffect>& e, int) {
                                     if (loaded) loaded(e);
                                     e->playByName(animation, true);
                                     e->setPosition(x, y);
                                     if (zOrder) e->setLocalZOrder(*zOrder);
                                 });
}

std::string EffectManage::jieZhiPath(int ringId) {
    return fmt::format("frame_res/csb/uishow/ring/{}/act_all.csb", ringId);
}

std::shared_ptr<CsbFileEffect> EffectManage::playJieZhiEffectForEver(
    engine::Node* parent, int ringId, std::optional<float> x, std::optional<float> y, std::optional<int> zOrder,
    std::function<void(const std::shared_ptr<CsbFileEffect>&)> done) {
    if (!parent) return nullptr;
    return CsbFileEffect::create(parent, jieZhiPath(ringId),
                                 [x, y, zOrder, done = std::move(done)](const std::shared_ptr<CsbFileEffect>& e, int) {
                                     if (done) done(e);
                                     e->playByName("show_0", true);
                                     if (x && y) e->setPosition(*x, *y);
                                     if (zOrder) e->setLocalZOrder(*zOrder);
                                 });
}

std::size_t EffectManage::playingCount() {
    return playing().size();
}

namespace {

std::vector<std::pair<std::int64_t, std::int64_t>>& fightValueChanges() {
    static std::vector<std::pair<std::int64_t, std::int64_t>> list;
    return list;
}

}  // namespace

void EffectManage::createFightValueEffect(std::int64_t oldValue, std::int64_t newValue) {
    fightValueChanges().emplace_back(oldValue, newValue);
}

const std::vector<std::pair<std::int64_t, std::int64_t>>& EffectManage::fightValueEffects() {
    return fightValueChanges();
}

void EffectManage::resetFightValueEffectsForTests() {
    fightValueChanges().clear();
}
