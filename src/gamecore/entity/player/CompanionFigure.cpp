// The figure a pet and a child share: the master's handle and the body layer.
#include "gamecore/entity/player/CompanionFigure.h"

#include <utility>

#include "gamecore/entity/csb_anim/CsbFileAction.h"

bool CompanionFigure::takeModelId(int modelId) {
    isHideAll_ = false;
    // Compared before the id is overwritten; an id of 0 is stored too, so 5, 0, 5 loads 5 twice.
    const bool load = modelId > 0 && modelId != modelId_;
    modelId_ = modelId;
    return load;
}

void CompanionFigure::loadBody(float delay, std::string path) {
    std::weak_ptr<Entity> weak = weak_from_this();
    bodyLoad_.start(delay, weak, [this, path = std::move(path)] {
        // The root is looked up when the delay ends, and without one the load is dropped.
        if (!getModelRoot()) return;
        bodyLoad_.load(getModelRoot().get(), path, weak_from_this(),
                       [this](const std::shared_ptr<CsbFileAction>& model) { onModelLoadFinishCB(model); });
    });
}

void CompanionFigure::onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model) {
    if (!model) return;
    if (!isValid()) {
        model->remove();
        return;
    }
    // The same model handed in again is kept, not removed.
    if (model_ && model_ != model) {
        model_->remove();
        model_.reset();
    }
    Actor::onModelLoadFinishCB(std::move(model));
    // Runs after the install because the kinds' hooks animate the body through model_.
    onBodyInstalled();
}

void CompanionFigure::destroy() {
    // Cancelled before the actor goes, so that no body arrives during the teardown.
    bodyLoad_.cancel();
    Actor::destroy();
}
