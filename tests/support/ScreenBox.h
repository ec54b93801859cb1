// Where a node lies on the screen, and what two such boxes share: for tests
// that check that one widget leaves another in view.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace testsupport {

// The node's content box in screen (world) coordinates: the box round its
// four corners, so that a turned node lies wholly inside it.
inline engine::Rect screenBox(const engine::Node& node) {
    const engine::Size s = node.getContentSize();
    const engine::Vec2 corners[] = {{0, 0}, {s.width, 0}, {0, s.height}, {s.width, s.height}};
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const auto& c : corners) {
        const engine::Vec2 w = node.convertToWorldSpace(c);
        minX = std::min(minX, w.x);
        minY = std::min(minY, w.y);
        maxX = std::max(maxX, w.x);
        maxY = std::max(maxY, w.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// True when the two boxes share more than a pixel's strip (edges that touch do not cover).
inline bool covers(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect both = a.intersection(b);
    return both.size.width > 1 && both.size.height > 1;
}

// True when `inner` lies wholly inside `outer`.
inline bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return outer.containsPoint({inner.getMinX(), inner.getMinY()}) &&
           outer.containsPoint({inner.getMaxX(), inner.getMaxY()});
}

}  // namespace testsupport
