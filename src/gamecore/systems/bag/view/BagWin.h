// The bag window "bagWin": three modes chosen by the tabs along its top
// (1 the bag, 2 smelting, 3 compose). In bag mode a scrolling grid of item
// slots shows one of four bag pages (1 common, 2 equipment, 3 advancement,
// 4 all; the page number is the bag type) with the bag's stack count and
// the hero's bound coin; a tap opens the item's tooltip. Modes 2 and 3 show
// a tab layer (BagTabLayer.h) built when the mode is entered and destroyed
// when it is left. The left half shows the hero with the worn equipment (the
// character panels' slot layer); a worn piece's tooltip opens in the worn
// context.
//
// The feature gates of the mode tabs are read once, when the window is
// built. A page's grid is built the first time the page is shown; its rows
// then grow and shrink in place with the item count (at least 5 rows of 4),
// and its slots are refilled, never rebuilt. Before any page was chosen a
// refresh fills nothing. The opener chooses a page or a mode as soon as the
// window is built; when none has been chosen by the next frame, or the bag
// tab is entered with none chosen, the window sorts the bag and chooses its
// page itself.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/instruction/InstructionHost.h"
#include "gamecore/systems/bag/view/BagTabLayer.h"
#include "gamecore/systems/bag/view/BagTabs.h"

namespace engine {
class ListView;
class Text;
class Widget;
}  // namespace engine
class BagSlot;
class GroupButton;
class equip_Layer;

class BagWin : public GUIWindow, public BagTabs, public InstructionRoutineHost {
public:
    static constexpr const char* kWindowName = winnames::bagWin;
    static constexpr const char* kLayout = "bag/bagWin";
    static constexpr int kRowsPerScreen = 5;
    static constexpr int kColumns = 4;
    static constexpr float kSlotSize = 82.0f;
    static constexpr float kColumnGap = 3.0f;
    static constexpr float kRowWidth = kColumns * kSlotSize + (kColumns - 1) * kColumnGap;  // 337
    static constexpr float kSlotStep = 85.0f;
    static constexpr int kPages = 4;
    static constexpr int kModes = 3;
    static constexpr int kNoPage = -1;
    // Where the worn-equipment layer stands in "Panel_equip".
    static constexpr float kEquipLayerX = -50.0f;
    static constexpr float kEquipLayerY = -30.0f;

    struct Mode {
        int index = 0;
        const char* name = "";
        std::optional<int> gate;
    };
    static const std::array<Mode, kModes>& modes();

    BagWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
           std::any param);
    ~BagWin() override;

    // The open window, or nothing.
    static std::shared_ptr<BagWin> find();
    // The current tab layer of the open window, or nothing.
    static BagTabLayer* currentLayerOfOpenWindow();

    void selectTag(int index) override;
    void changeMode(int index);
    int getCurrentMode() const { return mode_; }
    BagTabLayer* getCurrentLayer() const { return layer_.get(); }
    void closeWindow();
    void setDefaultPage();
    void setCurentPage(int index, std::optional<int> type = std::nullopt);
    void changeBagType(int page, std::optional<int> type = std::nullopt);
    void updateItems(std::optional<int> type = std::nullopt);
    void updateCoin() override;
    // The guide's click routine "clickInstructionJianDingItem".
    bool runInstructionRoutine(std::string_view routine) override;
    int getCurBagType() const { return page_; }
    void onItemClick(const std::shared_ptr<UserItem>& item, int index);
    void showItemDetail(const std::shared_ptr<UserItem>& item, int index);
    void clickInstructionJianDingItem();
    // The equipment panel's child of that name (the guide points at it).
    engine::NodePtr getInstructionChild(const std::string& name) const;
    // The worn-equipment layer in "Panel_equip", or none when its layout
    // could not be used.
    const std::shared_ptr<equip_Layer>& equipLayer() const { return equipLayer_; }
    void destroy() override;

    // ---- grid ----
    static int getNeedGridRow(int page, int itemCount);
    int updateListView(int page, int itemCount);
    void createListView(int page, int rows);
    void updateListViewRows(int page, int rows);
    std::shared_ptr<engine::Widget> createOneRow(int rowIndex, int page);

    // The items listed, the slots and the pages' grids (the guide points at them).
    const std::vector<std::shared_ptr<UserItem>>& items() const { return items_; }
    // The slot of a page (index from 1), or nothing.
    std::shared_ptr<BagSlot> slot(int page, int index) const;
    int rowCount(int page) const;
    std::shared_ptr<engine::ListView> listView(int page) const;

private:
    struct PageGrid {
        std::shared_ptr<engine::ListView> list;
        std::vector<std::shared_ptr<BagSlot>> slots;
        int rows = 0;
    };
    void choosePage(int page);
    // In bag mode with no page chosen yet: sorts the bag and shows the page
    // the window was opened for (the advancement page for an item type, else
    // the default page).
    void fillUnchosenPage();
    void colourPageLabels(int page);
    void fillSlot(BagSlot& slot, const UserItem& item, struct Candidates& candidates);

    std::vector<std::shared_ptr<UserItem>> items_;
    std::map<int, PageGrid> grids_;
    int page_ = kNoPage;
    int mode_ = 0;
    std::unique_ptr<BagTabLayer> layer_;
    std::shared_ptr<equip_Layer> equipLayer_;
    std::shared_ptr<engine::Widget> listHost_;
    std::shared_ptr<engine::Text> gridCount_;
    std::shared_ptr<engine::Text> money_;
    std::shared_ptr<engine::Widget> equipPanel_;
    std::shared_ptr<engine::Widget> rightPanel_;
    std::array<std::shared_ptr<engine::Text>, kPages> pageLabels_{};
    std::array<std::shared_ptr<engine::Text>, kModes> modeLabels_{};
    std::unique_ptr<GroupButton> pageTabs_;
    std::unique_ptr<GroupButton> modeTabs_;
};

// The fight value of the item's template base attributes (the record's own
// attributes are left out).
long long CountUpstepFightValue(const UserItem& item);
