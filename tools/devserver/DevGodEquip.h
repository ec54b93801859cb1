// What the development world answers for the god-equipment hall, so that a
// person can raise every upgrade of the hero's slots:
//
//   at the first entry    (7, 48) every enchant record, (7, 50) every star colour
//   (7, 49) enchant       position (int8): +10 experience; a full level rises
//                         (to 24 at most); answered with the position's (7, 49)
//   (7, 51) star colour   position (int8): one star more (16 at most);
//                         (7, 51) result 0 (1 at the top) and a new (7, 50)
//   (7, 53)               every soul-fusion record
//   (7, 54) soul fusion   slot type (uint8): one level more (109 at most), a new (7, 53)
//   (7, 66)               every xuanjing record
//   (7, 67) xuanjing      slot type, hole (int8 each), stone id (int32): the
//                         stone fills the hole; five filled holes raise the
//                         level (9 at most) and empty them; a new (7, 66)
//
// Costs are not checked: the world's bag does not hold the materials. Out-of-range
// positions, slot types and holes are refused (logged, nothing sent).
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevGodEquip {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };

    DevGodEquip();

    // The hero's enchant and star-colour lists, sent at its first entry.
    std::vector<native::Frame> entryFrames() const;
    // The answer to one of the requests above; nothing for another message.
    // Throws native::PacketReadError for a body too short for its fields.
    std::optional<Answer> handle(const native::Frame& request);

private:
    struct Enchant {
        int level = 0;
        int exp = 0;
    };
    struct XuanJing {
        int level = 0;
        std::array<int, 5> stones{};  // stone id per hole, 0 when empty
    };
    native::Frame enchantList() const;
    native::Frame starList() const;
    native::Frame soulFusionList() const;
    native::Frame xuanJingList() const;

    std::array<Enchant, 10> enchant_;
    std::array<int, 10> stars_{};
    std::array<int, 10> soulFusion_{};  // by slot type − 1
    std::array<XuanJing, 10> xuanJing_;
};

}  // namespace devserver
