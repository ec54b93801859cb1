// Listening to and dispatching the client's named custom events (the names
// are in CustomEvent.h) over the engine's global event dispatcher.
//
// - listenEvent never looks for an earlier registration: the same function
//   listened twice runs twice per event. Listeners of one name run in the
//   order they were added (all share the fixed priority 1).
// - dispatchEvent is synchronous: every listener runs inside the call. A
//   listener added during a dispatch does not receive that event; one that
//   dispatches another event runs that dispatch to its end first.
// - A listener is owned by the handle listenEvent returns: it stays while
//   the handle lives and is removed when the handle is dropped or reset, so
//   a listener whose function captures a window or a model goes with it
//   (hold the handle in a member of what the function captures).
//   removeAllEventListeners removes every listener all the same.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class EventCustom;
class EventListenerCustom;
}  // namespace engine

// The owner of one custom-event listener: move-only; dropping or resetting
// it removes the listener from the dispatcher it was added to (nothing when
// that dispatcher or the listener has gone already).
class EventListenerHandle {
public:
    EventListenerHandle() = default;
    explicit EventListenerHandle(const std::shared_ptr<engine::EventListenerCustom>& listener);
    ~EventListenerHandle() { reset(); }
    EventListenerHandle(EventListenerHandle&& other) noexcept;
    EventListenerHandle& operator=(EventListenerHandle&& other) noexcept;
    EventListenerHandle(const EventListenerHandle&) = delete;
    EventListenerHandle& operator=(const EventListenerHandle&) = delete;

    // Removes the listener now; the handle is empty afterwards.
    void reset();
    // The listener is still registered (not removed by the handle, by
    // removeAllEventListeners or by a reset of the director).
    bool isListening() const;
    explicit operator bool() const { return isListening(); }

private:
    std::weak_ptr<engine::EventListenerCustom> listener_;
};

class CustomEventHelper {
public:
    CustomEventHelper() = delete;

    using Listener = std::function<void(engine::EventCustom* event)>;

    // Adds a listener for the name with the fixed priority 1; it lives as
    // long as the returned handle. An empty name or function is logged and
    // gives an empty handle.
    [[nodiscard]] static EventListenerHandle listenEvent(std::string_view name, Listener fn);
    // Dispatches the event with the data as its user data; returns when every
    // listener has run. No listener: nothing happens.
    static void dispatchEvent(std::string_view name, std::any data = {});
    // Removes every listener of the global dispatcher, touch, keyboard and
    // mouse listeners included.
    static void removeAllEventListeners();
};
