/*
 * Picks the jump point for a requested landing: the landing tile must match exactly before the
 * pixel box is tested, and the first match wins.
 */
#include "tools/devserver/DevJumps.h"

namespace devserver {

bool DevJumpPoint::contains(MapPoint at) const {
    return at.x >= left * kTilePixels && at.x <= (right + 1) * kTilePixels && at.y >= top * kTilePixels &&
           at.y <= (bottom + 1) * kTilePixels;
}

const DevJumpPoint* jumpPointFor(MapPoint at, int tx, int ty) {
    for (const DevJumpPoint& p : kJumpPoints) {
        if (p.landX == tx && p.landY == ty && p.contains(at)) return &p;
    }
    return nullptr;
}

}  // namespace devserver
