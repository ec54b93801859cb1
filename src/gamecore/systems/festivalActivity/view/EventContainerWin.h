// The window half of a tabbed event container: the tab menu of the rows
// open when the window was made (fixed for its life), each tab's page made
// through the page registry on its first selection and kept, the current
// page and row, the red dots by menu place, the day roll-over passed on to
// the pages. The container's model gives the parameters; an instance's
// window class derives from this one only to give its constructor. The
// opener selects a tab right after the window is built (a tab not in the
// menu leaves the window without a page); a window opened by its name alone
// (the debug console) opens its first tab on the next frame.
//
// Layout widgets: "Panel_menu" (the menu), "Panel_right" (the pages),
// "Button_break" (close), optionally "Button_quiestion".
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/common/ui/TabPages.h"
#include "gamecore/systems/festivalActivity/model/EventContainerModel.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"

class EventContainerWin : public GUIWindow, public EventPageHost {
public:
    EventContainerWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param, EventContainerModel& model);

    // Selects the tab of row `id` (also the menu's tap).
    void onMenuClick(int id);
    void openDefaultTag();
    // The open row at a place of the menu (from 1), highlighted.
    void openTab(int index);
    // The open row of that id, highlighted; nothing when it is not in the menu.
    void openTabById(int id);
    // The model's red dots, then the current page's update.
    void update();
    EventPage* getCurrentLayer() const override { return current_; }
    std::optional<int> getCurrentId() const override { return currentId_; }
    const std::vector<EventMenuRow>& getMenuList() const { return menuList_; }
    // Menu item i shows its dot by flag i.
    void showRedPoint(const std::vector<bool>& isShowTab);
    // The day read again and passed to every page made.
    void onNewDay();
    void destroy() override;
    // The menu built again from the rows open now (the containers whose
    // menu follows the records); the pages made so far stay.
    void rebuildMenu();
    // The caption of the menu item at a place (from 1) and of its open row.
    void setMenuCaption(std::size_t place, const std::string& text);

    const TabPages& tabs() const { return *tabs_; }
    std::optional<int> openDay() const { return day_; }

protected:
    EventContainerModel& model_;

private:
    void close();

    std::vector<EventMenuRow> menuList_;
    std::unique_ptr<TabPageFactory> factory_;
    std::unique_ptr<TabPages> tabs_;
    EventPage* current_ = nullptr;
    std::optional<int> currentId_;
    std::optional<int> day_;
    bool destroyed_ = false;
    // An opener asked for a tab (found or not).
    bool tabAsked_ = false;
};
