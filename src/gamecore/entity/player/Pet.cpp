#include "gamecore/entity/player/Pet.h"

#include <fmt/format.h>

#include "gamecore/action/ActionManager.h"
#include "gamecore/ai/petAI/PetAI.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/CompanionMove.h"

std::string Pet::modelPath(int modelId) {
    return fmt::format("frame_res/csb/player/pet/{}/act_all.csb", modelId);
}

void Pet::setModelID(int modelId) {
    isHideAll_ = false;
    const bool load = modelId > 0 && modelId != modelId_;
    modelId_ = modelId;
    if (load) createModel(modelId);
}

void Pet::createModel(int modelId, bool /*immediately*/) {
    std::weak_ptr<Entity> weak = weak_from_this();
    modelLoad_.start(kModelLoadDelay, weak, [this, path = modelPath(modelId)] { onModelLoadTimer(path); });
}

void Pet::onModelLoadTimer(const std::string& path) {
    if (!isValid() || !getModelRoot()) return;
    modelLoad_.load(getModelRoot().get(), path, weak_from_this(),
                    [this](const std::shared_ptr<CsbFileAction>& model) { onModelLoadFinishCB(model); });
}

void Pet::onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model) {
    if (!model) return;
    if (!isValid()) {
        model->remove();
        return;
    }
    if (model_ && model_ != model) {
        model_->remove();
        model_.reset();
    }
    Actor::onModelLoadFinishCB(std::move(model));
    updateScaleX();
}

void Pet::destroy() {
    modelLoad_.cancel();
    Actor::destroy();
}

PlayerPet::PlayerPet(std::int64_t handle, int entityType) : HeroCompanion(handle, entityType) {
    useAI(std::make_shared<PetAI>(*this));
}
