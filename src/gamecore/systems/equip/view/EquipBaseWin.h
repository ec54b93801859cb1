// The tabbed equipment growth window "equipBaseWin": one tab per row of the
// equipment model's open tab list (taken once, when the window is made, and
// laid out by EquipTopMenu on the panel "Panel_tab"), one page at a time in
// the main panel "Panel_1". Tabs are numbered by position (1-based) in that
// list; openTab turns a row id into its position. Opening a position always
// destroys the current page and makes a fresh page of the class its row
// names (also when the same position is opened again through openTab); a
// tap on the selected tab does nothing. The class is found among the
// registered page classes, and a row whose class is not registered shows no
// page. The slot type given to openTab is handed to every page opened until
// the next openTab.
//
// The model reaches the page through getCurrentLayer and calls an optional
// operation only when the page implements that operation's interface below
// (asked with dynamic_cast at run time).
// Game thread only.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/instruction/InstructionHost.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/equip/view/EquipTopMenu.h"

namespace engine {
class Button;
class Layout;
class ImageView;
class Widget;
}  // namespace engine

// A tab page: built with no arguments, it holds the node the window shows.
class EquipBaseLayer {
public:
    virtual ~EquipBaseLayer() = default;
    virtual engine::NodePtr getView() const = 0;
    // The slot type to put first (none: the page's own first piece).
    virtual void setBeginType(std::optional<int> /*slotType*/) {}
    // Runs when the tab is left or the window goes.
    virtual void destroy() {}
    virtual void update() {}
    // The guide's widget lookup inside the page.
    virtual engine::WidgetPtr seekWidgetByName(std::string_view /*name*/) const { return nullptr; }
};

// The page operations the equipment models call, one interface each.
class EquipLayerEquipList {
public:
    virtual ~EquipLayerEquipList() = default;
    virtual void createEquipList() = 0;
};
class EquipLayerCurItem {
public:
    virtual ~EquipLayerCurItem() = default;
    // The piece the page has selected; none when nothing is.
    virtual std::shared_ptr<UserItem> getCurItem() const = 0;
};
class EquipLayerResult {
public:
    virtual ~EquipLayerResult() = default;
    virtual void runResultAction(bool success) = 0;
};
class EquipLayerUpdateUI {
public:
    virtual ~EquipLayerUpdateUI() = default;
    virtual void updateUI() = 0;
};
class EquipLayerItemCount {
public:
    virtual ~EquipLayerItemCount() = default;
    virtual void updateItemCount() = 0;
};
class EquipLayerGemList {
public:
    virtual ~EquipLayerGemList() = default;
    virtual void showGemstoneList(int hole) = 0;
    virtual void onSelectHold(int hole) = 0;
};
class EquipLayerUpQuality {
public:
    virtual ~EquipLayerUpQuality() = default;
    virtual void onResultUpQuality() = 0;
};
class EquipLayerUpStage {
public:
    virtual ~EquipLayerUpStage() = default;
    virtual void onResultUpStage() = 0;
};

class EquipBaseWin : public GUIWindow, public InstructionChildHost {
public:
    static constexpr const char* kWindowName = winnames::equipBaseWin;
    static constexpr const char* kLayout = "csd/equip/equipBaseWin";
    static constexpr const char* kTitleDir = "ui/equip/";
    static constexpr int kMaxTabs = 7;
    // The strengthen tab: its requests are forgotten when its page is made
    // or goes.
    static constexpr int kStrongTab = 1;

    using LayerFactory = std::function<std::unique_ptr<EquipBaseLayer>()>;

    EquipBaseWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);

    // Makes the pages of a class name (a later registration replaces an
    // earlier one, and a registered class goes before the window's own page
    // class of that name).
    static void registerLayer(std::string className, LayerFactory factory);
    static void unregisterLayer(const std::string& className);

    // The open window, or none.
    static std::shared_ptr<EquipBaseWin> find();

    // Remembers the slot type and opens the tab of that id anew (the first
    // tab when no tab has it), marking it selected.
    void openTab(int id, std::optional<int> slotType = std::nullopt);
    // A touch on the tab at that position (from 0); the selected one does nothing.
    void selectTab(int position);
    // Opens the tab at the position (from 1): a new page of its class.
    void onMenuClick(int position);
    // Hands the slot type to the current page.
    void setBeginType(std::optional<int> slotType);
    EquipBaseLayer* getCurrentLayer() const { return currentLayer_.get(); }
    // The id of the selected tab, or none before the first.
    std::optional<int> selectedTabId() const;
    // The ids of the tabs, in tab order.
    const std::vector<int>& tabIds() const { return tabIds_; }
    // Flag k lights the red dot of the k-th tab; missing flags are off.
    void showRedPoint(const std::vector<bool>& flags);
    const std::vector<bool>& redPoints() const { return redPoints_; }
    engine::WidgetPtr getInstructionChild(std::string_view name) const override;
    void update();

    void destroy() override;

    // ---- menu, position and preselection ----
    const EquipTopMenu& topMenu() const { return menu_; }
    // The position (from 1) of the current tab, none before the first opening.
    std::optional<int> currentPosition() const { return selected_ ? std::optional<int>(*selected_ + 1) : std::nullopt; }
    std::optional<int> preselectedSlot() const { return slotType_; }
    // The transparent touch area over the close control.
    const std::shared_ptr<engine::Layout>& closeArea() const { return closeArea_; }
    void onClose();

private:
    void dropLayer();

    std::vector<int> tabIds_;
    std::vector<std::string> tabLayers_;
    std::vector<std::string> tabTitles_;
    std::vector<std::shared_ptr<engine::ImageView>> tabs_;
    EquipTopMenu menu_;
    std::shared_ptr<engine::Layout> closeArea_;
    std::vector<bool> redPoints_;
    std::shared_ptr<engine::Widget> panel_;
    std::shared_ptr<engine::ImageView> title_;
    std::unique_ptr<EquipBaseLayer> currentLayer_;
    std::optional<int> selected_;
    std::optional<int> slotType_;
};
