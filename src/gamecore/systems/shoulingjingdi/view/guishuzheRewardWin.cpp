/*
 * Fills a scrolling list with reward slots on behalf of whoever opens the window. The opener calls
 * open() and then showReward() on the result; each award becomes a scaled slot inside a cell of
 * its own, and a second call adds to the first.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/shoulingjingdi/view/guishuzheRewardWin.h"

#include "common/ui/UIManager.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"
#include "gamecore/systems/shoulingjingdi/view/ShoulingjingdiSlots.h"

guishuzheRewardWin::guishuzheRewardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    list_ = requiredWidget<engine::ListView>("ListView_reward");
    shoulingjingdi::hook(*this, "Panel_2",
                         [] { UIManager::instance().hide_window(winnames::guishuzhe_reward); });
}

std::shared_ptr<guishuzheRewardWin> guishuzheRewardWin::find() {
    return std::dynamic_pointer_cast<guishuzheRewardWin>(
        UIManager::instance().find_window(winnames::guishuzhe_reward));
}

std::shared_ptr<guishuzheRewardWin> guishuzheRewardWin::open() {
    return UIManager::instance().showWindowAs<guishuzheRewardWin>(winnames::guishuzhe_reward);
}

void guishuzheRewardWin::showReward(const std::vector<AwardRecord>& list) {
    for (const auto& award : list) {
        auto slot = shoulingjingdi::awardSlot(award, kSlotScale);
        // A list item of the slot's scaled size, the slot centred in it.
        const float side = BagSlot::kSlotSize * kSlotScale;
        // With a slot size of 80 the side is 64, the cell 72 by 64 and the slot's position (36,
        // 32), which leaves 4 units free on each side.
        auto cell = engine::Layout::create();
        cell->setContentSize({side + 8.0f, side});
        slot->view->setPosition({(side + 8.0f) / 2, side / 2});
        cell->addChild(slot->view);
        list_->pushBackCustomItem(cell);
        // The cell holds just the view, so the slot object is kept here. The move comes last
        // because it empties the local pointer.
        slots_.push_back(std::move(slot));
    }
}
