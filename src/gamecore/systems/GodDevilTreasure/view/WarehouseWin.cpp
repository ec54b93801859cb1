/*
 * Shows the model's warehouse as a grid and turns taps into claims or tooltips. updateItems()
 * copies the model's list into records_ and fits the rows to it, with chosen_ running parallel to
 * records_. Cells and check marks are numbered from 1, row by row, so cell n shows records_[n -
 * 1]. The select button has two roles, switched by choosing_: it first enters the selection mode
 * and then claims the chosen set.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/GodDevilTreasure/view/WarehouseWin.h"

#include <memory>
#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"

namespace {

GodDevilTreasureModel& model() { return GodDevilTreasureModel::instance(); }

}  // namespace

WarehouseWin::WarehouseWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                           std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    list_ = requiredWidget<engine::ListView>("liss_View");
    selectGet_ = requiredWidget<engine::Button>("btn_select_get");
    notSelect_ = requiredWidget<engine::Button>("btn_not_select");
    // The rows must exist before updateItems() fills them, and the mode is reset while there are
    // still no records.
    for (int i = 0; i < kMinRows; ++i) addRow();
    changeToSelectModel(false);
    requiredWidget<engine::Widget>("btn_all_get")->addClickEventListenerEx([this](engine::Widget*) { claimAll(); });
    selectGet_->addClickEventListenerEx([this](engine::Widget*) {
        if (choosing_) {
            claimChosen();
        } else {
            changeToSelectModel(true);
        }
    });
    notSelect_->addClickEventListenerEx([this](engine::Widget*) { changeToSelectModel(false); });
    if (auto close = seekWidgetByName<engine::Widget>("btn_close")) {
        close->addClickEventListenerEx(
            [](engine::Widget*) { UIManager::instance().hide_window(winnames::WarehouseWin); });
    }
    updateItems();
}

// Rounds up to whole rows and never goes below kMinRows: 0 or 25 records give 5 rows, 26 give (26
// + 4) / 5 = 6.
int WarehouseWin::rowsFor(std::size_t records) {
    const int need = static_cast<int>((records + kColumns - 1) / kColumns);
    return need > kMinRows ? need : kMinRows;
}

void WarehouseWin::addRow() {
    ++rows_;
    auto row = engine::Layout::create();
    row->setContentSize({kColumns * kCellWidth + (kColumns - 1) * kColumnGap, kCellHeight});
    row->setTouchEnabled(false);
    for (int column = 1; column <= kColumns; ++column) {
        // rows_ is already raised, so the third column of the second row gets 5 * 1 + 3 = 8.
        const int index = kColumns * (rows_ - 1) + column;
        auto slot = BagSlot::create();
        slot->setPosition((kCellWidth + kColumnGap) * static_cast<float>(column - 1) + 5, 0);
        // The cell number is captured by value and stays valid because rows are added and removed
        // only at the end.
        slot->setClickEvent([this, index] { tapCell(index); });
        slot->addTo(*row);
        auto mark = engine::ImageView::create(kCheckMark);
        const auto size = slot->getContentSize();
        mark->setPosition(size.width * 0.7f, size.height * 0.7f);
        mark->setVisible(false);
        slot->addChild(mark, 10);
        cells_[index] = std::move(slot);
        marks_[index] = std::move(mark);
    }
    list_->pushBackCustomItem(row);
}

bool WarehouseWin::marked(int index) const {
    const auto it = marks_.find(index);
    return it != marks_.end() && it->second->isVisible();
}

// Redraws from scratch: cells are emptied and marks hidden, then the records are filled in. The
// selection mode itself stays as it was.
void WarehouseWin::updateItems() {
    for (auto& [index, slot] : cells_) slot->setEmpty();
    for (auto& [index, mark] : marks_) mark->setVisible(false);
    records_ = model().warehouseList();
    // Must match records_ in size, as claimChosen() and tapCell() index both with the same number.
    chosen_.assign(records_.size(), false);
    const int need = rowsFor(records_.size());
    while (rows_ < need) addRow();
    if (rows_ > need) {
        // The cells of the removed rows go with them.
        for (int index = kColumns * need + 1; index <= kColumns * rows_; ++index) {
            cells_.erase(index);
            marks_.erase(index);
        }
        // Removes from the bottom up, so the remaining positions do not shift. Going from 7 rows
        // to 5 erases cells 26 to 35 and then list items 6 and 5.
        for (int r = rows_; r > need; --r) list_->removeItem(r - 1);
        rows_ = need;
    }
    for (std::size_t k = 0; k < records_.size(); ++k) {
        auto& slot = cells_.at(static_cast<int>(k) + 1);
        slot->setIconByItemId(records_[k].itemId);
        slot->setCount(records_[k].count);
    }
    list_->jumpToTop();
}

// Leaving the selection mode drops the choice; entering it starts with nothing chosen.
void WarehouseWin::changeToSelectModel(bool on) {
    choosing_ = on;
    notSelect_->setVisible(on);
    selectGet_->setTitleText(on ? "确认领取" : "选择领取");
    if (!on) {
        chosen_.assign(records_.size(), false);
        for (auto& [index, mark] : marks_) mark->setVisible(false);
    }
}

void WarehouseWin::claimAll() {
    if (records_.empty()) {
        ChatModel::instance().showText("寻宝仓库已经没有宝物");
        return;
    }
    model().requestGetWarehouseItem(records_);
}

// With nothing chosen a hint is shown and no request is sent. The choice stays marked after a
// claim until the next redraw or a cancel.
void WarehouseWin::claimChosen() {
    std::vector<UserItem> picked;
    for (std::size_t k = 0; k < records_.size(); ++k) {
        if (chosen_[k]) picked.push_back(records_[k]);
    }
    if (picked.empty()) {
        ChatModel::instance().showText("请先选择领取的宝物");
        return;
    }
    model().requestGetWarehouseItem(picked);
}

void WarehouseWin::tapCell(int index) {
    const auto k = static_cast<std::size_t>(index - 1);
    // Cells beyond the last record are empty and ignore taps. Testing index also covers 0, for
    // which k would wrap to a huge value.
    if (index < 1 || k >= records_.size()) return;
    if (!choosing_) {
        TipsModel::instance().openTips(records_[k], TipsStatus::Warehouse);
        return;
    }
    chosen_[k] = !chosen_[k];
    marks_.at(index)->setVisible(chosen_[k]);
}
