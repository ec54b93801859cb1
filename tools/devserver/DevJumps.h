// The jump points of the development world: the trigger box and the landing
// tile of each, as the client's map of scene 1001 has them (a test reads the
// shipped map to check that they agree). A jump through a jump point is
// believed only from inside its box and only to its landing tile.
//
// Test and development tooling only.
#pragma once

#include <array>

#include "tools/devserver/DevScene.h"

namespace devserver {

struct DevJumpPoint {
    int id = 0;
    // The trigger box in tiles, edges included.
    int left = 0, top = 0, right = 0, bottom = 0;
    int landX = 0, landY = 0;

    // Whether a map point lies in the box: x from left x 32 to
    // (right + 1) x 32, y likewise, both ends included (the client's rule).
    bool contains(MapPoint at) const;
};

// The ravine's jump point: tile (18, 10) west of it, landing on (25, 10).
inline constexpr std::array<DevJumpPoint, 1> kJumpPoints = {DevJumpPoint{1, 18, 10, 18, 10, 25, 10}};

// The jump point whose box holds `at` and whose landing is tile (tx, ty),
// or nullptr: a jump-point jump from there to there is one the world allows.
const DevJumpPoint* jumpPointFor(MapPoint at, int tx, int ty);

}  // namespace devserver
