// Where a node lies on the screen, and what two such boxes share: for tests
// that check that one widget leaves another in view.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace testsupport {

// The node's content box in screen (world) coordinates.
inline engine::Rect screenBox(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    const engine::Vec2 a = node.convertToWorldSpace({0, 0});
    const engine::Vec2 b = node.convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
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
