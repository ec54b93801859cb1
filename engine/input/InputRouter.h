// Turns raw input from a backend into engine events: keeps the touches that
// are down, and dispatches touch, mouse and keyboard events through the
// director's event dispatcher at once.
//
// Every location given here is in design space (origin bottom-left, y up);
// backends convert window pixels with Director::convertFrameToDesign first.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "engine/base/Types.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputRouter {
public:
    struct TouchPoint {
        int id = 0;
        Vec2 location;
    };

    // Touch id used when the left mouse button stands in for a finger.
    static constexpr int kMouseTouchId = 1000;
    // Touches down at the same time beyond this are ignored.
    static constexpr std::size_t kMaxTouches = 10;

    InputRouter() = default;
    ~InputRouter();
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    // A began for an id that is already down, or a moved/ended for an id that
    // is not, is ignored.
    void touchesBegan(std::span<const TouchPoint> points);
    void touchesMoved(std::span<const TouchPoint> points);
    void touchesEnded(std::span<const TouchPoint> points);
    void touchesCancelled(std::span<const TouchPoint> points);
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);
    // Cancels every touch that is down (the window lost focus, the app went to the background).
    void cancelAllTouches();
    std::size_t activeTouchCount() const { return _active.size(); }

    // Mouse events; with touch emulation on (the default, as desktop engines
    // do), the left button also drives touch kMouseTouchId.
    void mouseDown(Vec2 location, MouseButton button);
    void mouseUp(Vec2 location, MouseButton button);
    void mouseMove(Vec2 location);
    void mouseScroll(Vec2 location, float scrollX, float scrollY);
    void setMouseEmulatesTouch(bool emulate) { _mouseEmulatesTouch = emulate; }
    bool isMouseEmulatingTouch() const { return _mouseEmulatesTouch; }
    Vec2 getCursorLocation() const { return _cursor; }

    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

private:
    void dispatch(Event& event);
    void endTouches(std::span<const TouchPoint> points, EventTouch::EventCode code);

    std::map<int, std::unique_ptr<Touch>> _active;
    bool _mouseEmulatesTouch = true;
    bool _leftDown = false;
    Vec2 _cursor;
};

}  // namespace engine
