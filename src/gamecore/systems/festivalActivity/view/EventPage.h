// The pages of the tabbed event containers (the festival, server-merge and
// daily containers and the ones built on them later).
//
// A page is a plain object made by its class name through the registry with
// three arguments (the container's window name or class, the day the
// container gives it, the row's setting or configuration id). Its `view` is
// added to the container's page area once and then only shown and hidden.
// The container calls update(curIndex) with the row id on every selection,
// onHide() when the page is hidden for a selection, onNewDay(day) at the
// day roll-over and destroy() when the window goes.
//
// Page-specific refreshes (updatAward, updateRapid ...) are small interfaces
// of their own that a page class also derives from; the page models find
// them on the shown page with currentPageOf (EventPageHost.h).
// Game thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/ui/UiTypes.h"
#include "gamecore/systems/common/ui/TabPages.h"

struct EventPageArgs {
    // The container's window name (or its class name, as the container says).
    std::string winName;
    // The server-open day, or the row's day index, at the page's creation.
    std::optional<int> day;
    // The row's setting id (or its configuration id, as the container says).
    int settingId = 0;
};

class EventPage : public TabPage {
public:
    engine::NodePtr getView() const override { return view; }
    // The tab core's refresh: the container calls update(curIndex) itself.
    void update(bool /*isFirst*/) final {}
    virtual void update(int curIndex) { (void)curIndex; }
    virtual void onNewDay(std::optional<int> day) { (void)day; }

    engine::NodePtr view;

protected:
    // Loads the page's layout as its view; throws when it cannot be loaded.
    void loadView(std::string_view layout);
    // The widget of that name and kind in the view; throws naming it when
    // the layout has none.
    template <typename T = engine::Widget>
    std::shared_ptr<T> widget(std::string_view name) const {
        auto w = std::dynamic_pointer_cast<T>(find(name));
        if (!w) throw std::runtime_error("the event page has no widget " + std::string(name));
        return w;
    }

private:
    engine::WidgetPtr find(std::string_view name) const;
};

// Page classes by name, for every container: a feature adds its pages when
// it registers its windows, and a row whose class is not here cannot be shown.
class EventPageRegistry {
public:
    using Maker = std::function<std::unique_ptr<EventPage>(const EventPageArgs& args)>;
    // Adds (or replaces) the maker of a class.
    static void add(std::string className, Maker maker);
    static bool has(std::string_view className);
    static void remove(std::string_view className);
    // A new page of the class, or none (logged) for a class without a maker
    // or whose maker fails.
    static std::unique_ptr<EventPage> create(std::string_view className, const EventPageArgs& args);

private:
    static std::map<std::string, Maker, std::less<>>& makers();
};
