// The walk an actor takes, as its action queue holds it: the next walk
// waiting in the queue first (a new order waits behind the running action
// until the next frame), else the running action when it is a walk. The
// approaches and the walks to a fight are walks too. None while the actor
// neither walks nor is about to.
#pragma once

#include <memory>

#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionMove.h"
#include "gamecore/entity/Actor.h"

namespace testsupport {

inline std::shared_ptr<ActionMove> walkOf(const Actor& actor) {
    const auto& actions = actor.getActionManager();
    for (const auto& action : {actions.getWaitingAction(), actions.getCurrAction()}) {
        if (auto walk = std::dynamic_pointer_cast<ActionMove>(action)) return walk;
    }
    return nullptr;
}

}  // namespace testsupport
