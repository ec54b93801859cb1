// Actions that happen at once: show, hide, toggle, place, call a function,
// remove the node.
#pragma once

#include <functional>
#include <memory>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

class Show : public ActionInstant {
public:
    static std::shared_ptr<Show> create() { return std::make_shared<Show>(); }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static std::shared_ptr<Hide> create() { return std::make_shared<Hide>(); }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
public:
    static std::shared_ptr<ToggleVisibility> create() { return std::make_shared<ToggleVisibility>(); }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void update(float t) override;
};

class Place : public ActionInstant {
public:
    explicit Place(Vec2 position) : _position(position) {}
    static std::shared_ptr<Place> create(Vec2 position) { return std::make_shared<Place>(position); }
    ActionPtr clone() const override;
    void update(float t) override;

private:
    Vec2 _position;
};

// Calls a function. The function is released with the action; an exception
// it throws is logged by the action manager, which drops the action.
class CallFunc : public ActionInstant {
public:
    explicit CallFunc(std::function<void()> fn) : _fn(std::move(fn)) {}
    static std::shared_ptr<CallFunc> create(std::function<void()> fn) {
        return std::make_shared<CallFunc>(std::move(fn));
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void update(float t) override;

private:
    std::function<void()> _fn;
};

// Calls a function with the target node.
class CallFuncN : public ActionInstant {
public:
    explicit CallFuncN(std::function<void(Node*)> fn) : _fn(std::move(fn)) {}
    static std::shared_ptr<CallFuncN> create(std::function<void(Node*)> fn) {
        return std::make_shared<CallFuncN>(std::move(fn));
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void update(float t) override;

private:
    std::function<void(Node*)> _fn;
};

// Removes the target from its parent (deferred release: safe inside its own action).
class RemoveSelf : public ActionInstant {
public:
    explicit RemoveSelf(bool cleanup = true) : _cleanup(cleanup) {}
    static std::shared_ptr<RemoveSelf> create(bool cleanup = true) { return std::make_shared<RemoveSelf>(cleanup); }
    ActionPtr clone() const override;
    void update(float t) override;

private:
    bool _cleanup;
};

}  // namespace engine
