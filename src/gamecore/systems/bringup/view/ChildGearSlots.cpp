/*
 * Creates three gear slots inside a page's own drawing and later fills or empties them. buildSlots
 * finds the numbered widgets, puts a slot in each background, sets the arrow above it moving and
 * returns the slots; the page keeps them and passes them one at a time to showWorn whenever its
 * worn gear changes.
 */
#include "gamecore/systems/bringup/view/ChildGearSlots.h"

#include <fmt/format.h>

#include <utility>

#include "engine/actions/ActionInterval.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/marry/view/MarryPage.h"

namespace childgear {

namespace {

// The height the wear arrows bob up from, in their background's space.
constexpr float kArrowBase = 47.93f;
// The arrows travel from y 47.93 to 55.93 and back, 0.8 s each way, so one bob lasts 1.6 s.
constexpr float kArrowRise = 8.0f;
constexpr float kArrowHalfBob = 0.8f;

}  // namespace

Slots buildSlots(const MarryPage& page, const char* texturePrefix, const std::function<void(int)>& onSlot,
                 const std::function<void(int)>& onArrow) {
    Slots slots;
    for (int i = 1; i <= 3; ++i) {
        auto bg = page.widget<engine::ImageView>(fmt::format("equipBg_{}", i));
        bg->loadTexture(fmt::format("{}{}.png", texturePrefix, i), engine::TextureResType::Frame);
        auto slot = BagSlot::create();
        slot->view->setAnchorPoint({0, 0});
        slot->view->setPosition(-4, -4);
        showWorn(*slot, nullptr);
        bg->addChild(slot->view);
        // Both callbacks are copied into the listeners along with i, so whatever they capture,
        // here the page, must outlive the taps.
        slot->setClickEvent([onSlot, i] { onSlot(i); });
        slots[static_cast<std::size_t>(i - 1)] = std::move(slot);

        auto arrow = page.widget(fmt::format("equip_btn_{}", i));
        const float x = arrow->getPosition().x;
        arrow->setPosition(x, kArrowBase);
        arrow->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::MoveTo::create(kArrowHalfBob, {x, kArrowBase + kArrowRise}),
                                      engine::MoveTo::create(kArrowHalfBob, {x, kArrowBase})})));
        arrow->setVisible(false);
        // Over the slot added after it: drawn on it and taking its taps first.
        arrow->setLocalZOrder(1);
        arrow->setTouchEnabled(true);
        arrow->addClickEventListener([onArrow, i](engine::Widget*) { onArrow(i); });
    }
    return slots;
}

void showWorn(BagSlot& slot, const std::shared_ptr<UserItem>& piece) {
    if (piece) {
        // Has to be switched back on, because the empty branch hid the background when the slot
        // was last cleared.
        slot.setBgVisible(true);
        slot.setIconByItemId(piece->itemId);
    } else {
        slot.setEmpty();
        slot.setBgVisible(false);
    }
}

}  // namespace childgear
