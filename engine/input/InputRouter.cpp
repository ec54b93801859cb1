/*
 * Wraps raw touch, mouse and key input in short-lived event objects and sends each one through the
 * director's dispatcher before the call returns. Single-touch calls become one-element batches,
 * and the batch calls share the map of touches that are down: a began adds an entry, a move
 * updates it, an end or cancel removes it. Mouse calls send their mouse event first and may then
 * drive a touch through that same path.
 */
#include "engine/input/InputRouter.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

InputRouter::~InputRouter() = default;

// Input keeps the director at its full frame rate for a while (see Director::noteActivity).
void InputRouter::dispatch(Event& event) {
    auto& director = Director::instance();
    director.noteActivity();
    director.getEventDispatcher().dispatchEvent(event);
}

void InputRouter::touchBegan(int id, Vec2 location) {
    const TouchPoint p{id, location};
    touchesBegan({&p, 1});
}

void InputRouter::touchMoved(int id, Vec2 location) {
    const TouchPoint p{id, location};
    touchesMoved({&p, 1});
}

void InputRouter::touchEnded(int id, Vec2 location) {
    const TouchPoint p{id, location};
    touchesEnded({&p, 1});
}

void InputRouter::touchCancelled(int id, Vec2 location) {
    const TouchPoint p{id, location};
    touchesCancelled({&p, 1});
}

void InputRouter::touchesBegan(std::span<const TouchPoint> points) {
    std::vector<Touch*> touches;
    for (const TouchPoint& p : points) {
        // The entry is added inside this loop, so an id repeated within one batch is skipped as
        // well.
        if (_active.count(p.id) != 0) continue;
        // With ten touches down an eleventh is dropped, and its later moves and end find no entry
        // and are ignored too.
        if (_active.size() >= kMaxTouches) {
            logWarning("InputRouter: more than {} touches at once; touch {} ignored", kMaxTouches, p.id);
            continue;
        }
        auto touch = std::make_unique<Touch>(p.id, Touch::newSerial(), p.location);
        touches.push_back(touch.get());
        _active.emplace(p.id, std::move(touch));
    }
    if (touches.empty()) return;
    EventTouch event(EventTouch::EventCode::Began, std::move(touches));
    dispatch(event);
}

void InputRouter::touchesMoved(std::span<const TouchPoint> points) {
    std::vector<Touch*> touches;
    for (const TouchPoint& p : points) {
        auto it = _active.find(p.id);
        if (it == _active.end()) continue;
        it->second->moveTo(p.location);
        touches.push_back(it->second.get());
    }
    if (touches.empty()) return;
    EventTouch event(EventTouch::EventCode::Moved, std::move(touches));
    dispatch(event);
}

void InputRouter::endTouches(std::span<const TouchPoint> points, EventTouch::EventCode code) {
    // The event carries raw pointers, so this vector must own the ended touches until dispatch
    // returns.
    std::vector<std::unique_ptr<Touch>> ending;
    std::vector<Touch*> touches;
    for (const TouchPoint& p : points) {
        auto it = _active.find(p.id);
        if (it == _active.end()) continue;
        it->second->moveTo(p.location);
        touches.push_back(it->second.get());
        ending.push_back(std::move(it->second));
        // Erased before dispatch, so a listener already sees the reduced count and the id is free
        // for a new began.
        _active.erase(it);
    }
    if (touches.empty()) return;
    EventTouch event(code, std::move(touches));
    dispatch(event);
}

void InputRouter::touchesEnded(std::span<const TouchPoint> points) {
    endTouches(points, EventTouch::EventCode::Ended);
}

void InputRouter::touchesCancelled(std::span<const TouchPoint> points) {
    endTouches(points, EventTouch::EventCode::Cancelled);
}

void InputRouter::cancelAllTouches() {
    // The points are copied first because ending touches erases from the map being walked here.
    std::vector<TouchPoint> points;
    for (const auto& [id, touch] : _active) points.push_back({id, touch->getLocation()});
    if (!points.empty()) touchesCancelled(points);
    // Without this reset, a later release of the left button would try to end a touch already
    // cancelled.
    _leftDown = false;
}

void InputRouter::mouseDown(Vec2 location, MouseButton button) {
    _cursor = location;
    EventMouse event(EventMouse::MouseEventType::Down, location, button);
    dispatch(event);
    // Emulation is tested at the press alone. Moves and the release go by _leftDown, so switching
    // emulation off in mid-press still lets the touch end.
    if (_mouseEmulatesTouch && button == MouseButton::Left && !_leftDown) {
        _leftDown = true;
        touchBegan(kMouseTouchId, location);
    }
}

void InputRouter::mouseUp(Vec2 location, MouseButton button) {
    _cursor = location;
    EventMouse event(EventMouse::MouseEventType::Up, location, button);
    dispatch(event);
    if (button == MouseButton::Left && _leftDown) {
        _leftDown = false;
        touchEnded(kMouseTouchId, location);
    }
}

void InputRouter::mouseMove(Vec2 location) {
    _cursor = location;
    EventMouse event(EventMouse::MouseEventType::Move, location, _leftDown ? MouseButton::Left : MouseButton::None);
    dispatch(event);
    if (_leftDown) touchMoved(kMouseTouchId, location);
}

void InputRouter::mouseScroll(Vec2 location, float scrollX, float scrollY) {
    _cursor = location;
    EventMouse event(EventMouse::MouseEventType::Scroll, location, MouseButton::None, scrollX, scrollY);
    dispatch(event);
}

void InputRouter::keyPressed(KeyCode key) {
    EventKeyboard event(key, true);
    dispatch(event);
}

void InputRouter::keyReleased(KeyCode key) {
    EventKeyboard event(key, false);
    dispatch(event);
}

}  // namespace engine
