// The decoration window "DecorateWin": one tab per kind of the hero's avatar
// decorations (1 head icons, 2 head frames, 3 chat bubbles), each a list of
// the model's show entries. A row shows the entry's name, text, attributes,
// how it is obtained and a button by its flag: locked (a toast of how to get
// it), activated (set as the current one) or can be activated (activate it);
// the hero's current entry carries the in-use mark instead. Opening asks the
// server for the three lists; the frame tab shows the model's state at once,
// the head and bubble tabs fill when their lists arrive. The star-up button
// opens the star-up window of the current tab's kind.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "gamecore/systems/role/view/RoleInfoViews.h"
#include "outside/GUIListView.h"

namespace engine {
class Button;
class ListView;
class Text;
class Widget;
}  // namespace engine

class GroupButton;

class DecorateWin : public GUIWindow, public DecorateWinView {
public:
    static constexpr const char* kLayout = "role/decorateWin";
    static constexpr const char* kHeadItem = "csd/role/head_item";
    static constexpr const char* kBubbleItem = "csd/role/Bubble_item";
    static constexpr const char* kIconFrameItem = "csd/role/IconFrame_item";
    static constexpr const char* kSetButton = "ui/common_/btn_yellow_normal.png";
    static constexpr const char* kActivateButton = "ui/common_/btn_red(medium).png";

    using List = GUIListView<RoleInfoModel::ShowEntry>;

    DecorateWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);
    ~DecorateWin() override;

    void refreshTab(int tab) override;
    // Shows the tab (1 to 3); the current one again does nothing.
    void selectTab(int tab);
    int currentTab() const { return tab_; }
    const List& list(int tab) const { return *lists_.at(static_cast<std::size_t>(tab - 1)); }
    // The row's button press, as a tap gives it.
    void pressRow(int tab, const RoleInfoModel::ShowEntry& entry);

    // "头像选择", "头像框选择", "气泡选择".
    static const char* titleOf(int tab);

private:
    void fillRow(int tab, const RoleInfoModel::ShowEntry& entry, const engine::WidgetPtr& row);

    std::array<std::shared_ptr<engine::Button>, 3> tabButtons_;
    std::unique_ptr<GroupButton> tabGroup_;
    std::array<std::shared_ptr<engine::Widget>, 3> pages_;
    std::array<std::unique_ptr<List>, 3> lists_;
    std::shared_ptr<engine::Text> title_;
    int tab_ = 0;
};
