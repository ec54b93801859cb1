/*
 * Lays out a list of awards either as slots built directly in the row panel or through a GUIGrid
 * over the scroll view, and keeps the slots of both. show() picks the layout by the number of
 * awards; in the grid case the list goes to the grid, whose callbacks make a slot per cell index
 * and later fill it by that same index.
 */
#include "gamecore/systems/act_reward_display/view/RewardRowOrGrid.h"

#include <utility>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/bag/view/BagSlot.h"

// The grid's callbacks hold this, so the object must stay at its address while the grid lives. The
// grid is given the member scroll_, since the parameter has been moved from.
RewardRowOrGrid::RewardRowOrGrid(std::shared_ptr<engine::Widget> row, std::shared_ptr<engine::ScrollView> scroll)
    : row_(std::move(row)), scroll_(std::move(scroll)) {
    grid_ = std::make_unique<GUIGrid<AwardRecord>>(
        scroll_, [this](int index) { return CreateAwardSlot(index); },
        [this](const AwardRecord& a, const engine::NodePtr& /*cell*/, int index) { SetSlotData(&a, index); }, 4, 12,
        5);
}

std::shared_ptr<BagSlot> RewardRowOrGrid::newSlot() {
    auto slot = BagSlot::create();
    slot->setScale(kSlotScale);
    slot->setAnchorPoint(0.5f, 0.5f);
    return slot;
}

bool RewardRowOrGrid::rowShown() const { return row_->isVisible(); }

// Old row slots are detached first in either case. An empty list takes the row branch and shows an
// empty panel.
void RewardRowOrGrid::show(const std::vector<AwardRecord>& awards) {
    const std::size_t n = awards.size();
    for (auto& slot : rowSlots_) slot->removeFromParent();
    rowSlots_.clear();
    row_->removeAllChildren();
    if (n <= kRowMax) {
        row_->setVisible(true);
        scroll_->setVisible(false);
        // The centre of the first slot. Three awards give (320 - 240) / 2 + 40 = 80, so the slots
        // stand at 80, 160 and 240; a single award stands at 160.
        const float left = (kRowWidth - kRowStep * static_cast<float>(n)) / 2 + kRowStep / 2;
        for (std::size_t i = 0; i < n; ++i) {
            auto slot = newSlot();
            slot->setAwardData(awards[i]);
            slot->setPosition(left + kRowStep * static_cast<float>(i), kRowY);
            slot->addTo(*row_);
            rowSlots_.push_back(std::move(slot));
        }
        return;
    }
    row_->setVisible(false);
    scroll_->setVisible(true);
    grid_->SetDataList(awards);
}

// Lets go of the slot references without detaching their views.
void RewardRowOrGrid::clear() {
    rowSlots_.clear();
    gridSlots_.clear();
}

engine::NodePtr RewardRowOrGrid::CreateAwardSlot(int index) {
    auto slot = newSlot();
    // The grid gets just the view, so the slot itself is kept here for SetSlotData; a second call
    // for the same index replaces the slot kept before.
    gridSlots_[index] = slot;
    return slot->view;
}

// Without data, or for an index that no cell was made for, nothing changes.
void RewardRowOrGrid::SetSlotData(const AwardRecord* data, int index) {
    if (!data) return;
    const auto it = gridSlots_.find(index);
    if (it != gridSlots_.end()) it->second->setAwardData(data);
}
