/*
 * Each step's only work is liveEntity(), which notices when the actor has gone.
 */
#include "gamecore/action/ActionRide.h"

#include "gamecore/entity/Actor.h"

ActionRide::ActionRide(Args args) {
    priority = ActionConfig::PRIORITY_NONE;
    can_break = false;
    if (args.entity) setEntity(args.entity);
}

void ActionRide::_on_doing() {
    liveEntity();
}
