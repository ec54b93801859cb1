// Events delivered by the event dispatcher: touches, mouse, keyboard, custom
// (named, with user data) and the application's life-cycle events.
//
// Coordinates: every location is in design space, origin bottom-left, y up
// (the space of the scene root), as the common 2D engines have it.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Types.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Node;

class Event {
public:
    enum class Type { Touch, Mouse, Keyboard, Custom };

    explicit Event(Type type) : _type(type) {}
    virtual ~Event() = default;

    Type getType() const { return _type; }
    // Listeners after the current one receive nothing of this event.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    // The node of the scene-graph listener being called; nullptr for fixed-priority listeners.
    Node* getCurrentTarget() const { return _currentTarget; }

private:
    friend class EventDispatcher;
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

// One finger (or the mouse standing in for one) from touch-down to touch-up.
class Touch {
public:
    Touch(int id, std::uint64_t serial, Vec2 location)
        : _id(id), _serial(serial), _location(location), _previous(location), _start(location) {}

    // The backend's id; reused by later touches.
    int getId() const { return _id; }
    // Unique for the whole run: every maker of touches takes its serials
    // from newSerial.
    std::uint64_t getSerial() const { return _serial; }
    static std::uint64_t newSerial();
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }

    void moveTo(Vec2 location) {
        _previous = _location;
        _location = location;
    }

private:
    int _id;
    std::uint64_t _serial;
    Vec2 _location;
    Vec2 _previous;
    Vec2 _start;
};

class EventTouch : public Event {
public:
    // The phases; their values are the engine's touch event codes.
    enum class EventCode { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

    EventTouch(EventCode code, std::vector<Touch*> touches)
        : Event(Type::Touch), _code(code), _touches(std::move(touches)) {}

    EventCode getEventCode() const { return _code; }
    const std::vector<Touch*>& getTouches() const { return _touches; }

private:
    EventCode _code;
    std::vector<Touch*> _touches;
};

enum class MouseButton { None = -1, Left = 0, Right = 1, Middle = 2 };

class EventMouse : public Event {
public:
    enum class MouseEventType { Down, Up, Move, Scroll };

    EventMouse(MouseEventType type, Vec2 location, MouseButton button = MouseButton::None, float scrollX = 0,
               float scrollY = 0)
        : Event(Type::Mouse),
          _mouseType(type),
          _location(location),
          _button(button),
          _scrollX(scrollX),
          _scrollY(scrollY) {}

    MouseEventType getMouseEventType() const { return _mouseType; }
    Vec2 getLocation() const { return _location; }
    float getCursorX() const { return _location.x; }
    float getCursorY() const { return _location.y; }
    MouseButton getMouseButton() const { return _button; }
    // Scroll amounts in wheel steps; positive y scrolls up (away from the user).
    float getScrollX() const { return _scrollX; }
    float getScrollY() const { return _scrollY; }

private:
    MouseEventType _mouseType;
    Vec2 _location;
    MouseButton _button;
    float _scrollX;
    float _scrollY;
};

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), _key(key), _pressed(pressed) {}
    KeyCode getKeyCode() const { return _key; }
    bool isPressed() const { return _pressed; }

private:
    KeyCode _key;
    bool _pressed;
};

class EventCustom : public Event {
public:
    explicit EventCustom(std::string name, std::any userData = {})
        : Event(Type::Custom), _name(std::move(name)), _userData(std::move(userData)) {}

    const std::string& getEventName() const { return _name; }
    const std::any& getUserData() const { return _userData; }
    // The user data as T, or nullptr when it holds something else (or nothing).
    template <typename T>
    const T* getUserDataAs() const {
        return std::any_cast<T>(&_userData);
    }

private:
    std::string _name;
    std::any _userData;
};

// The application's life-cycle events, delivered as custom events with these
// names; the user data holds the AppEvent value.
enum class AppEvent { Background, Foreground, Exit };

inline constexpr std::string_view kEventAppBackground = "engine_app_background";
inline constexpr std::string_view kEventAppForeground = "engine_app_foreground";
inline constexpr std::string_view kEventAppExit = "engine_app_exit";

constexpr std::string_view appEventName(AppEvent e) {
    switch (e) {
        case AppEvent::Background:
            return kEventAppBackground;
        case AppEvent::Foreground:
            return kEventAppForeground;
        case AppEvent::Exit:
            return kEventAppExit;
    }
    return kEventAppExit;
}

}  // namespace engine
