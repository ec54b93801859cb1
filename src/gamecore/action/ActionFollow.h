// Keeps an actor after a moving entity.
//
//   ActionFollow  0  not breakable  (no name)
//
// It runs an inner approach (ActionApproach, built from the same record) to
// the point `distance` short of the target. Whenever the target has moved
// more than 10 pixels on either axis since the approach last measured it,
// the approach starts again with a fresh path, also after it had arrived (a
// walk under way re-checks the target every 0.5 s); so the action never
// ends by itself, only a stop or a queue that preempts it ends it. The
// target is held by its handle: when it leaves and no other target is near,
// the approach stops the actor's actions, and the follow with them.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "gamecore/action/Action.h"
#include "gamecore/action/ActionApproach.h"

class ActionFollow : public ActionBase {
public:
    struct Args {
        std::shared_ptr<Actor> player;
        std::shared_ptr<Entity> target;
        float distance = 0.0f;  // layer pixels
        std::int64_t target_handle = 0;
    };
    explicit ActionFollow(Args args);
    // True while the inner approach walks.
    bool check_is_moving() const;
    std::int64_t getTargetHandle() const { return targetHandle_; }

protected:
    void _on_doing() override;
    void _on_fail() override;

private:
    class Approach;
    std::shared_ptr<Approach> approach_;
    std::int64_t targetHandle_;
};
