/*
 * Hangs a button the size of the body and a pulsing circle under the actor's root node. Each is
 * kept in a shared pointer that doubles as the sign that it exists, so a repeated call adds no
 * second one. The circle can be taken away and made again, while the button stays once made.
 */
#include "gamecore/entity/actor/ActorTouch.h"

#include <utility>

#include "common/Log.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/Monster.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"

namespace {
constexpr const char* kSelectCircle = "nopack/select_circle.png";
constexpr int kSelectCircleZ = -2;
}  // namespace

// A later call keeps the first function and touch mode; a call that fails for want of a model
// leaves clickbtn_ empty, so it can be tried again.
void ActorTouch::registerClickEvent(std::function<void()> fn, Touch touch) {
    if (clickbtn_) return;
    const auto& still = actor_.getStaticModel();
    const auto& model = actor_.getModel();
    if ((!model && !still) || !actor_.getRoot()) {
        Log::logWarn("Actor:registerClickEvent: no body model yet for", actor_.getHandle());
        return;
    }
    clickbtn_ = engine::Button::create();
    clickbtn_->setScale9Enabled(true);
    clickbtn_->setContentSize(model ? model->getContentSize() : still->getContentSize());
    // Bottom centre: a 60 by 100 body gives an area from -30 to 30 across and 0 to 100 up from the
    // root.
    clickbtn_->setAnchorPoint({0.5f, 0.0f});
    clickbtn_->setTouchEnabled(true);
    clickbtn_->setSwallowTouches(touch == Touch::Own);
    clickbtn_->setName("clickbtn");
    clickbtn_->addClickEventListener([fn = std::move(fn)](engine::Widget*) {
        if (fn) fn();
    });
    actor_.getRoot()->addChild(clickbtn_);
}

void ActorTouch::addSelectEffect() {
    if (selectSpr_ || !actor_.getRoot()) return;
    selectSpr_ = engine::Sprite::create(kSelectCircle);
    selectSpr_->setName("selectSpr");
    actor_.getRoot()->addChild(selectSpr_, kSelectCircleZ);
    selectSpr_->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(1.0f, 1.1f), engine::ScaleTo::create(1.0f, 1.0f)})));
}

void ActorTouch::removeSelectEffect() {
    if (!selectSpr_) return;
    selectSpr_->removeFromParent();
    selectSpr_.reset();
}
