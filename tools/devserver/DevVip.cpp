/*
 * Derives the VIP level and its frames from hero level and recharged yuanbao by calculation alone,
 * keeping no state.
 */
#include "tools/devserver/DevVip.h"

#include <algorithm>
#include <limits>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevFeatures.h"

namespace devserver {

// Level 25 with 700 recharged: 25 / 10 credits VIP 2, and 300 + 700 = 1000 reaches VIP 3 (980).
// Levels from 100 up all credit VIP 10.
std::int64_t DevVip::total(int heroLevel, std::int64_t recharged) {
    const int credited = std::clamp(heroLevel / 10, 0, static_cast<int>(kNeeds.size()) - 1);
    return kNeeds[static_cast<std::size_t>(credited)] + std::max<std::int64_t>(recharged, 0);
}

int DevVip::level(std::int64_t total) {
    int reached = 0;
    for (std::size_t l = 0; l < kNeeds.size(); ++l) {
        if (total >= kNeeds[l]) reached = static_cast<int>(l);
    }
    return reached;
}

native::Frame DevVip::state(std::int64_t total) {
    native::NetPacket body;
    // Totals beyond int32 are sent as its maximum instead of wrapping.
    body.writeInt(static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<std::int32_t>::max())));
    return native::Frame{0, 80, 1, body.data()};
}

std::vector<native::Frame> DevVip::frames(std::int64_t total) {
    return {state(total), DevFeatures::heroRow("vip", level(total))};
}

}  // namespace devserver
