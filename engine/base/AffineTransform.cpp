/*
 * Holds the parts of the transform that need trigonometry, bounds or a division.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// At 90 degrees (1, 0) goes to (0, -1), which is clockwise with y up.
AffineTransform AffineTransform::rotation(float clockwiseDegrees) {
    const float r = degreesToRadians(clockwiseDegrees);
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs, -sn, sn, cs, 0, 0};
}

// Takes all four corners, since a rotation or negative scale can make any of them the extreme one.
Rect AffineTransform::apply(const Rect& r) const {
    const Vec2 p0 = apply(Vec2{r.getMinX(), r.getMinY()});
    const Vec2 p1 = apply(Vec2{r.getMaxX(), r.getMinY()});
    const Vec2 p2 = apply(Vec2{r.getMinX(), r.getMaxY()});
    const Vec2 p3 = apply(Vec2{r.getMaxX(), r.getMaxY()});
    const float minX = std::min({p0.x, p1.x, p2.x, p3.x});
    const float maxX = std::max({p0.x, p1.x, p2.x, p3.x});
    const float minY = std::min({p0.y, p1.y, p2.y, p3.y});
    const float maxY = std::max({p0.y, p1.y, p2.y, p3.y});
    return {minX, minY, maxX - minX, maxY - minY};
}

// Scaling by 2 with tx = 10 has determinant 4 and inverts to a scale of 0.5 with tx = -5.
AffineTransform AffineTransform::inverted() const {
    const float det = determinant();
    if (det == 0.0f || !std::isfinite(det)) return {};
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace engine
