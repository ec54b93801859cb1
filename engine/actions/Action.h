// Actions (tweens) run on a node by the action manager.
//
// Timing: an action run between frames counts its time from the next frame
// step, which advances it by that step's full dt; an action run during the
// action manager's update (from another action's callback) is first advanced
// at the next update. An interval action of duration D reports done at the
// first step at which D seconds have passed (within a microsecond), and its
// last update is exactly t = 1, so end values are exact.
//
// Ownership: actions are held by std::shared_ptr. An action instance runs on
// one node at a time; clone() gives an independent copy. Actions keep a
// non-owning pointer to their target, valid while they run: the manager keeps
// the target alive during each step and drops the action when the target is
// cleaned up or destroyed.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Node;
class ActionManager;

class Action : public std::enable_shared_from_this<Action> {
public:
    static constexpr int kInvalidTag = -1;

    virtual ~Action() = default;
    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    virtual std::shared_ptr<Action> clone() const = 0;
    // The action played backwards, for the actions that have one; nullptr otherwise.
    virtual std::shared_ptr<Action> reverse() const { return nullptr; }

    virtual void startWithTarget(Node* target);
    // Called when the action has finished normally.
    virtual void stop();
    // Called when the action is dropped before finishing (stopped by tag, the
    // node cleaned up...): no further update happens; containers pass it on.
    virtual void abort();
    virtual bool isDone() const { return true; }
    // Advances the action by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t (0..1; eases may overshoot).
    virtual void update(float t) {}

    Node* getTarget() const { return _target; }
    // True while the action manager runs this action.
    bool isRunning() const { return _managedBy != nullptr; }
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = kInvalidTag;

private:
    friend class ActionManager;
    std::uint64_t _addedInUpdate = 0;
    // The target while the action manager runs this action, else nullptr.
    const Node* _managedBy = nullptr;
};

using ActionPtr = std::shared_ptr<Action>;

// An action with a known duration (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float d) { _duration = d > 0.0f ? d : 0.0f; }
    std::shared_ptr<FiniteTimeAction> cloneFinite() const;
    std::shared_ptr<FiniteTimeAction> reverseFinite() const;

protected:
    explicit FiniteTimeAction(float duration) { setDuration(duration); }
    float _duration = 0.0f;
};

using FiniteTimeActionPtr = std::shared_ptr<FiniteTimeAction>;

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    // Seconds since the start.
    double getElapsed() const { return _elapsed; }
    std::shared_ptr<ActionInterval> cloneInterval() const;

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
    double _elapsed = 0.0;
};

using ActionIntervalPtr = std::shared_ptr<ActionInterval>;

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }

protected:
    ActionInstant() : FiniteTimeAction(0.0f) {}
    bool _done = false;
};

// Times within this many seconds of a boundary count as having reached it.
inline constexpr double kActionTimeEpsilon = 1e-6;

}  // namespace engine
