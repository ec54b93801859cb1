#include "gamecore/action/ActionTeleport.h"

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/player/PlayerAvatar.h"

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
    auto* hero = dynamic_cast<PlayerAvatar*>(actor.get());
    if (hero) hero->setCanControl(false);
    const auto& modelRoot = actor->getModelRoot();
    if (!modelRoot) return;
    const engine::Vec2 at = modelRoot->getPosition();
    // The steps hold the action and the hero weakly: the model root's
    // sequence goes on through a failed show, and ends with the hero.
    std::weak_ptr<ActionBase> self = weak_from_this();
    std::weak_ptr<Actor> weak = actor;
    auto cb = cb_;
    modelRoot->runAction(engine::Sequence::create({
        engine::MoveTo::create(kRiseSeconds, {at.x, at.y + kRise}),
        engine::CallFunc::create([cb] {
            if (cb) cb();
        }),
        engine::DelayTime::create(kHoverSeconds),
        engine::CallFunc::create([weak] {
            if (auto a = weak.lock()) a->doAction("jump1");
        }),
        engine::MoveTo::create(kRiseSeconds, at),
        engine::CallFunc::create([self, weak] {
            auto a = weak.lock();
            auto* landed = dynamic_cast<PlayerAvatar*>(a.get());
            if (landed) landed->setCanControl(true);
            if (auto action = self.lock()) action->end_action();
            if (landed) {
                landed->addCommandQueue(
                    [] { CustomEventHelper::dispatchEvent(CustomEvent::EnterSceneFinish); });
            }
        }),
    }));
}
