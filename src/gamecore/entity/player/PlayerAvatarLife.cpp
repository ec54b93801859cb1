// The hero's creation finish with the preloading of its skill effects, its
// effect cache and its destruction.
#include <set>

#include "common/helpers/ResourceHelper.h"
#include "engine/scene/Node.h"
#include "gamecore/action/ActionConfig.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/AttachedEffect.h"
#include "gamecore/effect/Effect.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/player/HeroHud.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneSteps.h"

namespace {

// The effect ids whose textures were asked for, one set for the program:
// a hero made again after a destroy asks for them all again.
std::set<int>& requestedEffects() {
    static std::set<int> ids;
    return ids;
}

}  // namespace

const std::set<int>& PlayerAvatar::preloadedEffectIds() {
    return requestedEffects();
}

void PlayerAvatar::onCreateFinish() {
    preloadEffects();
    Avatar::onCreateFinish();
    if (auto* hud = HeroHud::port.get()) hud->showProperty("hp");
    SceneCamera::instance().add_target(getHandle());
    GameModel::instance().onPlayerCreateFinish();
}

void PlayerAvatar::preloadEffects() {
    const std::vector<int>& ids = ActionConfig::getPreloadConfig(hasSex() ? getSex() : 0);
    // The bar the login step left aiming at 100 waits for the textures: one
    // percent comes back with each texture loaded.
    if (auto* steps = SceneSteps::port.get()) steps->setLoadingPercent(100.0f - static_cast<float>(ids.size()));
    for (const int id : ids) {
        if (id == 0 || !requestedEffects().insert(id).second) continue;
        const std::string image = SkillConfig::getEffectResPath(id).second;
        // The completion holds nothing of the hero: it may come after it has gone.
        resourceHelper::loadTextureAsync(image, id, ASYNC_PRIORITY::TEXTUTRE,
                                         [](int ret, int, const std::string& filename, const std::string&) {
                                             if (ret == resourceHelper::eOK) resourceHelper::retainTexture(filename);
                                             if (auto* steps = SceneSteps::port.get()) steps->addLoadingPercent(1.0f);
                                         });
    }
}

// ---- effect cache ----

void PlayerAvatar::onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model, std::optional<int> modelId) {
    const bool current = model && (!modelId || *modelId == getModelID()) && isValid();
    if (current && isModelLoadFinish()) {
        keptEffects_.dropBodyEffects();
    }
    Avatar::onModelLoadFinishCB(std::move(model), modelId);
}

void PlayerAvatar::removeAllEffect() {
    keptEffects_.destroyAll();
    Actor::removeAllEffect();
}

// ---- scale and destruction ----

void PlayerAvatar::setScale(float scale) {
    if (const auto& root = getRoot()) root->setScale(scale);
}

float PlayerAvatar::getScale() const {
    const auto& root = getRoot();
    return root ? root->getScale() : 1.0f;
}

void PlayerAvatar::destroy() {
    requestedEffects().clear();
    control_.close();
    jumps_.destroy();
    if (aiSwitch_.getAI()) aiSwitch_.setAI(std::nullopt);
    Avatar::destroy();
}
