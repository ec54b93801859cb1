// Event listeners. A listener is made, given its callbacks, and added to the
// event dispatcher either with the scene-graph priority of a node or with a
// fixed priority (see EventDispatcher.h). The shared pointer is the handle for
// removal; the dispatcher keeps its own reference while the listener is added.
//
// Touch hit-testing is the listener's job: callbacks receive the touch with
// its location in design space (origin bottom-left, y up).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Event.h"

namespace engine {

class Node;

class EventListener {
public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Mouse, Keyboard, Custom };

    virtual ~EventListener() = default;
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    Type getType() const { return _type; }
    // The custom event name for custom listeners; empty for the others.
    const std::string& getEventName() const { return _name; }
    // A disabled listener stays added but receives nothing.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // Paused while its node is not running.
    bool isPaused() const { return _paused; }
    bool isRegistered() const { return _registered; }
    // The node of a scene-graph listener, nullptr for a fixed-priority one.
    Node* getSceneGraphNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }
    // Whether the callbacks this kind of listener needs are set.
    virtual bool isAvailable() const = 0;

protected:
    EventListener(Type type, std::string name) : _type(type), _name(std::move(name)) {}

private:
    friend class EventDispatcher;
    Type _type;
    std::string _name;
    Node* _node = nullptr;
    std::weak_ptr<Node> _weakNode;
    bool _hasWeakNode = false;
    int _fixedPriority = 0;
    bool _enabled = true;
    bool _paused = false;
    bool _registered = false;
};

using EventListenerPtr = std::shared_ptr<EventListener>;

// Touches one at a time. onTouchBegan decides whether the listener claims the
// touch (returns true); only a claimed touch brings its moved, ended and
// cancelled phases to this listener. A swallowing listener that claims a touch
// keeps every later listener from seeing any phase of it.
class EventListenerTouchOneByOne : public EventListener {
public:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne, {}) {}
    static std::shared_ptr<EventListenerTouchOneByOne> create() {
        return std::make_shared<EventListenerTouchOneByOne>();
    }

    std::function<bool(Touch*, EventTouch*)> onTouchBegan;
    // Whether the listener would claim a touch that began at the point
    // (design space), answered without touching anything: the hit query
    // (EventDispatcher::touchTakersAt) asks it where onTouchBegan would act
    // (a list selects its row as a touch begins). A widget's listener
    // answers by the widget's touch rules; unset where only onTouchBegan can
    // tell.
    std::function<bool(Vec2)> wouldClaim;
    std::function<void(Touch*, EventTouch*)> onTouchMoved;
    std::function<void(Touch*, EventTouch*)> onTouchEnded;
    std::function<void(Touch*, EventTouch*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }
    bool isAvailable() const override { return static_cast<bool>(onTouchBegan); }
    bool hasClaimed(const Touch& touch) const;

private:
    friend class EventDispatcher;
    bool _swallow = false;
    std::vector<std::uint64_t> _claimed;  // serials of the claimed touches
};

// All touches of a phase at once (those that no swallowing listener took).
class EventListenerTouchAllAtOnce : public EventListener {
public:
    EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce, {}) {}
    static std::shared_ptr<EventListenerTouchAllAtOnce> create() {
        return std::make_shared<EventListenerTouchAllAtOnce>();
    }

    std::function<void(const std::vector<Touch*>&, EventTouch*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, EventTouch*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, EventTouch*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, EventTouch*)> onTouchesCancelled;

    bool isAvailable() const override {
        return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
    }
};

class EventListenerMouse : public EventListener {
public:
    EventListenerMouse() : EventListener(Type::Mouse, {}) {}
    static std::shared_ptr<EventListenerMouse> create() { return std::make_shared<EventListenerMouse>(); }

    std::function<void(EventMouse*)> onMouseDown;
    std::function<void(EventMouse*)> onMouseUp;
    std::function<void(EventMouse*)> onMouseMove;
    std::function<void(EventMouse*)> onMouseScroll;

    bool isAvailable() const override { return onMouseDown || onMouseUp || onMouseMove || onMouseScroll; }
};

class EventListenerKeyboard : public EventListener {
public:
    EventListenerKeyboard() : EventListener(Type::Keyboard, {}) {}
    static std::shared_ptr<EventListenerKeyboard> create() { return std::make_shared<EventListenerKeyboard>(); }

    std::function<void(KeyCode, EventKeyboard*)> onKeyPressed;
    std::function<void(KeyCode, EventKeyboard*)> onKeyReleased;

    bool isAvailable() const override { return onKeyPressed || onKeyReleased; }
};

// Receives the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    EventListenerCustom(std::string name, std::function<void(EventCustom*)> fn)
        : EventListener(Type::Custom, std::move(name)), onEvent(std::move(fn)) {}
    static std::shared_ptr<EventListenerCustom> create(std::string name, std::function<void(EventCustom*)> fn) {
        return std::make_shared<EventListenerCustom>(std::move(name), std::move(fn));
    }

    std::function<void(EventCustom*)> onEvent;

    bool isAvailable() const override { return !getEventName().empty() && static_cast<bool>(onEvent); }
};

}  // namespace engine
