// The smelting layer: the bag window's second mode. It shows the furnace
// (level, fight value, attributes, experience bar), a grid of the bag
// records on offer with check marks, two smelt buttons (smart and manual),
// the smart-filter check box, a rule button and the reward overlay.
//
// Building the layer asks for the furnace data (7.21); the first data binds
// the controls and builds the grid, later data rebuilds the grid. Smart
// mode lists the surplus equipment and selects it all; manual mode lists
// every smeltable unit (a stack of 3 gives three slots) and selects none. A
// tap toggles a slot; a hold of 1 s opens the item's tooltip, and the
// release then closes that tooltip instead of toggling.
// Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/UiTypes.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/view/BagTabLayer.h"
#include "gamecore/systems/ronglian/model/ronglianmodel.h"

namespace engine {
class Widget;
class ImageView;
}  // namespace engine
class BagSlot;
class CsbFileEffect;
class PlayerAvatar;
class Timer;

class ronglianWin : public BagTabLayer, public SmeltFurnaceLayer, public SmeltRewardLayer {
public:
    static constexpr const char* kClassName = "ronglianWin";
    static constexpr const char* kLayout = "csd/ronglian/equip_roulianwin";
    static constexpr const char* kCheckMark = "ui/ronglian/check_box.png";
    static constexpr int kPerRow = 8;
    static constexpr float kRowWidth = 665.0f;
    static constexpr float kRowHeight = 90.0f;
    static constexpr float kSlotStep = 84.0f;
    static constexpr float kLongPress = 1.0f;
    static constexpr int kMaxRewards = 4;
    static constexpr int kFurnaceEffect = 10;

    ronglianWin();
    ~ronglianWin() override;

    engine::NodePtr getView() const override { return view; }
    void destroy() override;
    bool firstInit() const override { return FirstInit; }
    void initView() override;
    void updateView() override;
    void showReward(const std::vector<SmeltReward>& rewards) override;

    void createListView();
    void autoresortData();
    void resortData();
    std::shared_ptr<engine::Widget> createOneRow(int row, int count);
    void updateSelectData(const std::shared_ptr<UserItem>& record, bool add, int index);
    std::shared_ptr<BagSlot> createslot(const SmeltReward& reward);
    void stopTimer();
    engine::WidgetPtr seekWidgetByName(std::string_view name) const;

    // The two smelt buttons and the check box, as their releases run them.
    void onAutoClick();
    void onManualClick();
    void onCheckBox(bool ticked);
    // A touch on the grid slot at position i (from 1).
    void onSlotPress(int index);
    void onSlotRelease(int index);

    engine::NodePtr view;
    bool isAutoRonglian = true;
    std::vector<std::shared_ptr<UserItem>> itemList;
    std::vector<ronglianmodel::Selection> selectData;
    bool FirstInit = false;

    // The slot at position i (from 1) and whether its check mark shows; the
    // long-press timer while it runs.
    std::shared_ptr<BagSlot> gridSlot(int index) const;
    bool isChecked(int index) const;
    bool timerRunning() const { return timer_ != nullptr; }

private:
    void fillFurnace();
    void setButtonsBright();

    std::shared_ptr<PlayerAvatar> hero_;
    std::shared_ptr<CsbFileEffect> fireEffect_;
    std::shared_ptr<Timer> timer_;
    std::shared_ptr<Timer> retired_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
    std::vector<std::shared_ptr<BagSlot>> rewardSlots_;
    std::vector<std::shared_ptr<engine::ImageView>> marks_;
};
