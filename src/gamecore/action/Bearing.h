// The direction arithmetic the actors and the stick share. Bearings are
// measured from straight up (positive y) clockwise toward positive x, in
// degrees in [0, 360).
#pragma once

#include <optional>
#include <utility>

#include "engine/base/Types.h"

class Bearing {
public:
    Bearing() = delete;

    // The bearing of to - from in degrees, none for a zero vector. It is
    // taken as computed: a point meant to lie on a sector's edge but placed
    // in float coordinates lands on one side of it.
    static std::optional<double> angleOf(engine::Vec2 from, engine::Vec2 to);
    // (8-way code, coarse code) of a bearing, taken modulo 360:
    // 8-way = (ceil((bearing - 22.5) / 45) mod 8) + 1, so each sector holds
    // its clockwise edge (22.5 is TOP, just above it RIGHT_TOP);
    // coarse = ceil(bearing / 90) x 2: 2, 4, 6 or 8, and 0 for straight up.
    static std::pair<int, int> dirByDeg(double degrees);
    // dirByDeg of the bearing of to - from; none for equal points.
    static std::optional<std::pair<int, int>> dir(engine::Vec2 from, engine::Vec2 to);
    // 2 below 90 degrees, 4 below 180, 6 below 270, else 8; none when the
    // difference has a zero x or a zero y.
    static std::optional<int> dirBy4(engine::Vec2 from, engine::Vec2 to);
};
