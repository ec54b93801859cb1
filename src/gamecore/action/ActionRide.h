// A ride that holds the actor's queue: it starts running at once, does
// nothing while it runs and never ends by itself (a stop or a preempting
// queue ends it); once its actor has gone it fails.
//
//   ActionRide  0  not breakable  (no name)
//
// Game thread only.
#pragma once

#include <memory>

#include "gamecore/action/Action.h"

class ActionRide : public ActionBase {
public:
    struct Args {
        std::shared_ptr<Actor> entity;  // none: the queue's owner
    };
    explicit ActionRide(Args args);

protected:
    void _on_doing() override;
};
