// The action queue of one actor: the current action, a second action that
// runs beside it (a walk under a cast) and the waiting queue. The actor owns
// its manager and advances it from its frame tick; the manager keeps a plain
// back reference to its owner, which outlives it.
//
// Queue rules (add_action_queue), with the queue's priority and
// breakability taken from its first action:
// - nothing runs: the queue becomes the waiting queue and starts at the next
//   tick;
// - the current action cannot be broken: the queue waits behind it (it
//   replaces a waiting queue of no higher priority; a shake lets later hits
//   and deaths play after it this way);
// - the current action can be broken and the queue's priority is not lower:
//   the current action is stopped and the queue replaces the waiting one;
// - otherwise the queue waits, as above.
// Game thread only.
#pragma once

#include <cstddef>
#include <vector>

#include "gamecore/action/Action.h"

class ActionManager {
public:
    explicit ActionManager(Actor& owner) : owner_(owner) {}
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Advances the second and the current action; starts the next waiting
    // action when none runs; when idle, asks the owner's AI and then its
    // onIdle.
    void tick(float dt);
    void add_action_queue(ActionQueue queue);
    void clean_waiting_queue() { waiting_.clear(); }
    const ActionPtr& getCurrAction() const { return current_; }
    const ActionPtr& getSecondAction() const { return second_; }
    // Ends the running second action first, then starts this one.
    void setCurrentSecondAction(ActionPtr action);
    // The current action is a skill action whose breakable flag is set.
    bool currentActionSkillCanBreak() const;
    // No current action and an empty waiting queue.
    bool isIdle() const { return !current_ && waiting_.empty(); }
    // False only while a current action cannot be broken.
    bool canAddAction() const { return !current_ || current_->canBreak(); }
    // Empties the waiting queue, stops the second and the current action.
    void stopAllActions();
    // Drops the current and the second action; a finished skill action
    // clears the owner's skill in use.
    void onActionFinish();
    // Ends a current move-family action, else a second walk, else drops a
    // waiting queue that starts with a walk (only when nothing runs).
    void stopMove();
    bool isMoving() const { return current_ && current_->isMoveFamily(); }
    // A current skill action is stopped and forgotten; the skill in use stays.
    void resetCurAction();
    std::size_t waitingCount() const { return waiting_.size(); }

private:
    void startNext();

    Actor& owner_;
    ActionPtr current_;
    ActionPtr second_;
    // The waiting queue, last action first: the next action to start is at
    // the back. (A vector allocates nothing until an actor gets a queue,
    // which most never do.)
    std::vector<ActionPtr> waiting_;
};
