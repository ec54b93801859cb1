/*
 * Plays a hidden animation now and then: the timer calls show(), and the model's last-frame
 * callback hides it again.
 */
#include "gamecore/effect/Baqi.h"

#include <string>

#include "common/utils/RandomDraw.h"
#include "engine/render/Sprite.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"

Baqi::Baqi(std::shared_ptr<CsbFileAction> model, const std::shared_ptr<Entity>& master)
    : model_(std::move(model)), master_(master) {
    if (!model_) return;
    model_->setVisible(false);
    if (const auto& sprite = model_->getSprite()) sprite->setBlendMode(engine::BlendMode::AdditiveByDestinationAlpha);
    // The model stores this callback, so a strong pointer in it would make the model own itself
    // and never be freed.
    std::weak_ptr<CsbFileAction> weak = model_;
    model_->registerLastFrameFunc([weak] {
        if (auto model = weak.lock()) model->setVisible(false);
    });
    // The first show comes after one full interval.
    timer_.start(THINK_TICK, [this](float) { show(); });
}

void Baqi::show() {
    if (!model_ || !model_->isValid()) return;
    model_->setVisible(true);
    model_->resetAction("idle" + std::to_string(randomdraw::whole(1, 2)) + "_0", false);
}

void Baqi::destroy() {
    timer_.stop();
}
