// The god-equipment hall "GodEquipHallWin": five tabs over one content area,
// one page shown at a time. A page is made from the class its tab row names
// the first time the tab opens (GodEquipPageFactory), kept hidden while
// another tab shows, and goes with the hall. A tab whose feature is closed
// says "系统未开启" and changes nothing.
//
// Openers (the system menu, the links, the chaos-card window) show the window
// by name and then call changeMode with the tab number; construction has
// already opened the first open tab.
// Game thread only.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/common/ui/WindowPages.h"
#include "gamecore/systems/godequip/view/GodEquipHallPages.h"

namespace engine {
class Button;
class Widget;
}  // namespace engine

class GodEquipHallWin : public GUIWindow, public GodEquipHall, public ChangeModePages {
public:
    static constexpr const char* kLayout = "godequip/GodEquipHallWin";
    static constexpr const char* kClosed = "系统未开启";
    static constexpr int kTabs = 5;

    struct Tab {
        int index = 0;
        std::string_view text;
        std::string_view layer;      // the page class
        std::optional<int> sysId;    // the feature a click tests
    };
    // The tab rows, in tab order.
    static const std::vector<Tab>& menuList();

    GodEquipHallWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);

    // Shows tab `index` as selected and its page (made on first use); a number
    // without a row, or a row whose page cannot be made, leaves no page current.
    void changeMode(int index) override;
    GodEquipPage* getCurrentLayer() const override { return currentLayer_; }
    GodEquipPage* getLayerByIndex(int index) const;
    // The tab shown as selected and the last number given to changeMode.
    std::optional<int> selectedTab() const { return selectedTab_; }
    std::optional<int> currentIndex() const { return currentIndex_; }

    // A click on tab `index` (its feature tested first).
    void onTabClick(int index);

    void destroy() override;

private:
    static const Tab* row(int index);
    void showSelected(int index);

    std::vector<std::shared_ptr<engine::Button>> tabs_;
    std::shared_ptr<engine::Widget> content_;
    std::map<int, std::unique_ptr<GodEquipPage>> layerList_;
    GodEquipPage* currentLayer_ = nullptr;
    std::optional<int> currentIndex_;
    std::optional<int> selectedTab_;
};
