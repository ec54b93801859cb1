/*
 * Lays awards out as a row of item slots and returns the slots to the caller, who has to keep
 * them.
 */
#include "gamecore/systems/openserver/view/AwardIcons.h"

#include "engine/ui/Widget.h"
#include "gamecore/systems/bag/view/BagSlot.h"

namespace awardicons {

std::vector<std::shared_ptr<BagSlot>> place(engine::Widget& holder, const std::vector<AwardRecord>& awards,
                                            bool everyEntry, float scale, float step) {
    holder.removeAllChildren();
    std::vector<std::shared_ptr<BagSlot>> slots;
    float x = 0.0f;
    for (const auto& a : awards) {
        // A skipped award leaves no gap, because x moves on only after a slot is placed: counts 5,
        // 0, 2 at step 80 give slots at 0 and 80.
        if (!everyEntry && a.count <= 0) continue;
        auto slot = BagSlot::create();
        slot->setAwardData(a);
        slot->setClickToOpenTips();
        slot->view->setScale(scale);
        // The content size ignores the scale, so the height is scaled here before centring.
        const float h = slot->view->getContentSize().height * scale;
        slot->view->setPosition({x, (holder.getContentSize().height - h) / 2.0f});
        holder.addChild(slot->view);
        slots.push_back(std::move(slot));
        x += step;
    }
    return slots;
}

}  // namespace awardicons
