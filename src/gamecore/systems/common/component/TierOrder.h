// The order of tier lists (level gifts and the award tiers that follow
// them): claimable first, then not yet reached, then claimed; within a group
// the rows keep table order. The list is refilled with the same row views,
// detached and put back, never destroyed, so their listeners and looks stay.
// Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/UiTypes.h"

namespace engine {
class ListView;
}

namespace tierorder {

enum class Tier { Claimable = 0, Unreached = 1, Claimed = 2 };

// The positions (from 0) of `tiers` in shown order.
std::vector<std::size_t> order(const std::vector<Tier>& tiers);

// Empties the list without destroying its items and refills it with `items` in order.
void refill(engine::ListView& list, const std::vector<engine::WidgetPtr>& items);

}  // namespace tierorder
