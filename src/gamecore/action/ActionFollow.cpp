#include "gamecore/action/ActionFollow.h"

#include "gamecore/entity/Actor.h"
#include "gamecore/entity/Entity.h"

// The approach with its target watch in reach of the follow.
class ActionFollow::Approach : public ActionApproach {
public:
    using ActionApproach::ActionApproach;
    using ActionApproach::check_target_move;
};

ActionFollow::ActionFollow(Args args)
    : approach_(std::make_shared<Approach>(ActionApproach::Args{args.player, args.target, args.distance})),
      targetHandle_(args.target_handle ? args.target_handle : (args.target ? args.target->getHandle() : 0)) {
    priority = ActionConfig::PRIORITY_NONE;
    can_break = false;
    if (args.player) setEntity(args.player);
}

bool ActionFollow::check_is_moving() const {
    return approach_->get_state() == ActionConfig::ACTION_DOING;
}

void ActionFollow::_on_doing() {
    auto actor = liveEntity();
    if (!actor) return;
    if (!approach_->hasEntity()) approach_->setEntity(actor);
    if (approach_->get_state() == ActionConfig::ACTION_FAIL) {
        stop_action();
        return;
    }
    // After an arrival, a target that moved on (or left) starts the approach
    // again: it makes a fresh path at once (or finds another target, or
    // stops the actor when there is none).
    if (approach_->get_state() == ActionConfig::ACTION_END &&
        (approach_->check_target_move() || !approach_->getTargetEntity())) {
        approach_->set_state(ActionConfig::ACTION_READY);
    }
    approach_->action_tick(0.0f);
}

void ActionFollow::_on_fail() {
    approach_->stop_action();
}
