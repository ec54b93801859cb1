// A row of award icons (the shared item slot) in a holder, left to right,
// scaled and spaced as the ranking events' tier items draw them.
// Game thread only.
#pragma once

#include <memory>
#include <vector>

#include "common/utils/AwardRecord.h"

namespace engine {
class Widget;
}
class BagSlot;

namespace awardicons {

// Empties the holder and places one slot per award, in order; with
// `everyEntry` false an award whose count is not above 0 is left out. The
// returned slots keep the icons' touch handling; hold them with the row.
std::vector<std::shared_ptr<BagSlot>> place(engine::Widget& holder, const std::vector<AwardRecord>& awards,
                                            bool everyEntry, float scale = 0.8f, float step = 80.0f);

}  // namespace awardicons
