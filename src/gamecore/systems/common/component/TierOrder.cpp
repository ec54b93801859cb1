/*
 * Works out the shown order as positions, and separately swaps a list's contents for rows the
 * caller has already ordered.
 */
#include "gamecore/systems/common/component/TierOrder.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"

namespace tierorder {

std::vector<std::size_t> order(const std::vector<Tier>& tiers) {
    std::vector<std::size_t> out;
    out.reserve(tiers.size());
    // One pass per group keeps table order within it: {Claimed, Claimable, Unreached, Claimable}
    // gives 1, 3, 2, 0.
    for (Tier group : {Tier::Claimable, Tier::Unreached, Tier::Claimed}) {
        for (std::size_t i = 0; i < tiers.size(); ++i) {
            if (tiers[i] == group) out.push_back(i);
        }
    }
    return out;
}

void refill(engine::ListView& list, const std::vector<engine::WidgetPtr>& items) {
    while (!list.getItems().empty()) {
        // A copy of the pointer, not a reference into the list, holds the row while it is being
        // removed.
        const engine::WidgetPtr item = list.getItems().back();
        list.removeChild(item.get(), false);
    }
    for (const auto& item : items) list.pushBackCustomItem(item);
}

}  // namespace tierorder
