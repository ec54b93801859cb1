/*
 * Shows a worn piece's star level beside the next one and sends the request for the step between
 * them. The constructor builds the widgets and the slot column; after that updateView redraws
 * column and detail, while selecting a slot redraws the detail alone. updateDetail takes the
 * selected position and piece, reads the star from the model's record, looks up the table rows for
 * that star and the one after it, and hands each to drawColumn. Confirming only sends a request
 * and changes nothing on the page.
 */
#include "gamecore/systems/godequip/view/HuancaiLayer.h"

#include <string>

#include "common/ui/GUIWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/godequip/model/GodEquipModel.h"
#include "gamecore/systems/godequip/view/GodEquipTexts.h"

namespace {

using Config = GodEquipConfig;
namespace txt = godequiptext;

constexpr float kPieceScale = 1.1f;

std::string n(int i) {
    return std::to_string(i);
}

std::string background(int tips) {
    return "async_ui/godequip/huancaiBg" + std::to_string(tips) + ".png";
}

// The column's line: the record's level text, none without a record.
std::string describe(const GodEquipColumn::Entry& e) {
    const auto* record = GodEquipModel::instance().getHuancaiInfoByPos(e.slot.position);
    return record ? Config::getHuancaiTransformLv(record->star) : std::string();
}

}  // namespace

HuancaiLayer::HuancaiLayer() : GodEquipSlotPage(kLayout) {
    for (const char* side : {"cur", "next"}) {
        const std::string s = side;
        widget<engine::Text>("Text_" + s + "Lv");
        widget("Panel_" + s + "Icon");
        widget<engine::ImageView>("Image_" + s + "Bg");
        for (int i = 1; i <= kLines; ++i) {
            widget<engine::Text>("Text_" + s + "Name" + n(i));
            widget<engine::Text>("Text_" + s + "Value" + n(i));
        }
        for (int k = 1; k <= kStars; ++k) widget<engine::ImageView>("Image_" + s + "Star" + n(k));
    }
    widget("Panel_cost");
    widget("Panel_costItem");
    widget<engine::Text>("Text_costCount");
    widget("Image_max")->setVisible(false);
    button_ = widget<engine::Button>("Button_up");
    button_->addClickEventListenerEx([this](engine::Widget*) { onConfirm(); });

    // The same rows decide both which slots the column lists and which pieces may stand in them.
    const auto& rows = Config::getHuancaiPosAllCfg();
    buildColumn(godEquipSlotsByRows(rows), godEquipRowRule(rows), "未获得六阶以上", "橙装");
    column_.refresh(describe, kBlue);
}

void HuancaiLayer::updateView() {
    column_.refresh(describe, kBlue);
    column_.highlight(position_);
    updateDetail();
}

// Empty state for a slot without a piece or a record. Lines are only hidden, since drawColumn sets
// the visibility of each line again.
void HuancaiLayer::clearAllDetail() {
    for (const char* side : {"cur", "next"}) {
        const std::string s = side;
        widget<engine::Text>("Text_" + s + "Lv")->setString("");
        widget("Panel_" + s + "Icon")->removeAllChildren();
        for (int i = 1; i <= kLines; ++i) {
            widget("Text_" + s + "Name" + n(i))->setVisible(false);
            widget("Text_" + s + "Value" + n(i))->setVisible(false);
        }
        for (int k = 1; k <= kStars; ++k) widget<engine::ImageView>("Image_" + s + "Star" + n(k))->loadTexture(kStarGrey);
    }
    widget("Panel_cost")->setVisible(false);
    widget("Image_max")->setVisible(false);
    setButtonState(*button_, false);
}

// Needs piece_ to be set, because it is dereferenced for the icon; updateDetail checks that first.
// A null row hides the attribute lines but still draws stars, piece and background.
void HuancaiLayer::drawColumn(const std::string& side, const Config::HuancaiStar* row, int lit, int tips) {
    for (int i = 1; i <= kLines; ++i) {
        auto name = widget<engine::Text>("Text_" + side + "Name" + n(i));
        auto value = widget<engine::Text>("Text_" + side + "Value" + n(i));
        const auto k = static_cast<std::size_t>(i - 1);
        const bool shown = row && k < row->attrs.size();
        name->setVisible(shown);
        value->setVisible(shown);
        if (!shown) continue;
        const auto& a = row->attrs[k];
        name->setString(txt::attrName(a.type));
        // The sign goes in front of the finished display text, so 300 of a ten-thousandths type
        // reads "+3%".
        value->setString((a.value > 0 ? "+" : "") + txt::display(a.type, a.value));
    }
    for (int k = 1; k <= kStars; ++k) {
        widget<engine::ImageView>("Image_" + side + "Star" + n(k))->loadTexture(k <= lit ? kStarLit : kStarGrey);
    }
    pieceSlot(*widget("Panel_" + side + "Icon"), *piece_, kPieceScale);
    GUIWindow::setUITextureAsync(widget("Image_" + side + "Bg"), background(tips));
}

void HuancaiLayer::updateDetail() {
    if (!piece_ || !position_) {
        clearAllDetail();
        return;
    }
    const int pos = *position_;
    const auto* record = GodEquipModel::instance().getHuancaiInfoByPos(pos);
    if (!record) {
        clearAllDetail();
        return;
    }
    const int star = record->star;
    const auto* cur = Config::getHuancaiInfoByPosAndStar(pos, star);
    const bool top = Config::isHuancaiMax(pos, star);
    widget<engine::Text>("Text_curLv")->setString(kPrefix + Config::getHuancaiTransformLv(star));
    if (cur) drawColumn("cur", cur, Config::getHuancaiStarTransformLv(star), cur->tips);

    auto nextLv = widget<engine::Text>("Text_nextLv");
    if (top) {
        // The prefix is a plain character pointer, so it has to become a string before another
        // literal can be added.
        nextLv->setString(std::string(kPrefix) + "已满阶");
        // No row follows the top star, so the next side gets no attribute lines, all eight stars
        // lit and the current row's background.
        drawColumn("next", nullptr, kStars, cur ? cur->tips : 0);
    } else {
        const auto* next = Config::getHuancaiInfoByPosAndStar(pos, star + 1);
        nextLv->setString(kPrefix + Config::getHuancaiTransformLv(star + 1));
        drawColumn("next", next, Config::getHuancaiStarTransformLv(star + 1), next ? next->tips : 0);
    }

    auto cost = widget("Panel_cost");
    auto max = widget("Image_max");
    if (top || !cur) {
        // At the top (or on a row the table lacks) there is no step to pay for.
        cost->setVisible(false);
        // Being here with top false means the current row is absent, and then neither the cost nor
        // the maximum picture shows.
        max->setVisible(top);
        setButtonState(*button_, false);
        return;
    }
    cost->setVisible(true);
    max->setVisible(false);
    // The price of a step stands on the row it starts from: going from star 3 to 4 is paid by row
    // 3. Owning 2 of 5 shows "2/5" and leaves the button disabled.
    const int owned = ItemModel::instance().getItemCountById(cur->itemId);
    itemSlot(*widget("Panel_costItem"), cur->itemId);
    widget<engine::Text>("Text_costCount")->setString(std::to_string(owned) + "/" + std::to_string(cur->count));
    setButtonState(*button_, owned >= cur->count);
}

void HuancaiLayer::onConfirm() {
    if (!piece_) return;
    const ItemRow* row = ItemConfig::getItemById(piece_->itemId);
    if (!row) return;
    // Positions count from 0 and item types from 1, so a piece of type 1 asks for position 0.
    GodEquipModel::instance().requestHuancaiStarUp(row->type - 1);
}
