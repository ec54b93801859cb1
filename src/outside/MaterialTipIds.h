// The item ids that offer their quick-use prompt as soon as they are got:
// the cards and pills a player usually uses at once. The list lies outside
// the client's own tables; these are the development world's.
// stand-in: outside
#pragma once

#include <algorithm>
#include <array>

struct MaterialTipIds {
    static constexpr std::array<int, 6> ids = {50000, 50002, 50003, 50007, 50010, 50011};
    static constexpr bool contains(int itemId) { return std::find(ids.begin(), ids.end(), itemId) != ids.end(); }
};
