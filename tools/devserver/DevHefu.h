// What the development world answers for the server-merge overlord and
// territory pages (system 149):
//
//   (149, 3)  the overlord record: the seat held by 剑无双 of 青云宗 (body
//             1001, weapon 1001, wing 1000, title 53), the leader's rewards
//             (type 5) and the members' (type 1)
//   (149, 7)  three territory rows: claimed, claimable and not yet
//             claimable, with their awards
//   (149, 8)  row (uint16): a claimable row is claimed (1 -> 2) and the rows
//             are sent again (149, 7); any other row is refused (logged,
//             nothing sent)
//
// gm "@wsbz empty" empties the seat, "@wsbz held" gives it back (each sends
// the record again); "@ldzb" makes every row claimable again.
// Test and development tooling only; not thread-safe (DevWorld calls in under its lock).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevHefu {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };

    std::optional<Answer> handle(const native::Frame& request);
    std::optional<Answer> gm(const std::string& text);

    native::Frame overlord() const;
    native::Frame territory() const;

    bool seatHeld() const { return held_; }
    const std::array<int, 3>& rowStates() const { return rows_; }

private:
    bool held_ = true;
    std::array<int, 3> rows_{2, 1, 0};
};

}  // namespace devserver
