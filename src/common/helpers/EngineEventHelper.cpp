/*
 * Checks the caller's function and target, wraps the function in the form the engine expects and
 * installs it, either as a listener on the global dispatcher or as a callback on a sprite,
 * timeline or widget. A missing function or target is logged and registers nothing; functions that
 * return a listener then return nullptr. A returned listener can be handed to removeEventListener
 * later. In the other direction, eventCustomUserDataAsTable turns the data carried by a custom
 * event into a table of texts.
 */
#include "common/helpers/EngineEventHelper.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "common/Log.h"
#include "engine/animation/XAnimateSprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "native/json/JsonFull.h"

namespace {

constexpr int kFixedPriority = 1;

// Fetched anew for each use and not stored, so after a reset of the director no reference to the
// earlier dispatcher is left behind here.
engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().getEventDispatcher();
}

// The engine has no counterpart for eApplicationResetBegin among these cases, so handlers never
// receive that value through listenAppEvents. The return after the switch gives a value outside
// the named cases a defined result.
AppDelegateEvents toAppDelegate(engine::AppEvent e) {
    switch (e) {
        case engine::AppEvent::Background:
            return AppDelegateEvents::eApplicationDidEnterBackground;
        case engine::AppEvent::Foreground:
            return AppDelegateEvents::eApplicationWillEnterForeground;
        case engine::AppEvent::Exit:
            return AppDelegateEvents::eApplicationExitEnd;
    }
    return AppDelegateEvents::eApplicationExitEnd;
}

// For example {"id":7,"name":"a","on":true,"x":null} gives id "7", name "a" and on "true", with no
// entry for x. Valid JSON whose top level is an array or a single value is refused like malformed
// text, because only an object has keys.
engineEventHelper::UserDataTable tableFromJsonText(const std::string& text) {
    engineEventHelper::UserDataTable table;
    std::string error;
    auto parsed = native::parseJson(text, &error);
    if (!parsed || !parsed->is_object()) {
        Log::logError("eventCustomUserDataAsTable: the user data is not a JSON object", error);
        return table;
    }
    for (const auto& [key, value] : parsed->items()) {
        if (value.is_null()) continue;
        // A string is taken as its bare value, since dumping it would put JSON quotes around it: a
        // would become "a" with the quotes as part of the text.
        table.emplace(key, value.is_string() ? value.get<std::string>() : native::dumpJson(value));
    }
    return table;
}

}  // namespace

namespace engineEventHelper {

void listenAppEvents(AppEventHandler fn) {
    if (!fn) {
        Log::logError("engineEventHelper.listenAppEvents: no function");
        return;
    }
    // The three listeners share one function object, so state held inside the function is common
    // to all application events and is not split into three copies.
    auto shared = std::make_shared<AppEventHandler>(std::move(fn));
    for (engine::AppEvent e : {engine::AppEvent::Background, engine::AppEvent::Foreground, engine::AppEvent::Exit}) {
        // The listeners are not returned to the caller, and a second call adds three more beside
        // the first. CustomEventHelper::removeAllEventListeners takes them away too, after which
        // listenAppEvents must be called again. The handler's code is always 0 and its message
        // empty.
        dispatcher().addCustomEventListener(
            std::string(engine::appEventName(e)),
            [shared, e](engine::EventCustom*) { (*shared)(toAppDelegate(e), 0, std::string()); }, kFixedPriority);
    }
}

void listenFrameEvent(engine::XAnimateSprite* sprite, FrameEventHandler fn) {
    if (sprite == nullptr || !fn) {
        Log::logError("engineEventHelper.listenFrameEvent: a sprite and a function are needed");
        return;
    }
    // The engine's enum is written with its namespace because engineEventHelper has its own
    // AnimateEvent, a struct of int constants. The handler gets the kind as an int to compare with
    // those.
    sprite->setFrameEventListener(
        [f = std::move(fn)](engine::AnimateEvent kind, const engine::AnimateFrameEvent& event) {
            f(static_cast<int>(kind), event);
        });
}

void setLastFrameCallFunc(const engine::TimelinePtr& timeline, std::function<void()> fn) {
    // An empty function is refused, so this call cannot be used to clear a callback set earlier;
    // the same holds for setFrameEventCallFunc.
    if (!timeline || !fn) {
        Log::logError("engineEventHelper.setLastFrameCallFunc: a timeline and a function are needed");
        return;
    }
    timeline->setLastFrameCallFunc(std::move(fn));
}

void setFrameEventCallFunc(const engine::TimelinePtr& timeline, std::function<void(const engine::EventFrame&)> fn) {
    if (!timeline || !fn) {
        Log::logError("engineEventHelper.setFrameEventCallFunc: a timeline and a function are needed");
        return;
    }
    timeline->setFrameEventCallFunc(std::move(fn));
}

void registerWidgetLisnter(engine::Widget* widget, WidgetTouchHandler fn, int type) {
    if (widget == nullptr || !fn) {
        Log::logError("engineEventHelper.registerWidgetLisnter: a widget and a function are needed");
        return;
    }
    widget->setTouchEnabled(true);
    // The engine calls this for every touch type of the widget, and the comparison lets only the
    // requested one through. Registering for a second type therefore replaces the first handler
    // and does not add to it.
    widget->addTouchEventListener([f = std::move(fn), type](engine::Widget* sender, engine::Widget::TouchEventType t) {
        if (static_cast<int>(t) == type) f(sender, type);
    });
}

void registerScriptHandler(engine::Node* node, TouchHandler fn, int eventType, bool swallow) {
    if (node == nullptr || !fn) {
        Log::logError("engineEventHelper.registerScriptHandler: a node and a function are needed");
        return;
    }
    auto listener = engine::EventListenerTouchOneByOne::create();
    // Claims every touch, so that a handler of a later phase alone receives it.
    listener->onTouchBegan = [](engine::Touch*, engine::EventTouch*) { return true; };
    // The began wrapper and the wrapper for the other phases have different result types but call
    // the same function object. The latter drops the handler's result.
    auto shared = std::make_shared<TouchHandler>(std::move(fn));
    auto phase = [shared](engine::Touch* t, engine::EventTouch* e) { (*shared)(t, e); };
    switch (eventType) {
        case EventType::EVENT_TOUCH_BEGAN:
            listener->onTouchBegan = [shared](engine::Touch* t, engine::EventTouch* e) {
                // A handler that returns an empty optional yields false here, so the touch is not
                // claimed.
                return (*shared)(t, e).value_or(false);
            };
            break;
        case EventType::EVENT_TOUCH_MOVED:
            listener->onTouchMoved = phase;
            break;
        case EventType::EVENT_TOUCH_ENDED:
            listener->onTouchEnded = phase;
            break;
        case EventType::EVENT_TOUCH_CANCELLED:
            listener->onTouchCancelled = phase;
            break;
        default:
            Log::logError("engineEventHelper.registerScriptHandler: unknown touch phase", eventType);
            // Leaves before the listener reaches the dispatcher, so the prepared listener is
            // simply released.
            return;
    }
    listener->setSwallowTouches(swallow);
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
}

std::shared_ptr<engine::EventListenerCustom> listenCustomEvent(std::string_view name, CustomHandler fn,
                                                               engine::Node* node) {
    if (name.empty() || !fn) {
        Log::logError("engineEventHelper.listenCustomEvent: an event name and a function are needed");
        return nullptr;
    }
    auto listener = engine::EventListenerCustom::create(std::string(name), std::move(fn));
    // The node decides how long the listener lasts: without one, the caller should keep the
    // returned pointer, which is what removeEventListener needs to end it.
    if (node != nullptr) {
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    } else {
        dispatcher().addEventListenerWithFixedPriority(listener, kFixedPriority);
    }
    return listener;
}

std::shared_ptr<engine::EventListenerMouse> listenMouseEvent(engine::EventMouse::MouseEventType kind, MouseHandler fn) {
    if (!fn) {
        Log::logError("engineEventHelper.listenMouseEvent: no function");
        return nullptr;
    }
    auto listener = engine::EventListenerMouse::create();
    // One callback is set per listener, so following both presses and releases takes two calls and
    // gives two listeners to remove.
    switch (kind) {
        case engine::EventMouse::MouseEventType::Down:
            listener->onMouseDown = std::move(fn);
            break;
        case engine::EventMouse::MouseEventType::Up:
            listener->onMouseUp = std::move(fn);
            break;
        case engine::EventMouse::MouseEventType::Move:
            listener->onMouseMove = std::move(fn);
            break;
        case engine::EventMouse::MouseEventType::Scroll:
            listener->onMouseScroll = std::move(fn);
            break;
    }
    dispatcher().addEventListenerWithFixedPriority(listener, kFixedPriority);
    return listener;
}

std::shared_ptr<engine::EventListenerKeyboard> listenKeyboardEvent(KeyEvent kind, KeyHandler fn) {
    if (!fn) {
        Log::logError("engineEventHelper.listenKeyboardEvent: no function");
        return nullptr;
    }
    auto listener = engine::EventListenerKeyboard::create();
    if (kind == KeyEvent::Pressed) {
        listener->onKeyPressed = std::move(fn);
    } else {
        listener->onKeyReleased = std::move(fn);
    }
    dispatcher().addEventListenerWithFixedPriority(listener, kFixedPriority);
    return listener;
}

void removeEventListener(const engine::EventListenerPtr& listener) {
    if (listener) dispatcher().removeEventListener(listener);
}

std::shared_ptr<engine::EventListenerTouchAllAtOnce> listenTouchAllAtOnceEvent(engine::Node* layer, TouchesPhase began,
                                                                               TouchesPhase moved, TouchesPhase ended) {
    // Only began is required; moved and ended may be empty and are then not assigned, which leaves
    // the listener's own fields as create made them.
    if (layer == nullptr || !began) {
        Log::logError("engineEventHelper.listenTouchAllAtOnceEvent: a layer and a began function are needed");
        return nullptr;
    }
    auto listener = engine::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = std::move(began);
    if (moved) listener->onTouchesMoved = std::move(moved);
    if (ended) listener->onTouchesEnded = std::move(ended);
    dispatcher().addEventListenerWithSceneGraphPriority(listener, layer);
    return listener;
}

std::shared_ptr<engine::EventListenerTouchOneByOne> listenTouchOneByOneEvent(engine::Node* layer, TouchBegan began,
                                                                             TouchPhase moved, TouchPhase ended) {
    if (layer == nullptr || !began) {
        Log::logError("engineEventHelper.listenTouchOneByOneEvent: a layer and a began function are needed");
        return nullptr;
    }
    auto listener = engine::EventListenerTouchOneByOne::create();
    // Unlike registerScriptHandler, no claiming step is put in for the caller: began itself must
    // return true for a touch whose moved and ended phases are wanted.
    listener->onTouchBegan = std::move(began);
    if (moved) listener->onTouchMoved = std::move(moved);
    if (ended) listener->onTouchEnded = std::move(ended);
    dispatcher().addEventListenerWithSceneGraphPriority(listener, layer);
    return listener;
}

UserDataTable eventCustomUserDataAsTable(const engine::EventCustom* event) {
    if (event == nullptr) return {};
    // The ready table is tried first, then the JSON text. The caller gets a copy, which it may
    // change or keep after the event is gone.
    if (const auto* table = event->getUserDataAs<UserDataTable>()) return *table;
    if (const auto* text = event->getUserDataAs<std::string>()) return tableFromJsonText(*text);
    // Tested only after both known forms have failed, to tell an event sent without data, which is
    // normal and quietly gives an empty table, from data of another type, which is logged.
    if (!event->getUserData().has_value()) return {};
    Log::logError("eventCustomUserDataAsTable: user data of an unknown form in", event->getEventName());
    return {};
}

}  // namespace engineEventHelper
