// What a tabbed event container's window tells the page models: its shown
// page and that page's row id; and the lookup the page models share: the
// container windows by name in a fixed order, the shown page of the first
// open one, and a refresh interface only when that page offers it.
// Game thread only.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "common/ui/UIManager.h"
#include "gamecore/systems/festivalActivity/view/EventPage.h"

class EventPageHost {
public:
    virtual EventPage* getCurrentLayer() const = 0;
    virtual std::optional<int> getCurrentId() const = 0;

protected:
    ~EventPageHost() = default;
};

// The open container window of that name, or none.
inline EventPageHost* eventPageHost(std::string_view windowName) {
    return dynamic_cast<EventPageHost*>(UIManager::instance().find_window(windowName).get());
}

// The shown page of the first open window among `windowNames` (in that
// order) that has a shown page, as the refresh interface R; none when that
// page does not offer R, or no window shows a page.
template <typename R>
R* currentPageOf(std::initializer_list<std::string_view> windowNames) {
    for (std::string_view name : windowNames) {
        auto* host = eventPageHost(name);
        if (!host) continue;
        if (EventPage* page = host->getCurrentLayer()) return dynamic_cast<R*>(page);
    }
    return nullptr;
}
