// One action of an actor's action queue: a walk, a jump, a skill cast, a hit
// reaction, the death. The actor's ActionManager starts it, advances it every
// frame and drops it when it has ended.
//
// Life: start (once) -> updates -> end. An action ends by finishing, by
// failing, or by stop_action from outside; in every case onEnd runs once.
// Actions hold their actor weakly: an actor that has gone ends the action as
// failed at its next update.
//
// Priorities: 0 walks, 1 casts, 2 hit reactions, 3 the death. A queue takes
// the priority and breakability of its first action (ActionManager).
// Game thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Actor;

class Action : public std::enable_shared_from_this<Action> {
public:
    static constexpr int PRIORITY_MOVE = 0;
    static constexpr int PRIORITY_SKILL = 1;
    static constexpr int PRIORITY_HURT = 2;
    static constexpr int PRIORITY_DEAD = 3;

    Action(std::string name, int priority, bool canBreak);
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    const std::string& actionName() const { return name_; }
    int getPriority() const { return priority_; }
    // Whether a queue of at least this priority may replace the running action.
    bool canBreak() const { return canBreak_; }
    void setCanBreak(bool canBreak) { canBreak_ = canBreak; }

    // Walk, approach and the other moves that stopMove ends.
    virtual bool isMoveFamily() const { return false; }
    // A plain walk (the second action and the waiting queue may hold one).
    virtual bool isWalk() const { return false; }
    virtual bool isSkill() const { return false; }

    // Starts the action on the actor (once; a second call does nothing).
    void start(const std::shared_ptr<Actor>& owner);
    // Advances a started, running action by dt seconds.
    void update(float dt);
    // Ends a running action at once (as stopped, not failed).
    void stop_action();

    bool isStarted() const { return started_; }
    bool isFinished() const { return ended_; }
    bool isFailed() const { return failed_; }
    // Seconds since the start.
    float elapsed() const { return elapsed_; }

protected:
    virtual void onStart(Actor& actor) {}
    virtual void onUpdate(Actor& actor, float dt) {}
    // Runs once when the action ends, however it ends (without an actor
    // that has gone).
    virtual void onEnd(Actor& actor) {}

    // Ends the action from inside (a normal end / a failure).
    void finish();
    void fail();
    std::shared_ptr<Actor> owner() const { return owner_.lock(); }

private:
    void end(bool failed);

    std::string name_;
    int priority_;
    bool canBreak_;
    bool started_ = false;
    bool ended_ = false;
    bool failed_ = false;
    float elapsed_ = 0.0f;
    std::weak_ptr<Actor> owner_;
};

using ActionPtr = std::shared_ptr<Action>;
using ActionQueue = std::vector<ActionPtr>;

// An action that ends by itself after a fixed time.
class TimedAction : public Action {
public:
    TimedAction(std::string name, int priority, bool canBreak, float duration)
        : Action(std::move(name), priority, canBreak), duration_(duration) {}
    float getDuration() const { return duration_; }

protected:
    void onUpdate(Actor& actor, float dt) override;
    void setDuration(float duration) { duration_ = duration; }

private:
    float duration_;
};
