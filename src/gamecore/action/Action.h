// One action of a creature's action queue (a walk, a rest, a jump, a cast, a
// hit reaction, the death, a plain callback) and the callback action.
//
// Life: READY (constructed) -> DOING (ready_sucess, normally from the ready
// hook) -> END (end_action: completed) or FAIL (stop_action: stopped or
// failed). A kind may also go from READY straight to END or FAIL. END and
// FAIL are terminal: the end or fail hook runs once, and stopping or ending
// an action that has already finished does nothing, so an action that fails
// itself in the step its time runs out stays failed.
//
// The ActionManager of the creature steps its current action every frame
// (action_tick). A kind overrides the hooks _on_ready (start condition; the
// base one starts running), _on_doing (one running step), _on_fail and
// _on_end; only the operations here call them. A kind's constructor sets the
// fields that the manager reads: priority, can_break (a queue of the same
// priority may stop it), can_add_action (a new queue is taken behind it while
// it keeps running), is_need_duration and duration (it ends by itself once
// its running steps have summed up to the duration; an absent or negative
// duration is no limit) and actionName (only the kinds other code recognises
// by name).
//
// An action acts on one creature, held weakly: the manager hands its owner to
// every action it takes that was built without one (setEntity). A kind whose
// creature has gone fails.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/action/ActionConfig.h"

class Actor;

class ActionBase : public std::enable_shared_from_this<ActionBase> {
public:
    ActionBase() = default;
    virtual ~ActionBase() = default;
    ActionBase(const ActionBase&) = delete;
    ActionBase& operator=(const ActionBase&) = delete;

    // One step of dt seconds (the frame time): READY runs the ready hook and
    // starts the clock; DOING adds dt to the clock (timed actions), runs the
    // doing hook and then ends the action once the clock has reached the
    // duration; END and FAIL do nothing.
    void action_tick(float dt);
    // The same step for a caller that holds the action for its length (its
    // manager, or the action that owns it): it takes no hold of its own.
    void action_tick_held(float dt);
    // READY -> DOING (nothing in any other state).
    void ready_sucess();
    // The start condition failed: the same as stop_action.
    void ready_fail();
    // FAIL, then the fail hook (nothing once finished).
    void stop_action();
    // END, then the end hook (nothing once finished).
    void end_action();
    int get_state() const { return state_; }
    // Overwrites the state without running a hook.
    void set_state(int state) { state_ = state; }
    bool isFinished() const { return state_ == ActionConfig::ACTION_END || state_ == ActionConfig::ACTION_FAIL; }

    int getPriority() const { return priority; }
    bool canBreak() const { return can_break; }
    void setCanBreak(bool canBreak) { can_break = canBreak; }
    bool canAddAction() const { return can_add_action; }
    // Empty for the kinds that carry no name.
    const std::string& getActionName() const { return actionName; }
    bool isNeedDuration() const { return is_need_duration; }
    std::optional<float> getDuration() const { return duration; }
    // Seconds of running steps so far; none before the first step of a timed action.
    std::optional<float> getTime() const { return time_; }

    // The creature the action acts on (none once it has gone).
    std::shared_ptr<Actor> getEntity() const { return entity_.lock(); }
    bool hasEntity() const { return entitySet_; }
    void setEntity(const std::shared_ptr<Actor>& entity);

protected:
    virtual void _on_ready() { ready_sucess(); }
    virtual void _on_doing() {}
    virtual void _on_fail() {}
    virtual void _on_end() {}

    // The creature, or none after it has gone, in which case the action has
    // failed (for the ready and doing hooks of the kinds that need it).
    std::shared_ptr<Actor> liveEntity();
    // The same without taking a hold on the creature: for a hook that only
    // uses it while something else holds it (the creature's own tick does),
    // and takes a hold (getEntity) before it keeps or hands it on. Among
    // thousands of creatures each hold is a locked write to shared memory.
    Actor* liveActor();
    // The running clock starts again from 0 (a timed action that restarts).
    void restartClock() { time_ = 0.0f; }

    int priority = ActionConfig::PRIORITY_NONE;
    bool can_break = false;
    bool can_add_action = false;
    bool is_need_duration = false;
    std::optional<float> duration;

private:
    // What every step reads lies together, before the name.
    int state_ = ActionConfig::ACTION_READY;
    std::optional<float> time_;
    std::weak_ptr<Actor> entity_;
    // What entity_ points at; read only while entity_ has not expired.
    Actor* actor_ = nullptr;
    bool entitySet_ = false;

protected:
    std::string actionName;
};

using ActionPtr = std::shared_ptr<ActionBase>;
using ActionQueue = std::vector<ActionPtr>;

// A plain callback in a queue: calls back in its first step; without a wait
// it completes in its second step, with one it holds the queue for the wait.
// Stopping it after it called back does not undo the call.
class ActionCallBack : public ActionBase {
public:
    explicit ActionCallBack(std::function<void()> cb, std::optional<float> wait = std::nullopt);

protected:
    void _on_ready() override;
    void _on_doing() override;

private:
    std::function<void()> cb_;
};
