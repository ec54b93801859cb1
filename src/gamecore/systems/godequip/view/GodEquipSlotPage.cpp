/*
 * Loads a page's layout and turns touches in the column into the page's selection. The column
 * calls back into selectPosition, which stores the position and piece, moves the highlight and
 * then has the derived page draw its detail. Building the column already ends in onSelected, so a
 * derived page must have the widgets its drawing uses ready before it calls buildColumn.
 */
#include "gamecore/systems/godequip/view/GodEquipSlotPage.h"

#include "common/helpers/ResourceHelper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Layout.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/godequip/config/GodEquipConfig.h"
#include "gamecore/systems/godequip/view/GodEquipTexts.h"
#include "gamecore/systems/tips/model/TipsModel.h"

GodEquipSlotPage::GodEquipSlotPage(std::string_view layout) {
    // The cast also yields null for a root node that is not a Widget, so that case throws as well.
    view_ = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(layout).getNode());
    if (!view_) throw std::runtime_error("the page layout " + std::string(layout) + " cannot be loaded");
}

void GodEquipSlotPage::buildColumn(const std::vector<GodEquipColumn::Slot>& slots, const GodEquipColumn::Rule& rule,
                                   const std::string& greyName, const std::string& greyDesc) {
    auto list = widget<engine::ListView>(kColumnList);
    column_.build(*list, slots, rule, greyName, greyDesc,
                  [this](const GodEquipColumn::Entry& entry) { selectPosition(entry.slot.position); });
    if (const auto* first = column_.firstEligible()) {
        selectPosition(first->slot.position);
    } else {
        // On a first build the position and piece are still empty here, so onSelected must cope
        // with a null piece.
        onSelected();
    }
}

void GodEquipSlotPage::selectPosition(int position) {
    const auto* entry = column_.find(position);
    // An unknown or greyed position leaves the present selection untouched and draws nothing.
    if (!entry || !entry->eligible()) return;
    position_ = position;
    piece_ = entry->piece;
    column_.highlight(position_);
    // Comes last because the drawing reads the position and piece set above. Selecting the same
    // position again simply redraws.
    onSelected();
}

namespace {

engine::Vec2 centreOf(const engine::Widget& holder) {
    const auto size = holder.getContentSize();
    return {size.width / 2, size.height / 2};
}

}  // namespace

void GodEquipSlotPage::pieceSlot(engine::Widget& holder, const UserItem& piece, float scale) {
    holder.removeAllChildren();
    // The handler outlives this call, so it keeps its own copy instead of the reference. The
    // tooltip therefore shows the piece as it was when the slot was made, until pieceSlot runs
    // again.
    const UserItem record = piece;
    godEquipItemSlot(holder, centreOf(holder), piece.itemId, piece.colorLv, scale,
                     [record] { TipsModel::instance().openTips(record); });
}

void GodEquipSlotPage::itemSlot(engine::Widget& holder, int itemId) {
    holder.removeAllChildren();
    godEquipItemSlot(holder, centreOf(holder), itemId, std::nullopt, 1.0f,
                     [itemId] { TipsModel::instance().openTipsByItemId(itemId); });
}

void GodEquipSlotPage::setButtonState(engine::Widget& button, bool enabled) {
    button.setEnabled(enabled);
    button.setBright(enabled);
}

std::vector<GodEquipColumn::Slot> godEquipSlotsByType() {
    std::vector<GodEquipColumn::Slot> slots;
    for (int type = 1; type <= 10; ++type) slots.push_back({type, type, type});
    return slots;
}

// Both limits are inclusive, and levels are compared by stage: a piece below the minimum level
// still passes if its level falls in the same stage as the minimum.
bool godEquipSoulFusionRule(const UserItem& piece, const ItemRow& itemTemplate, const GodEquipColumn::Slot&) {
    return piece.colorLv >= GodEquipConfig::getRongHunMinQuality() &&
           GodEquipColumn::stageOf(itemTemplate) >=
               EquipStageConfig::getStageByLevel(GodEquipConfig::getRongHunMinLevel());
}

std::string godEquipSoulFusionGreyName() {
    const int stage = EquipStageConfig::getStageByLevel(GodEquipConfig::getRongHunMinLevel());
    return "未获得" + godequiptext::digit(stage) + "阶以上";
}
