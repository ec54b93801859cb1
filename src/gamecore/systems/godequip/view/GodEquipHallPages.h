// What the god-equipment model needs of the hall "GodEquipHallWin": the page
// that shows, to refresh it when a record changes. The hall creates each of
// its pages once and keeps the hidden ones; only the current page is
// refreshed.
// Game thread only.
#pragma once

#include <string_view>

class GodEquipPage {
public:
    virtual ~GodEquipPage() = default;
    // Redraws the page from the model's records.
    virtual void updateView() = 0;
    // The page's class name, as the hall's tab rows name it ("FumoLayer",
    // "HuancaiLayer", "RongHunLayer", "XuanJingLayer", "EquipHundunCardLayer").
    virtual std::string_view pageClass() const = 0;
};

class GodEquipHall {
public:
    static constexpr const char* kWindowName = "GodEquipHallWin";

    virtual ~GodEquipHall() = default;
    // The page that shows, or none.
    virtual GodEquipPage* getCurrentLayer() const = 0;
};
