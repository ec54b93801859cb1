// What the god-equipment model needs of the hall "GodEquipHallWin": the page
// that shows, to refresh it when a record changes. The hall creates each of
// its pages once and keeps the hidden ones; only the current page is
// refreshed.
// Game thread only.
#pragma once

#include <string_view>

#include "common/ui/WindowNames.h"
#include "engine/scene/Node.h"

class GodEquipPage {
public:
    virtual ~GodEquipPage() = default;
    // Redraws the page from the model's records.
    virtual void updateView() = 0;
    // The page's class name, as the hall's tab rows name it ("FumoLayer",
    // "HuancaiLayer", "RongHunLayer", "XuanJingLayer", "EquipHundunCardLayer").
    virtual std::string_view pageClass() const = 0;

    // What the hall uses of a page besides: its view, which the hall puts
    // into its content area (a page without one cannot be shown), and the
    // optional hooks after it is shown, before it is hidden and when the hall
    // goes.
    virtual engine::NodePtr getView() const { return nullptr; }
    virtual void update() {}
    virtual void onHide() {}
    virtual void destroy() {}
};

class GodEquipHall {
public:
    static constexpr const char* kWindowName = winnames::GodEquipHallWin;

    virtual ~GodEquipHall() = default;
    // The page that shows, or none.
    virtual GodEquipPage* getCurrentLayer() const = 0;
};
