// The battle aura of a player figure: an animation on the figure's model root
// that the figure loads and hands over; the aura owns it until destroyed.
// Game thread only.
#pragma once

#include <memory>
#include <utility>

#include "gamecore/entity/csb_anim/CsbFileAction.h"

class Avatar;

class Zhanqi {
public:
    Zhanqi(std::shared_ptr<CsbFileAction> model, std::weak_ptr<Avatar> master, int modelId)
        : model_(std::move(model)), master_(std::move(master)), modelId_(modelId) {
        if (model_) model_->playByName("idle_0", true);
    }
    ~Zhanqi() { destroy(); }
    Zhanqi(const Zhanqi&) = delete;
    Zhanqi& operator=(const Zhanqi&) = delete;

    int getModelId() const { return modelId_; }
    const std::shared_ptr<CsbFileAction>& getModel() const { return model_; }
    bool isDestroyed() const { return model_ == nullptr; }
    void destroy() {
        if (!model_) return;
        model_->remove();
        model_.reset();
    }

private:
    std::shared_ptr<CsbFileAction> model_;
    std::weak_ptr<Avatar> master_;
    int modelId_;
};
