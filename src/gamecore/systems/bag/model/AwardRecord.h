// The shared award record: one entry of a reward list as the shared item
// slot (BagSlot) shows it. Type 0 is an item (id: the item id); the other
// types are currencies and points (AwardType).
#pragma once

#include <cstdint>

struct AwardRecord {
    std::uint8_t bind = 0;
    std::int32_t count = 0;
    std::int32_t id = 0;
    std::uint8_t type = 0;

    bool operator==(const AwardRecord&) const = default;
};
