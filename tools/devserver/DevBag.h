// The smelting furnace of the development world, so that a person can smelt
// from the bag window's smelting tab:
//
//   (7, 21) furnace data          (7, 22) level, fight, attributes, the
//                                 experience of the level and its need
//   (7, 23) smelt: n, n series    each series takes one unit from its bag
//                                 stack ((8, 3) or (8, 1)); unknown series
//                                 give nothing; then the result (7, 24) with
//                                 the experience gained and a strengthening
//                                 stone per three units, then (7, 22) again
//
// Compounding (8, 35) is the bag's (DevItems). The furnace is one for the
// whole run. Frames come back unnumbered (series 0); the world numbers them.
// Not thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevItems;

class DevBag {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    static constexpr int kExpPerUnit = 40;
    static constexpr int kTopLevel = 250;
    static constexpr int kRewardItem = 39000;

    // A smelting request; nothing for another message. Throws
    // native::PacketReadError for a body too short for its fields.
    std::optional<Answer> handle(const native::Frame& request, DevItems& items, std::int32_t roleId);

    int level() const { return level_; }
    int exp() const { return exp_; }
    // The experience the current level needs.
    int need() const { return level_ >= kTopLevel ? 0 : 100 + 20 * level_; }
    native::Frame furnaceFrame() const;

private:
    int level_ = 1;
    int exp_ = 0;
};

}  // namespace devserver
