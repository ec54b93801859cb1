// Bodies of the fashion replies for the tests.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/WireBody.h"

namespace fashiontest {

struct Entry {
    int id;
    std::int32_t t;
    int over;    // 1 = expired
    int active;  // 0 = not yet activated
    int star;
};

// The entries alone.
inline std::vector<std::uint8_t> entries(const std::vector<Entry>& list) {
    testsupport::Body b;
    for (const auto& e : list) {
        b.u16(static_cast<std::uint16_t>(e.id)).i32(e.t).u8(static_cast<std::uint8_t>(e.over));
        b.u8(static_cast<std::uint8_t>(e.active)).u8(static_cast<std::uint8_t>(e.star));
    }
    return b;
}
// n activated entries with the ids 1 to n.
inline std::vector<std::uint8_t> entries(int n) {
    std::vector<Entry> list;
    for (int i = 1; i <= n; ++i) list.push_back({i, 0, 0, 1, 0});
    return entries(list);
}

// (163, 1): worn id, count, entries.
inline testsupport::Body list(int curId, const std::vector<Entry>& list) {
    testsupport::Body b;
    b.u16(static_cast<std::uint16_t>(curId)).u16(static_cast<std::uint16_t>(list.size())).raw(entries(list));
    return b;
}

// (163, 4): count, ids.
inline testsupport::Body news(const std::vector<int>& ids) {
    testsupport::Body b;
    b.u8(static_cast<std::uint8_t>(ids.size()));
    for (int id : ids) b.u16(static_cast<std::uint16_t>(id));
    return b;
}

}  // namespace fashiontest
