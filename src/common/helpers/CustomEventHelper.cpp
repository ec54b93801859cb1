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

std::shared_ptr<engine::EventListenerCustom> CustomEventHelper::listenEvent(std::string_view name, Listener fn) {
    if (name.empty() || !fn) {
        Log::logError("CustomEventHelper.listenEvent: an event name and a function are needed");
        return nullptr;
    }
    return engine::Director::instance().getEventDispatcher().addCustomEventListener(std::string(name), std::move(fn),
                                                                                    kListenPriority);
}

void CustomEventHelper::dispatchEvent(std::string_view name, std::any data) {
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(std::string(name), std::move(data));
}

void CustomEventHelper::removeAllEventListeners() {
    engine::Director::instance().getEventDispatcher().removeAllEventListeners();
}
