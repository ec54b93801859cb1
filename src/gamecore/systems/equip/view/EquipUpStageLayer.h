// The stage-up page "升阶" of "equipBaseWin": the ten slots with the red
// pieces first, each row with its stage text, the piece beside the piece it
// becomes, the material count, and a picker of the bag's unexpired stacks
// of the material, three to a row. The chosen stack's legend attributes
// stand beside the worn piece's; the stage-up request (7, 37) names the
// piece and the chosen stack and goes only while a stack is chosen. Every
// full refresh drops the choice and rebuilds the picker.
// Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "gamecore/systems/equip/view/EquipGrowthPage.h"

class EquipUpStageLayer : public EquipGrowthPage, public EquipLayerUpStage {
public:
    static constexpr const char* kClassName = "EquipUpStageLayer";
    static constexpr const char* kLayout = "csd/equip/equip_up_stage_layer";
    static constexpr const char* kMissing = "未获得红装";
    static constexpr const char* kTitle = "升阶";
    static constexpr const char* kTopStage = "已达到最高等阶";
    static constexpr int kLegendRows = 3;
    static constexpr int kPerRow = 3;
    static constexpr float kPickStep = 90.0f;

    EquipUpStageLayer();

    // Red pieces, with a stage-up row or not.
    static bool accepts(const UserItem& piece, const ItemRow& itemTemplate);
    // "<stage>阶" of an item template's level.
    static std::string stageText(int itemId);

    void onUpQualityClick() override;
    void onResultUpStage() override { onResult(); }
    // Fills the picker with the material's unexpired stacks.
    void popWin();
    // Shows or hides the picker.
    void openPicker();
    void closePicker();
    // Chooses a stack of the picker.
    void chooseStack(const std::shared_ptr<UserItem>& stack);

    const std::shared_ptr<UserItem>& chosen() const { return needItem_; }
    // The chosen stack's slot on "selectBtn" (none while nothing is chosen).
    const std::shared_ptr<BagSlot>& pickSlot() const { return pickSlot_; }
    // The item slots of the picker, in picker order.
    const std::vector<std::shared_ptr<BagSlot>>& pickerSlots() const { return pickerSlots_; }
    // The stacks the picker shows, in picker order.
    const std::vector<std::shared_ptr<UserItem>>& pickerStacks() const { return pickerStacks_; }

protected:
    const EquipConfig::GrowthRow* growthRow(int itemId) const override;
    bool canGrow(const UserItem& piece) const override;
    void drawRowExtra(int position, const UserItem& piece) override;
    void beginRefresh() override;
    void drawEmpty() override;
    void drawPiece(const UserItem& piece) override;

private:
    void clearLegendRows();
    void clearPickSlot();
    // Left or right column of legend row k (1..3) from a record's legend attributes.
    void writeLegend(const UserItem& item, bool right);

    std::shared_ptr<UserItem> needItem_;
    std::shared_ptr<BagSlot> pickSlot_;
    std::vector<std::shared_ptr<UserItem>> pickerStacks_;
    std::vector<std::shared_ptr<BagSlot>> pickerSlots_;
    std::shared_ptr<engine::Widget> model_;
};
