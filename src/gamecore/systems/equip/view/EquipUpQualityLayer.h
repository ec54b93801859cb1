// The quality-up page "升品" of "equipBaseWin": the ten slots with the
// orange pieces that have a quality-up row and every red piece first, the
// piece beside the piece it becomes, the material and its counts, and the
// quality-up request (7, 33). A red piece without a quality-up row turns
// the main button into "升阶", which opens the stage-up tab on that slot.
// The get-material button opens "getMaterialPathWin" on the material of the
// selected piece's row; it is greyed while the selection has no row.
// Game thread only.
#pragma once

#include "gamecore/systems/equip/view/EquipGrowthPage.h"

class EquipUpQualityLayer : public EquipGrowthPage, public EquipLayerItemCount, public EquipLayerUpQuality {
public:
    static constexpr const char* kClassName = "EquipUpQualityLayer";
    static constexpr const char* kLayout = "csd/equip/equip_quality_layer";
    static constexpr const char* kMissing = "未获得四阶以上橙装";
    static constexpr const char* kUpQuality = "升品";
    static constexpr const char* kUpStage = "升阶";
    // The needed count shown before any row has named one.
    static constexpr int kUnknownNeed = 9999;

    EquipUpQualityLayer();

    // Orange pieces with a quality-up row, and red pieces.
    static bool accepts(const UserItem& piece, const ItemRow& itemTemplate);

    void onUpQualityClick() override;
    // The get-material button.
    void gotoLink();
    // Only the owned and needed counts.
    void updateItemCount() override;
    void onResultUpQuality() override { onResult(); }
    // Whether the main button leads to the stage-up tab.
    bool upStageMode() const { return upStageMode_; }

protected:
    const EquipConfig::GrowthRow* growthRow(int itemId) const override;
    bool canGrow(const UserItem& piece) const override;
    void beginRefresh() override;
    void drawEmpty() override;
    void drawPiece(const UserItem& piece) override;

private:
    bool upStageMode_ = false;
};
