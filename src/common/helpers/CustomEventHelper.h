// Listening to and dispatching the client's named custom events (the names
// are in CustomEvent.h) over the engine's global event dispatcher.
//
// - listenEvent never looks for an earlier registration: the same function
//   listened twice runs twice per event. Listeners of one name run in the
//   order they were added (all share the fixed priority 1).
// - dispatchEvent is synchronous: every listener runs inside the call. A
//   listener added during a dispatch does not receive that event; one that
//   dispatches another event runs that dispatch to its end first.
// - Listeners stay until removed through the returned handle (the engine
//   dispatcher's removeEventListener) or removeAllEventListeners.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class EventCustom;
class EventListenerCustom;
}  // namespace engine

class CustomEventHelper {
public:
    CustomEventHelper() = delete;

    using Listener = std::function<void(engine::EventCustom* event)>;

    // Adds a listener for the name with the fixed priority 1; returns it (the
    // handle that removes it). An empty name or function is logged and
    // gives nothing.
    static std::shared_ptr<engine::EventListenerCustom> listenEvent(std::string_view name, Listener fn);
    // Dispatches the event with the data as its user data; returns when every
    // listener has run. No listener: nothing happens.
    static void dispatchEvent(std::string_view name, std::any data = {});
    // Removes every listener of the global dispatcher, touch, keyboard and
    // mouse listeners included.
    static void removeAllEventListeners();
};
