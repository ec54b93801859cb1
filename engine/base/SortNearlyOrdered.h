// Sorting a list that was in order last time and has changed a little since:
// the children of a layer whose figures change depth as they walk, the name
// plates of a crowd ordered front to back. Insertion sorts such a list in
// one pass and a few shifts, where a general sort costs n log n comparisons
// each frame; a list that changed much (its shifts pass a few per element)
// is handed to std::sort instead, so no list costs more than about twice
// what std::sort costs.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace engine {

// Sorts [first, last) by `less`; elements that compare equal keep their
// order as long as the insertion pass finishes.
template <typename It, typename Less>
void sortNearlyOrdered(It first, It last, Less less) {
    const auto n = static_cast<std::size_t>(std::distance(first, last));
    if (n < 2) return;
    std::size_t budget = 4 * n + 16;
    for (It i = std::next(first); i != last; ++i) {
        if (!less(*i, *std::prev(i))) continue;
        auto value = std::move(*i);
        It hole = i;
        for (; hole != first && less(value, *std::prev(hole)); --hole) {
            *hole = std::move(*std::prev(hole));
            if (--budget == 0) {
                *std::prev(hole) = std::move(value);
                std::sort(first, last, less);
                return;
            }
        }
        *hole = std::move(value);
    }
}

}  // namespace engine
