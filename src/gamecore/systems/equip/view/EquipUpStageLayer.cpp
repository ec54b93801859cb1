/*
 * Draws the stage-up page and ties the material stack the player chooses to the request that
 * spends it. beginRefresh drops the old choice, while drawPiece and drawEmpty fill the panels and
 * call popWin, which rebuilds the picker from needItemid_. A tap in the picker runs chooseStack,
 * which fills needItem_ and pickSlot_ together, and onUpQualityClick sends what needItem_ holds.
 */
#include "gamecore/systems/equip/view/EquipUpStageLayer.h"

#include <string>

#include "config/AttributeType.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"

namespace {

std::string n(int i) {
    return std::to_string(i);
}

const engine::Color4B kRed{255, 0, 0, 255};

std::string legendText(const UserItem::LegendAttr& attr) {
    return std::string(getAttributeTypeText(attr.type).value_or(""));
}

}  // namespace

// Legend rows are numbered after the attribute rows: legend row k uses the widgets of row k +
// kAttrRows, and the same sum recurs wherever these rows are written.
EquipUpStageLayer::EquipUpStageLayer() : EquipGrowthPage(kLayout, kMissing, &EquipUpStageLayer::accepts) {
    for (int k = 1; k <= kLegendRows; ++k) {
        const int row = k + kAttrRows;
        for (const char* part : {"_key", "_value", "_result", "_add"})
            widget<engine::Text>("text_attr" + n(row) + part);
        widget("up_arrow_" + n(row));
    }
    widget<engine::Text>("Text_35")->setString(kTopStage);
    model_ = widget("model");
    auto list = widget<engine::ListView>("listView");
    // The picker starts closed, with the list hidden and the shade untouchable. openPicker and
    // closePicker change the two together, so the shade takes the closing tap just while the list
    // shows.
    list->setVisible(false);
    auto shade = widget("selectItemPanel");
    shade->setTouchEnabled(false);
    shade->addClickEventListenerEx([this](engine::Widget*) { closePicker(); });
    widget<engine::Button>("selectBtn")->addClickEventListenerEx([this](engine::Widget*) { openPicker(); });
}

bool EquipUpStageLayer::accepts(const UserItem& piece, const ItemRow& /*itemTemplate*/) {
    return piece.colorLv > 4;
}

std::string EquipUpStageLayer::stageText(int itemId) {
    const ItemRow* row = ItemConfig::getItemById(itemId);
    return std::to_string(EquipStageConfig::getStageByLevel(row ? row->level : 0)) + "阶";
}

// Null means the item has no stage-up row. drawPiece then uses the piece as its own target and
// shows the tips panel in place of the cost panel.
const EquipConfig::GrowthRow* EquipUpStageLayer::growthRow(int itemId) const {
    return EquipConfig::getEquipUpStageConf(itemId);
}

bool EquipUpStageLayer::canGrow(const UserItem& piece) const {
    return EquipModel::instance().isCanUpStage(piece);
}

void EquipUpStageLayer::drawRowExtra(int position, const UserItem& piece) {
    column_.setDesc(position, stageText(piece.itemId));
}

// The stack and its slot go together; otherwise onUpQualityClick could still send a stack the
// button no longer shows.
void EquipUpStageLayer::beginRefresh() {
    setTitle(kTitle);
    needItem_.reset();
    clearPickSlot();
}

void EquipUpStageLayer::clearPickSlot() {
    auto button = widget("selectBtn");
    removeSlot(*button);
    pickSlot_.reset();
}

// drawPiece has to run this before writeLegend, which leaves unused rows of the left column as
// they were, so the previous piece's texts would stay. The right column and the arrows are emptied
// too, as they belong to a chosen stack.
void EquipUpStageLayer::clearLegendRows() {
    for (int k = 1; k <= kLegendRows; ++k) {
        const int row = k + kAttrRows;
        for (const char* part : {"_key", "_value", "_result", "_add"}) {
            widget<engine::Text>("text_attr" + n(row) + part)->setString("");
        }
        widget("up_arrow_" + n(row))->setVisible(false);
    }
}

void EquipUpStageLayer::drawEmpty() {
    clearPanels();
    for (int i = 1; i <= kAttrRows; ++i) clearRow(i);
    clearLegendRows();
    widget("Panel_tips")->setVisible(false);
    widget("Panel_cost")->setVisible(false);
    // No material without a piece: the last piece's stacks are not offered.
    popWin();
}

void EquipUpStageLayer::drawPiece(const UserItem& piece) {
    const ItemRow* now = ItemConfig::getItemById(piece.itemId);
    const EquipConfig::GrowthRow* row = growthRow(piece.itemId);
    const int targetId = row ? row->toItemId : piece.itemId;
    const ItemRow* after = ItemConfig::getItemById(targetId);

    drawPanels(piece, targetId);
    // Both panels hold a widget named equip_name, so the search starts at the panel and not at the
    // page.
    auto nowName = engineUIHelper::findWidgetByName<engine::Text>(widget("Panel_item1").get(), "equip_name");
    auto afterName = engineUIHelper::findWidgetByName<engine::Text>(widget("Panel_item2").get(), "equip_name");
    nowName->setString(stageText(piece.itemId));
    nowName->setTextColor(kRed);
    afterName->setString(stageText(targetId));
    afterName->setTextColor(kRed);

    widget("Panel_tips")->setVisible(row == nullptr);
    widget("Panel_cost")->setVisible(row != nullptr);

    drawAttrRows(now, after, false);

    if (row && row->material) {
        // The material id has to be stored before popWin runs below, since popWin collects the
        // stacks by it.
        const int materialId = row->material->itemId;
        needItemid_ = materialId;
        needItemCount_ = row->material->count;
        const ItemRow* material = ItemConfig::getItemById(materialId);
        widget<engine::Text>("text_cost_name")->setString(material ? material->name : "");
        writeCounts(*widget<engine::Text>("text_has_num"), *widget<engine::Text>("text_cost_num"),
                    ownedCount(materialId), row->material->count);
    }

    clearLegendRows();
    writeLegend(piece, false);

    popWin();
    EquipModel::instance().updateEquipLayer();
}

// A row is filled when both the star number and the stored list reach it: legendStarNum 2 with
// three stored attributes fills rows 1 and 2. The size test also keeps index k - 1 inside the
// list. On the right, unused rows are blanked, because a stack chosen earlier may have filled
// them.
void EquipUpStageLayer::writeLegend(const UserItem& item, bool right) {
    for (int k = 1; k <= kLegendRows; ++k) {
        const int row = k + kAttrRows;
        auto name = widget<engine::Text>("text_attr" + n(row) + (right ? "_result" : "_key"));
        auto value = widget<engine::Text>("text_attr" + n(row) + (right ? "_add" : "_value"));
        const bool has = item.legendStarNum >= k && static_cast<int>(item.legendAttr.size()) >= k;
        if (has) {
            const auto& attr = item.legendAttr[static_cast<std::size_t>(k - 1)];
            name->setString(legendText(attr));
            value->setString("+" + attr.value.toString());
        } else if (right) {
            name->setString("");
            value->setString("");
        }
        if (right) widget("up_arrow_" + n(row))->setVisible(has);
    }
}

// The old rows, stacks and slots go before the material is checked, so without a material id the
// picker ends empty. pickerStacks_ and pickerSlots_ are filled in the same order, so index i means
// the same stack in both.
void EquipUpStageLayer::popWin() {
    auto list = widget<engine::ListView>("listView");
    list->removeAllItems();
    pickerStacks_.clear();
    pickerSlots_.clear();
    if (!needItemid_) return;
    // Only stacks the server can still take: an expired stack is never offered.
    for (const auto& stack : ItemModel::instance().getBagItemsById(*needItemid_)) {
        if (stack && !ItemModel::isExpire(stack.get())) pickerStacks_.push_back(stack);
    }
    // Rounds up: 7 stacks give (7 + 2) / 3 = 3 rows, the last with one slot, and no stacks give 0
    // rows.
    const std::size_t rows = (pickerStacks_.size() + kPerRow - 1) / kPerRow;
    for (std::size_t r = 0; r < rows; ++r) {
        auto row = model_->clone();
        row->setVisible(true);
        row->setTouchEnabled(true);
        std::shared_ptr<UserItem> last;
        for (std::size_t j = 0; j < kPerRow; ++j) {
            const std::size_t i = r * kPerRow + j;
            if (i >= pickerStacks_.size()) break;
            const auto stack = pickerStacks_[i];
            const ItemRow* tmpl = ItemConfig::getItemById(stack->itemId);
            auto slot = BagSlot::create();
            slot->setIconByItemId(stack->itemId, tmpl ? std::optional<int>(tmpl->color) : std::nullopt);
            slot->setAnchorPoint(0.5f, 0.5f);
            slot->setPosition(kPickStep / 2 + kPickStep * static_cast<float>(j), row->getContentSize().height / 2);
            // The click handlers hold their stack weakly, so a click does nothing once the stack
            // is gone.
            std::weak_ptr<UserItem> weak = stack;
            slot->setClickEvent([this, weak] {
                if (auto s = weak.lock()) chooseStack(s);
            });
            row->addChild(slot->view, 2);
            pickerSlots_.push_back(slot);
            last = stack;
        }
        // The row takes clicks as well and then chooses the last stack placed in it: stack 2 for a
        // row of stacks 0, 1 and 2.
        std::weak_ptr<UserItem> weakLast = last;
        row->addClickEventListenerEx([this, weakLast](engine::Widget*) {
            if (auto s = weakLast.lock()) chooseStack(s);
        });
        list->pushBackCustomItem(row);
    }
}

void EquipUpStageLayer::openPicker() {
    widget("listView")->setVisible(true);
    widget("selectItemPanel")->setTouchEnabled(true);
}

void EquipUpStageLayer::closePicker() {
    widget("listView")->setVisible(false);
    widget("selectItemPanel")->setTouchEnabled(false);
}

void EquipUpStageLayer::chooseStack(const std::shared_ptr<UserItem>& stack) {
    if (!stack) return;
    closePicker();
    clearPickSlot();
    const ItemRow* tmpl = ItemConfig::getItemById(stack->itemId);
    pickSlot_ = putSlot(*widget("selectBtn"), stack->itemId, tmpl ? std::optional<int>(tmpl->color) : std::nullopt,
                        0.85f, nullptr);
    needItem_ = stack;
    writeLegend(*stack, true);
}

// Without a piece the player gets a message; without a chosen stack the click is silently ignored.
// The request carries the series of both records, not their item ids.
void EquipUpStageLayer::onUpQualityClick() {
    const auto piece = getCurItem();
    if (!piece) {
        ChatModel::instance().showText(kMissing);
        return;
    }
    if (!needItem_) return;
    EquipModel::instance().requstUpStage(piece->series, needItem_->series);
}
