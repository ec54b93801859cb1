/*
 * Ties the named listeners of the global dispatcher to move-only handles. listenEvent registers a
 * function and wraps the resulting listener in a handle that keeps only a weak reference, so the
 * handle can end the registration but does not keep the listener alive. Destroying, resetting or
 * overwriting the handle all go through reset, which asks the current director's dispatcher to
 * remove the listener.
 */
#include "common/helpers/CustomEventHelper.h"

#include <string>
#include <utility>

#include "common/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"

namespace {
constexpr int kListenPriority = 1;
}

EventListenerHandle::EventListenerHandle(const std::shared_ptr<engine::EventListenerCustom>& listener)
    : listener_(listener) {}

EventListenerHandle::EventListenerHandle(EventListenerHandle&& other) noexcept
    : listener_(std::exchange(other.listener_, {})) {}

EventListenerHandle& EventListenerHandle::operator=(EventListenerHandle&& other) noexcept {
    if (this != &other) {
        // In `h = listenEvent(...)` the right side runs first, so the new listener is already
        // registered when the old one is removed here.
        reset();
        listener_ = std::exchange(other.listener_, {});
    }
    return *this;
}

void EventListenerHandle::reset() {
    // The member is emptied before the removal, so a repeated reset finds nothing to do, while the
    // local shared pointer keeps the listener alive until removeEventListener has returned.
    const auto listener = std::exchange(listener_, {}).lock();
    // The dispatcher that holds a live listener is the current director's:
    // one of a director that was reset took its listeners with it.
    if (!listener || !listener->isRegistered()) return;
    if (engine::Director* director = engine::Director::current()) {
        director->getEventDispatcher().removeEventListener(listener.get());
    }
}

bool EventListenerHandle::isListening() const {
    const auto listener = listener_.lock();
    return listener && listener->isRegistered();
}

EventListenerHandle CustomEventHelper::listenEvent(std::string_view name, Listener fn) {
    if (name.empty() || !fn) {
        Log::logError("CustomEventHelper.listenEvent: an event name and a function are needed");
        return {};
    }
    return EventListenerHandle(engine::Director::instance().getEventDispatcher().addCustomEventListener(
        std::string(name), std::move(fn), kListenPriority));
}

void CustomEventHelper::dispatchEvent(std::string_view name, std::any data) {
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(std::string(name), std::move(data));
}

void CustomEventHelper::removeAllEventListeners() {
    engine::Director::instance().getEventDispatcher().removeAllEventListeners();
}
