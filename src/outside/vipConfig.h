// The VIP table lies outside the client. This stand-in is the least the
// experience wheel needs: per VIP level the extra wheel claims
// (`ExpwheelCount`), row level + 1 of a small table of ours (VIP 0 has none,
// then one more every three levels); a level beyond the table reads its last row.
// stand-in: outside
#pragma once

#include <algorithm>
#include <array>

struct vipConfig {
    struct Row {
        int ExpwheelCount = 0;
    };
    static constexpr std::array<Row, 16> kRows = {
        {{0}, {0}, {0}, {1}, {1}, {1}, {2}, {2}, {2}, {3}, {3}, {3}, {4}, {4}, {4}, {5}}};
    // Row n (from 1) of the table; row 1 for anything below.
    static const Row& row(int n) {
        const int i = std::clamp(n, 1, static_cast<int>(kRows.size())) - 1;
        return kRows[static_cast<std::size_t>(i)];
    }
    // The row of a VIP level.
    static const Row& forVip(int vip) { return row(vip + 1); }
};
