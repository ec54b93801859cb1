/*
 * Fills the quality-up page for the selected piece and routes its two buttons. The growth page
 * base is given the filter accepts and calls the overrides here for the parts specific to
 * quality-up. drawPiece decides from the presence of a quality-up row whether the page is in
 * stage-up mode, and onUpQualityClick later acts on that stored mode. The material last drawn is
 * remembered so that updateItemCount can rewrite the counts without a full redraw.
 */
#include "gamecore/systems/equip/view/EquipUpQualityLayer.h"

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/view/GetMaterialPathWin.h"
#include "gamecore/systems/fuli/model/FuliModel.h"

EquipUpQualityLayer::EquipUpQualityLayer() : EquipGrowthPage(kLayout, kMissing, &EquipUpQualityLayer::accepts) {
    widget<engine::Text>("strong_cur_fvalue");
    widget<engine::Text>("next_strong_add_text_0");
    widget<engine::Button>("btn_getcost")->addClickEventListenerEx([this](engine::Widget*) { gotoLink(); });
}

bool EquipUpQualityLayer::accepts(const UserItem& piece, const ItemRow& /*itemTemplate*/) {
    // Color 3 and below never qualifies, 4 only with a quality-up row, and 5 or more always, since
    // a piece without a row can still be sent to the stage-up tab.
    if (piece.colorLv <= 3) return false;
    return piece.colorLv != 4 || EquipConfig::getEquipUpQualityConf(piece.itemId) != nullptr;
}

const EquipConfig::GrowthRow* EquipUpQualityLayer::growthRow(int itemId) const {
    return EquipConfig::getEquipUpQualityConf(itemId);
}

bool EquipUpQualityLayer::canGrow(const UserItem& piece) const {
    return EquipModel::instance().isCanUpQuality(piece);
}

void EquipUpQualityLayer::beginRefresh() {
    // The drawing methods only ever grey this button, so it has to be enabled before they run;
    // otherwise it would stay grey after one selection without a row.
    FuliModel::setButtonState(*widget("btn_getcost"), true);
}

void EquipUpQualityLayer::drawEmpty() {
    clearPanels();
    for (int i = 1; i <= kAttrRows; ++i) clearRow(i);
    widget<engine::Text>("strong_cur_fvalue")->setString("");
    widget<engine::Text>("next_strong_add_text_0")->setString("");
    widget("Panel_tips")->setVisible(false);
    widget("Panel_cost")->setVisible(false);
    // Leaving the mode here makes a click on the empty page show the missing-piece message.
    upStageMode_ = false;
    setTitle(kUpQuality);
    FuliModel::setButtonState(*widget("btn_getcost"), false);
}

void EquipUpQualityLayer::drawPiece(const UserItem& piece) {
    const ItemRow* now = ItemConfig::getItemById(piece.itemId);
    const EquipConfig::GrowthRow* row = growthRow(piece.itemId);
    // Without a row the piece stands in as its own target, so both panels, the attributes and the
    // two fight values show the same item.
    const int targetId = row ? row->toItemId : piece.itemId;
    const ItemRow* after = ItemConfig::getItemById(targetId);

    drawPanels(piece, targetId);
    ItemModel::setEquipName(*engineUIHelper::findWidgetByName<engine::Text>(widget("Panel_item1").get(), "equip_name"),
                            piece.colorLv, now ? now->name : "", now ? std::optional<int>(now->type) : std::nullopt);
    ItemModel::setEquipName(*engineUIHelper::findWidgetByName<engine::Text>(widget("Panel_item2").get(), "equip_name"),
                            after ? after->color : piece.colorLv, after ? after->name : "",
                            after ? std::optional<int>(after->type) : std::nullopt);

    // No row means the piece cannot rise in quality: the tips replace the cost panel and the main
    // button leads to stage-up.
    upStageMode_ = row == nullptr;
    widget("Panel_tips")->setVisible(upStageMode_);
    widget("Panel_cost")->setVisible(!upStageMode_);
    setTitle(upStageMode_ ? kUpStage : kUpQuality);
    if (upStageMode_) FuliModel::setButtonState(*widget("btn_getcost"), false);

    drawAttrRows(now, after, true);

    auto costHolder = widget("Panel_cost_slot");
    // The previous material's slot is taken off the holder before a new one is put in, and none
    // remains if this piece needs no material.
    removeSlot(*costHolder);
    costSlot_.reset();
    if (row && row->material) {
        const int materialId = row->material->itemId;
        needItemid_ = materialId;
        needItemCount_ = row->material->count;
        const ItemRow* material = ItemConfig::getItemById(materialId);
        costSlot_ = putSlot(*costHolder, materialId, material ? std::optional<int>(material->color) : std::nullopt,
                            0.75f, nullptr);
        costSlot_->setClickToOpenTips();
        widget<engine::Text>("text_cost_name")->setString(material ? material->name : "");
        writeCounts(*widget<engine::Text>("text_has_num"), *widget<engine::Text>("text_cost_num"),
                    ownedCount(materialId), row->material->count);
    }

    // Both fight values come from the static attributes of the item templates, not from the
    // piece's own strengthening or gems; a missing template gives 0.
    widget<engine::Text>("strong_cur_fvalue")
        ->setString(std::to_string(now ? ItemModel::countFightValueClothes(now->staitcAttrs) : 0));
    widget<engine::Text>("next_strong_add_text_0")
        ->setString(std::to_string(after ? ItemModel::countFightValueClothes(after->staitcAttrs) : 0));
}

void EquipUpQualityLayer::updateItemCount() {
    // Until a row has named a material this writes 0 owned against 9999 needed.
    writeCounts(*widget<engine::Text>("text_has_num"), *widget<engine::Text>("text_cost_num"),
                needItemid_ ? ownedCount(*needItemid_) : 0, needItemCount_.value_or(kUnknownNeed));
}

void EquipUpQualityLayer::onUpQualityClick() {
    const auto piece = getCurItem();
    // The mode alone is not enough, as the stage-up tab is opened with the item id of the piece;
    // without a piece the click falls through to the message.
    if (upStageMode_ && piece) {
        EquipModel::instance().openUpStageWin(piece->itemId);
        return;
    }
    if (!piece) {
        ChatModel::instance().showText(kMissing);
        return;
    }
    // Identifies the piece by its series, not by the item id used for the table lookups.
    EquipModel::instance().requstUpQuality(piece->series);
}

void EquipUpQualityLayer::gotoLink() {
    const auto piece = getCurItem();
    // Looks the row up again from the current selection rather than using needItemid_, which can
    // still hold the material of a piece drawn earlier.
    const auto* row = piece ? growthRow(piece->itemId) : nullptr;
    if (!row || !row->material) return;
    if (auto win = UIManager::instance().showWindowAs<GetMaterialPathWin>(GetMaterialPathWin::kWindowName)) {
        win->setItemId(row->material->itemId);
    }
}
