/*
 * Plays the teleport show as one sequence on the hero's model root and keeps the full-screen
 * picture in a single static slot. The sequence's steps run the callback, open the picture, and at
 * the landing return control, end the action and queue the entry event. Sequence and picture
 * belong to the node and the slot, not to the action, so both can go on after it has failed.
 */
#include "gamecore/action/ActionTeleport.h"

#include <algorithm>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/EngineGlobal.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/RandomDraw.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/effect/SelfShadow.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/actor/ActorEffects.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"

namespace {

// At most one picture at a time: a newer show replaces an older one.
std::unique_ptr<TeleportPicture>& picture() {
    // The slot owns the picture: resetting or replacing it runs the destructor, which takes the
    // sprite off the screen.
    static std::unique_ptr<TeleportPicture> shown;
    return shown;
}

}  // namespace

ActionTeleport::ActionTeleport(std::shared_ptr<Actor> entity, std::function<void()> cb) : cb_(std::move(cb)) {
    priority = ActionConfig::PRIORITY_NONE;
    can_break = false;
    if (entity) setEntity(entity);
}

void ActionTeleport::_on_ready() {
    auto actor = liveEntity();
    if (!actor) return;
    ready_sucess();
    actor->doAction("jump1");
    // The show lasts 0.8 + 2.2 + 0.8 = 3.8 s, so the trail's 4.1 s of copies cover the landing
    // too.
    auto trail =
        SelfShadow::create(SceneManager::instance().getSceneEffectRoot(), {kTrailSeconds, kTrailEndSeconds}, actor);
    if (trail) actor->effects().set(SelfShadow::kEffectKey, trail);
    auto* hero = dynamic_cast<PlayerAvatar*>(actor.get());
    if (hero) hero->setCanControl(false);
    const auto& modelRoot = actor->getModelRoot();
    if (!modelRoot) return;
    // Read before the rise, since the fall returns to exactly this point: from y 20 the figure
    // goes to 520 and back to 20.
    const engine::Vec2 at = modelRoot->getPosition();
    // The steps hold the action and the hero weakly: the model root's
    // sequence goes on through a failed show, and ends with the hero.
    std::weak_ptr<ActionBase> self = weak_from_this();
    std::weak_ptr<Actor> weak = actor;
    // A copy, because the sequence can outlive the action and must not reach into its members.
    auto cb = cb_;
    modelRoot->runAction(engine::Sequence::create({
        engine::MoveTo::create(kRiseSeconds, {at.x, at.y + kRise}),
        engine::CallFunc::create([cb] {
            if (cb) cb();
            TeleportPicture::show();
        }),
        engine::DelayTime::create(kHoverSeconds),
        engine::CallFunc::create([weak] {
            if (auto a = weak.lock()) a->doAction("jump1");
        }),
        engine::MoveTo::create(kRiseSeconds, at),
        engine::CallFunc::create([self, weak] {
            // The lock keeps the hero alive for the whole step, so the raw pointer below stays
            // valid. If the hero has gone, the cast of null gives null and both hero steps are
            // skipped.
            auto a = weak.lock();
            auto* landed = dynamic_cast<PlayerAvatar*>(a.get());
            if (landed) landed->setCanControl(true);
            if (auto action = self.lock()) action->end_action();
            if (landed) {
                landed->addCommandQueue([] { CustomEventHelper::dispatchEvent(CustomEvent::EnterSceneFinish); });
            }
        }),
    }));
}

// An actor that is gone or is no Avatar gives null here, and nothing is moved.
void ActionTeleport::restoreOffset() {
    if (auto* figure = dynamic_cast<Avatar*>(getEntity().get())) figure->updateMountOffset();
}

// ---- the picture ----

void TeleportPicture::show() {
    engine::Node* ui = UIManager::instance().get_ui_root();
    if (!ui) return;
    // Built in a local owner and put into the slot last: if the image cannot be created, the older
    // picture stays and the destructor clears the new one.
    std::unique_ptr<TeleportPicture> shown(new TeleportPicture());
    shown->centre_ = {WIN_SIZE.width / 2.0f, WIN_SIZE.height / 2.0f};
    shown->sprite_ = engine::Sprite::create(kImage);
    if (!shown->sprite_) return;
    shown->sprite_->setPosition(shown->centre_);
    shown->sprite_->setScale(GameScaleFactors.viewPort_scale.value_or(1.0f));
    ui->addChild(shown->sprite_, kZOrder);
    shown->effect_ =
        EffectManage::playUIEffectForEver(shown->sprite_.get(), kEffect, kEffectPos.x, kEffectPos.y, kZOrder + 1);
    // The raw pointer survives the move into the slot, because only ownership moves and not the
    // object. The timer that uses it is a member of the same picture.
    TeleportPicture* self = shown.get();
    self->timer_.start(0.0f, [self](float dt) { self->tremble(dt); });
    picture() = std::move(shown);
}

std::shared_ptr<engine::Sprite> TeleportPicture::current() {
    return picture() ? picture()->sprite_ : nullptr;
}

// Both pointers can be null when show() gave up early. The effect goes before the sprite it was
// played on.
TeleportPicture::~TeleportPicture() {
    if (effect_) effect_->remove();
    if (sprite_) sprite_->removeFromParent();
}

// Each axis steps by -1, 0 or 1 from where the sprite is now. With a centre x of 640 it stays
// within 634 to 646; a step of 1 from 646 is held at 646.
void TeleportPicture::tremble(float dt) {
    const engine::Vec2 at = sprite_->getPosition();
    sprite_->setPosition(
        std::clamp(at.x + static_cast<float>(randomdraw::whole(-1, 1)), centre_.x - kReach, centre_.x + kReach),
        std::clamp(at.y + static_cast<float>(randomdraw::whole(-1, 1)), centre_.y - kReach, centre_.y + kReach));
    elapsed_ += dt;
    if (elapsed_ <= kSeconds) return;
    // The picture goes with its timer; nothing of it is touched after this.
    if (picture().get() == this) picture().reset();
}
