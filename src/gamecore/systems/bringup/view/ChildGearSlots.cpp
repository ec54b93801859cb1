#include "gamecore/systems/bringup/view/ChildGearSlots.h"

#include <utility>

#include "engine/ui/Widget.h"
#include "gamecore/systems/bag/view/BagSlot.h"

namespace childgear {

std::shared_ptr<BagSlot> addSlot(engine::Widget& bg, std::function<void()> onTap) {
    auto slot = BagSlot::create();
    slot->view->setAnchorPoint({0, 0});
    slot->view->setPosition(-4, -4);
    showWorn(*slot, nullptr);
    bg.addChild(slot->view);
    slot->setClickEvent(std::move(onTap));
    return slot;
}

void showWorn(BagSlot& slot, const std::shared_ptr<UserItem>& piece) {
    if (piece) {
        slot.setBgVisible(true);
        slot.setIconByItemId(piece->itemId);
    } else {
        slot.setEmpty();
        slot.setBgVisible(false);
    }
}

}  // namespace childgear
