// The seven advancement kinds that the offers and the critical day name,
// with the line (the advancement window's tab and the lines' numbering
// elsewhere) each stands for: the kinds swap wing and divine weapon, kind 2
// being line 3 and kind 3 line 2. A kind outside 1 to 7 reads as kind 1.
#pragma once

#include <array>
#include <cstddef>

namespace advancekinds {

struct Kind {
    int kind;
    const char* name;
    int line;
};

inline constexpr std::array<Kind, 7> kKinds{{
    {1, "坐骑", 1},
    {2, "神兵", 3},
    {3, "仙羽", 2},
    {4, "灵宠", 4},
    {5, "法器", 5},
    {6, "剑气", 6},
    {7, "影迹", 7},
}};

inline constexpr const Kind& of(int kind) {
    return kind >= 1 && kind <= 7 ? kKinds[static_cast<std::size_t>(kind - 1)] : kKinds[0];
}

}  // namespace advancekinds
