/*
 * Loads page layouts, finds widgets in them and makes pages by class name from one shared table.
 * Page constructors report a missing layout or widget by throwing, and create() turns that into a
 * log entry and a null page, so one broken page does not take the container down.
 */
#include "gamecore/systems/festivalActivity/view/EventPage.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "engine/ui/Widget.h"

void EventPage::loadView(std::string_view layout) {
    view = resourceHelper::loadCSB(layout).getNode();
    if (!view) throw std::runtime_error("the page layout " + std::string(layout) + " cannot be loaded");
}

engine::WidgetPtr EventPage::find(std::string_view name) const {
    return view ? engineUIHelper::seekWidgetByName(view.get(), name) : nullptr;
}

std::map<std::string, EventPageRegistry::Maker, std::less<>>& EventPageRegistry::makers() {
    // Built on first use, so a registration made during static initialisation also finds a ready
    // table. The transparent comparison lets find() take a string_view without building a string.
    static std::map<std::string, Maker, std::less<>> all;
    return all;
}

void EventPageRegistry::add(std::string className, Maker maker) { makers()[std::move(className)] = std::move(maker); }

void EventPageRegistry::remove(std::string_view className) {
    const auto it = makers().find(className);
    if (it != makers().end()) makers().erase(it);
}

bool EventPageRegistry::has(std::string_view className) {
    const auto it = makers().find(className);
    // An empty maker counts as no class, the same test create() uses.
    return it != makers().end() && it->second;
}

std::unique_ptr<EventPage> EventPageRegistry::create(std::string_view className, const EventPageArgs& args) {
    const auto it = makers().find(className);
    if (it == makers().end() || !it->second) {
        Log::logWarn("EventPageRegistry: the page class is not built:", std::string(className));
        return nullptr;
    }
    try {
        auto page = it->second(args);
        // A page without a view is dropped here, since the container has nothing to add to its
        // page area.
        if (page && page->view) return page;
        Log::logError("EventPageRegistry: the page has no view:", std::string(className));
    } catch (const std::exception& e) {
        Log::logError("EventPageRegistry: the page cannot be made:", std::string(className), e.what());
    }
    return nullptr;
}
