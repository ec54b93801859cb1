// What the recharge and national-day page models share: the shown page of
// one container window as a hook, the award list of a reply (its entry
// count signed or unsigned), and the award sound once after a claim.
// Game thread only.
#pragma once

#include <string_view>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"

namespace native {
class NetPacket;
}

namespace rechargefanout {

// The shown page of the open window `name` when it offers R.
template <typename R>
R* page(std::string_view name) {
    return currentPageOf<R>({name});
}

// A reward list: its entry count (8 bits, signed or not), then bind, count, id, type per entry.
std::vector<AwardRecord> readAwards(native::NetPacket& pack, bool signedCount);

// Plays the award sound when `pending`, and clears it.
void awardSound(bool& pending);

}  // namespace rechargefanout
