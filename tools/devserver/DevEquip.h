// What the development world answers for the hero's worn equipment, so that
// a person can wear, take off, identify, strengthen and cast:
//
//   (7, 4)  the worn list          (7, 3): count, then the worn item records
//   (7, 8)  strengthen states      (7, 8): count, then series, rate, tupo
//   (7, 43) casting view           (7, 43): count, then slot, bonus, level
//   (7, 1)  put on: series         the bag stack leaves (8, 1), the piece
//                                  worn in its slot enters the bag (8, 2),
//                                  then (7, 1) with the series
//   (7, 2)  take off: series       the piece enters the bag (8, 2), (7, 2)
//   (7, 7)  identify: series       the stack's identified bit: (8, 9) with
//                                  the record, then (7, 30) with the series
//   (7, 44) cast: slot type        one casting level more (30 at most):
//                                  (7, 44) slot, 1, 0, level
//
// The GM line "@wear" dresses the hero in a whole set of the world's own
// equipment for its level (the 仙灵 set below level 110, the 流光 set from
// there): all ten slots, in the quality colours from green to red, some
// strengthened, the weapon with a gem, the clothes with a legend star, the
// hat washed; the worn list (7, 3) and strengthen states (7, 8) follow.
//
// Strengthening, breakthroughs and the other growth requests are
// DevEquipGrowth's, on the same worn pieces. Materials and money are not
// checked here. Unknown series and slot types are
// refused (logged, nothing sent). Each role keeps its worn list for the
// run. Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/struct/UserItem.h"
#include "native/net/Framing.h"
#include "tools/devserver/DevItems.h"

namespace devserver {

class DevEquip {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    struct Worn {
        UserItem item;
        int rate = 0;
        int tupo = 0;
    };
    static constexpr int kCastTop = 30;

    // The answer to one of the requests above; nothing for another message.
    // Throws native::PacketReadError for a body too short for its fields.
    std::optional<Answer> handle(const native::Frame& request, std::int32_t roleId, DevItems& items);
    // The answer to "@wear" for a hero of `level`; nothing for another line.
    std::optional<Answer> gm(const std::string& line, std::int32_t roleId, int level);

    // The role's worn pieces (the starting set before its first request).
    std::vector<Worn>& wornOf(std::int32_t roleId);

private:
    struct State {
        std::vector<Worn> worn;
        std::array<int, 10> cast{};
        std::int64_t nextSeries = 0;
    };
    State& state(std::int32_t roleId);

    std::map<std::int32_t, State> states_;
};

}  // namespace devserver
