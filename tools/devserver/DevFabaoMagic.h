// What the development world answers for the treasure temple (system 151):
//
//   (151, 45)  the temple's data: luck (int32), the hero's draw count
//              (int32), the claimed targets' bits (int32, target k at bit
//              k - 1); the pool (uint8 count 16; per entry the grand-prize
//              flag uint8 and its awards: uint8 count, then bind uint8,
//              count int32, id int32, type uint8) and the five targets
//              (uint8 count; per target its draw count int32 and its awards)
//   (151, 46)  draw count (uint8: 1, 10 or 50), voucher flag (uint8): the
//              drawn pool indexes (151, 46) (uint8 count, then uint8 each,
//              from 1), the same every run; the draw count and the luck grow
//   (151, 47)  target index (uint8): claims a reached, unclaimed target and
//              answers a new (151, 45); anything else is refused (logged)
//   (151, 48)  the prizes were shown: logged, no answer
//
// Prices and vouchers are not checked. The pool follows the client's table
// (res/data/config/fabaoMagic/make_table.py); indexes 5 and 14 are grand prizes.
// Test and development tooling only; not thread-safe (DevWorld calls in under its lock).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevFabaoMagic {
public:
    static constexpr int kTargets[] = {1, 10, 30, 50, 100};

    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };

    std::optional<Answer> handle(const native::Frame& request);
    native::Frame data() const;

    int draws() const { return draws_; }
    int claimed() const { return claimed_; }

private:
    int draws_ = 8;
    int lucky_ = 12;
    int claimed_ = 0;
    std::uint32_t seed_ = 27;
};

}  // namespace devserver
