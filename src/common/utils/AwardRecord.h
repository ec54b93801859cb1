// The award record: one entry of a reward list as the server sends it (see
// Utils::readAward for the wire layout) and as the item slot draws it.
#pragma once

#include <cstdint>

struct AwardRecord {
    // Award kind: 0 item, 2 experience, 4 magic treasure, 5 copper, 7 bound
    // yuanbao, 15 yuanbao, and the others of the item tables.
    int type = 0;
    // The item id of an item award, the treasure id of a treasure award, 0
    // for an award that is an amount only.
    std::int32_t id = 0;
    // The amount. Wider than the wire's 32 bits so that merged amounts add
    // up without overflow.
    std::int64_t count = 0;
    // The bound flag as sent (0 not bound).
    int bind = 0;

    bool operator==(const AwardRecord&) const = default;
};
