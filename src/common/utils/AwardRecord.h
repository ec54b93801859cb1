// The award record: one entry of a reward list as the server sends it (see
// Utils::readAward for the wire layout) or as a data table lists it, and as
// the item slot draws it.
#pragma once

#include <cstdint>
#include <optional>

struct AwardRecord {
    // Award kind (the numbering of award types, not of money types): 0 item,
    // 2 experience, 3 sect contribution, 4 magic treasure, 5 copper, 6
    // artifact soul stone, 7 bound yuanbao, 11 chaos tears, 15 yuanbao, and
    // the other currencies and point kinds the item slot draws.
    int type = 0;
    // The item id of an item award, the treasure id of a treasure award, the
    // soul-stone id of a soul-stone award (the slot writes it from `itemId`),
    // 0 for an award that is an amount only.
    std::int32_t id = 0;
    // The amount. Wider than the wire's 32 bits so that merged amounts add
    // up without overflow.
    std::int64_t count = 0;
    // The bound flag as sent (0 not bound).
    int bind = 0;
    // Soul-stone awards only: the stone's id as the record arrives.
    std::optional<std::int32_t> itemId{};
    // The data tables' grouping of a reward row; nothing here reads it.
    int group = 0;

    bool operator==(const AwardRecord&) const = default;
};
