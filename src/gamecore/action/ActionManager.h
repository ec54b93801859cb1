// The action queue of one creature: the current action, a second action that
// may run beside it (meant for a displacement during a cast; nothing sets one
// yet), the waiting queue and the creature's decision maker (AI). The actor
// owns its manager and steps it from its frame tick; the manager keeps a
// plain back reference to its owner, which outlives it.
//
// Admission of a new queue (add_action_queue), P being the queue's highest
// priority:
// - a current action that allows actions behind it: it keeps running and the
//   queue is taken;
// - a current action of lower priority than P, or of equal priority that can
//   be broken: it is stopped and the queue is taken;
// - any other current action: the queue is refused (logged);
// - no current action: the queue is taken unless the waiting queue's
//   priority is higher than P.
// A taken queue replaces the waiting queue whole; queues are never appended.
// A refused queue is dropped without telling the caller (callers that must
// know ask canAddAction, isIdle or isMoving first).
//
// One step (tick): the current action (the front of the waiting queue when
// none) takes its step; one that failed takes the rest of its queue with it,
// one that ended lets the rest go on at the next step. With nothing to do the
// creature's idle chain runs: for the hero the quest model's idle hook, its
// AI, the joystick, then the hero's own onIdle; for any other creature its AI,
// then its onIdle. Hooks may call back into the actor and the manager: an
// action cleared by a hook (the actor's idle) is left alone for the step.
// Game thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gamecore/action/Action.h"

class AI;

class ActionManager {
public:
    explicit ActionManager(Actor& owner) : owner_(owner) {}
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // The decision maker asked while the creature is idle, or none.
    void setAI(std::shared_ptr<AI> ai) { ai_ = std::move(ai); }
    const std::shared_ptr<AI>& getAI() const { return ai_; }

    void tick(float dt);
    void add_action_queue(ActionQueue queue);
    // The admission for creatures other than the hero: a running action that
    // is not stopped keeps running and the queue waits behind it.
    void no_user_add_action_queue(ActionQueue queue);
    // The highest priority in the queue; PRIORITY_NONE for an empty one.
    static int get_action_queue_priority(const ActionQueue& queue);

    // Forgets the current and the second action (without a hook); a skill
    // action clears the owner's skill in use.
    void onActionFinish();
    // Takes the front of the waiting queue off, or none.
    ActionPtr get_next_action();
    // The front of the waiting queue, or none.
    ActionPtr getWaitingAction() const;
    void set_waiting_queue(ActionQueue queue);
    void clean_waiting_queue() { waiting_.clear(); }
    std::size_t waitingCount() const { return waiting_.size(); }

    const ActionPtr& getCurrAction() const { return current_; }
    const ActionPtr& getSecondAction() const { return second_; }
    // An existing second action is ended, then this one takes its place.
    void setCurrentSecondAction(ActionPtr action);

    // No current action and an empty waiting queue.
    bool isIdle() const { return !current_ && waiting_.empty(); }
    // The current action walks: a move, an approach (also by jump) or a
    // move-to-kill-monster.
    bool isMoving() const;
    // False only while a current action cannot be broken (priority aside).
    bool canAddAction() const { return !current_ || current_->canBreak(); }
    bool is_can_break_action() const { return canAddAction(); }
    // The current action is a skill action that can be broken.
    bool currentActionSkillCanBreak() const;

    // Empties the waiting queue, stops the current action and forgets it.
    void stopAllActions();
    // Completes a current walk (its end hook runs; the queue goes on at the
    // next step), else a second walk; with nothing running, drops a waiting
    // queue that starts with a walk or an approach.
    void stopMove();
    // A current skill action is stopped and forgotten; the second action,
    // the waiting queue and the skill in use stay.
    void resetCurAction();

    bool can_attack_target(const Actor* target) const { return true; }
    // The manager is stepped by its actor's timer and has none of its own.
    void begin_tick(float interval) {}
    void stop_tick() {}

    // Seconds the owner has been idle (0 while it acts).
    float getIdleTime() const { return idleTime_; }

    // Asks the memory for what the next tick reads, a tick or two ahead of
    // it: step 0 for this manager, step 1 (once step 0 has been asked) for
    // the current action and its counts. Changes nothing.
    void fetchAhead(int step) const {
        if (step == 0) {
            const char* self = reinterpret_cast<const char*>(this);
            __builtin_prefetch(self);
            __builtin_prefetch(self + 64);
            return;
        }
        // The action's counts before it and its first lines (a patrol's
        // walk lies among them).
        if (const auto* action = current_.get()) {
            const char* at = reinterpret_cast<const char*>(action);
            __builtin_prefetch(at - 16);
            for (int line = 0; line < 5; ++line) __builtin_prefetch(at + 48 + 64 * line);
        }
    }

private:
    // The queue as the waiting queue, its actions bound to the owner.
    void takeQueue(ActionQueue queue);
    // Stops the current action and forgets it.
    void breakCurrent();
    void runIdleChain(float dt);
    // Lets an action the manager forgot go, or, during a step of an action,
    // keeps it to the end of that step.
    void release(ActionPtr action);
    // The step of an action: while it runs, the actions the manager forgets
    // are kept, and let go once the step is over.
    class Stepping {
    public:
        explicit Stepping(ActionManager& manager);
        ~Stepping();
        Stepping(const Stepping&) = delete;
        Stepping& operator=(const Stepping&) = delete;

    private:
        ActionManager& manager_;
    };

    // What every step reads and writes lies together, in the first 30 bytes.
    Actor& owner_;
    ActionPtr current_;
    float idleTime_ = 0.0f;
    // Steps running (one, unless a step steps the manager again), and
    // whether an action was forgotten during them (kept_).
    std::uint8_t steps_ = 0;
    bool keptAny_ = false;
    ActionPtr second_;
    // The waiting queue, last action first: the front is at the back, so
    // taking the front off moves nothing. (A vector allocates nothing until a
    // creature gets a queue, which most never do.)
    std::vector<ActionPtr> waiting_;
    std::shared_ptr<AI> ai_;
    // The actions forgotten during a step.
    std::vector<ActionPtr> kept_;
};
