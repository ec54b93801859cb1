// Whether two boxes share an area, not just an edge: boxes laid side by
// side (a tip placed against a button, two name plates stacked) do not
// overlap. The engine's Rect::intersectsRect counts touching edges as
// overlapping.
#pragma once

#include "engine/base/Types.h"

inline bool sharesArea(const engine::Rect& a, const engine::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}
