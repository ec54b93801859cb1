// Connects functions to the engine's event dispatcher: application events,
// frame events of frame-animated sprites, timeline callbacks, touches on
// nodes and widgets, custom events of the engine, the mouse and the keyboard,
// and reads the user data of a native custom event as a table.
//
// Priorities: listeners bound to a node use the node's scene-graph priority
// and end with the node (when it is cleaned up or destroyed); the others use
// the fixed priority 1 on the global dispatcher and stay until
// removeEventListener. Listeners with a scene-graph priority receive an event
// in the order their nodes are drawn, topmost first; those with the fixed
// priority 1 after all of them.
//
// Action-node events come with the native action node.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/input/Event.h"
#include "engine/input/EventListener.h"
#include "engine/layout/Timeline.h"

namespace engine {
class Node;
class Widget;
class XAnimateSprite;
struct AnimateFrameEvent;
}  // namespace engine

// The application events of the native layer.
enum class AppDelegateEvents {
    eApplicationDidEnterBackground = 0,
    eApplicationWillEnterForeground = 1,
    eApplicationResetBegin = 2,
    eApplicationExitEnd = 3,
};

namespace engineEventHelper {

// The phases of a one-by-one touch listener, equal to the engine's codes.
struct EventType {
    static constexpr int EVENT_TOUCH_BEGAN = static_cast<int>(engine::EventTouch::EventCode::Began);
    static constexpr int EVENT_TOUCH_MOVED = static_cast<int>(engine::EventTouch::EventCode::Moved);
    static constexpr int EVENT_TOUCH_ENDED = static_cast<int>(engine::EventTouch::EventCode::Ended);
    static constexpr int EVENT_TOUCH_CANCELLED = static_cast<int>(engine::EventTouch::EventCode::Cancelled);
};

// The kinds of event a frame-animated sprite reports.
struct AnimateEvent {
    static constexpr int eFrameStart = 0;
    static constexpr int eFrameEvent = 1;
    static constexpr int eFrameEnd = 2;
};

enum class KeyEvent { Pressed, Released };

using AppEventHandler = std::function<void(AppDelegateEvents event, int code, const std::string& message)>;
// A touch handler's result: true claims the touch, false or nothing does not
// (only the began phase reads it).
using TouchHandler = std::function<std::optional<bool>(engine::Touch* touch, engine::EventTouch* event)>;
using TouchBegan = std::function<bool(engine::Touch*, engine::EventTouch*)>;
using TouchPhase = std::function<void(engine::Touch*, engine::EventTouch*)>;
using TouchesPhase = std::function<void(const std::vector<engine::Touch*>&, engine::EventTouch*)>;
using CustomHandler = std::function<void(engine::EventCustom*)>;
using MouseHandler = std::function<void(engine::EventMouse*)>;
using KeyHandler = std::function<void(engine::KeyCode, engine::EventKeyboard*)>;
// The user data of a native custom event as a table with text keys and values.
using UserDataTable = std::map<std::string, std::string>;

// Calls fn for every application event (entering the background, coming back
// to the foreground, the end of exit) for the life of the application.
void listenAppEvents(AppEventHandler fn);

// The frame events of a frame-animated sprite: fn(kind, event) with kind an
// AnimateEvent value (start 0, event frame 1, end 2). A later registration
// replaces the earlier one; the listener ends with the sprite.
using FrameEventHandler = std::function<void(int kind, const engine::AnimateFrameEvent& event)>;
void listenFrameEvent(engine::XAnimateSprite* sprite, FrameEventHandler fn);

// fn() when the layout timeline reaches its last frame (replaces an earlier one).
void setLastFrameCallFunc(const engine::TimelinePtr& timeline, std::function<void()> fn);
// fn(frame) at each event frame of the timeline; frame.getEvent() is the
// event's name (replaces an earlier one).
void setFrameEventCallFunc(const engine::TimelinePtr& timeline, std::function<void(const engine::EventFrame&)> fn);

// Switches touch on for the widget and makes fn(sender, type) its touch
// callback, called only for events of the requested type (callers pass
// CCEVENT_TOUCHENDED). A widget has one touch callback: a later
// registration, by this or by window code, replaces it. The callback ends
// with the widget.
using WidgetTouchHandler = std::function<void(engine::Widget* sender, int type)>;
void registerWidgetLisnter(engine::Widget* widget, WidgetTouchHandler fn, int type);

// A one-by-one touch listener on the node's scene-graph priority:
// - its began step claims every touch, so a handler for a later phase alone
//   receives that phase;
// - fn is installed for `eventType` (an EventType value) and gets (touch,
//   event); for the began phase it replaces the claiming step and its result
//   decides the claim (a fn that returns nothing does not claim);
// - with `swallow` a claimed touch is kept from the listeners below.
// Several phases on one node take several registrations. A missing node or an
// unknown phase is logged and registers nothing.
void registerScriptHandler(engine::Node* node, TouchHandler fn, int eventType, bool swallow = false);
// The same for a handler that returns nothing (it never claims in the began phase).
template <typename F>
requires std::is_void_v<std::invoke_result_t<F&, engine::Touch*, engine::EventTouch*>>
void registerScriptHandler(engine::Node* node, F fn, int eventType, bool swallow = false) {
    registerScriptHandler(
        node, TouchHandler([f = std::move(fn)](engine::Touch* t, engine::EventTouch* e) mutable -> std::optional<bool> {
            f(t, e);
            return std::nullopt;
        }),
        eventType, swallow);
}

// A custom listener for `name`: with a node on the node's scene-graph priority
// (it ends with the node), without one on the global dispatcher with the fixed
// priority 1 (until removed). Returns the listener.
std::shared_ptr<engine::EventListenerCustom> listenCustomEvent(std::string_view name, CustomHandler fn,
                                                               engine::Node* node = nullptr);

// A mouse listener calling fn for one kind (down, up, move, scroll); fixed
// priority 1. The event carries the cursor position.
std::shared_ptr<engine::EventListenerMouse> listenMouseEvent(engine::EventMouse::MouseEventType kind, MouseHandler fn);

// A keyboard listener calling fn(keyCode, event) for presses or releases; fixed priority 1.
std::shared_ptr<engine::EventListenerKeyboard> listenKeyboardEvent(KeyEvent kind, KeyHandler fn);

// Removes a listener from the global dispatcher; nullptr is ignored.
void removeEventListener(const engine::EventListenerPtr& listener);

// A multi-touch listener on the layer's scene-graph priority: began for the
// touches-began phase, moved and ended when given.
std::shared_ptr<engine::EventListenerTouchAllAtOnce> listenTouchAllAtOnceEvent(engine::Node* layer, TouchesPhase began,
                                                                               TouchesPhase moved = {},
                                                                               TouchesPhase ended = {});

// A one-by-one touch listener on the layer's scene-graph priority; began's
// result decides the claim; moved and ended are installed only when given.
std::shared_ptr<engine::EventListenerTouchOneByOne> listenTouchOneByOneEvent(engine::Node* layer, TouchBegan began,
                                                                             TouchPhase moved = {},
                                                                             TouchPhase ended = {});

// The event's user data as a table. The native bridges deliver either a
// UserDataTable or a JSON object text (numbers and flags become their text,
// nested values their JSON text, null members are left out). Anything else,
// or malformed text, is logged and gives an empty table.
UserDataTable eventCustomUserDataAsTable(const engine::EventCustom* event);

}  // namespace engineEventHelper
