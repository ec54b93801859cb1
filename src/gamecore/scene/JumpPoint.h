// The jump points of a map as the client reads them from the map's objects
// of type above 0 (the map scene's objects, XGameScene.h).
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/Types.h"

// A jump point's data text: numbers separated by ",", in tiles: the trigger
// box (left, top, right, bottom, edges included), the landing tile, then the
// middle points of the flight as x, y pairs. Fields are trimmed and an empty
// last field (a trailing comma) is ignored; the first six must be whole
// numbers. Middle points stop at a pair that is not two numbers, and a last
// unpaired number is ignored.
struct JumpPointData {
    int left_top_x = 0;
    int left_top_y = 0;
    int right_bottom_x = 0;
    int right_bottom_y = 0;
    int target_x = 0;
    int target_y = 0;
    std::vector<engine::Vec2> middlePoints;

    // Whether a map point lies in the trigger box: x from left x 32 to
    // (right + 1) x 32, y likewise, both ends included.
    bool containsMapPoint(float mapX, float mapY) const;
};

// The jump-point record of the current scene's table.
struct JumpPoint : JumpPointData {
    int id = 0;
    // The object's type.
    int ref_id = 0;
    // The box's centre in tiles (may be fractional).
    float center_x = 0.0f;
    float center_y = 0.0f;
    // The second data text as a number: 2 and 3 make the jump a dash.
    std::optional<int> jumpType;
};
using JumpPointTable = std::map<int, JumpPoint>;

// What a jump through the jump point near a point takes.
struct JumpPointArgs {
    std::vector<engine::Vec2> middlePoints;  // tiles
    std::optional<int> jumpType;
    int id = 0;
};
