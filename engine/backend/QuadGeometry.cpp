/*
 * Turns one quad command into four matching positions and texture coordinates, dividing texels by
 * the texture size. Flips only exchange texture coordinates, so the positions never depend on
 * them.
 */
#include "engine/backend/QuadGeometry.h"

#include <algorithm>
#include <utility>

namespace engine {

QuadCorners quadCorners(const QuadCommand& q, int textureWidth, int textureHeight) {
    QuadCorners out;
    const Rect& r = q.rect;
    out.position = {Vec2{r.getMinX(), r.getMinY()}, Vec2{r.getMaxX(), r.getMinY()}, Vec2{r.getMaxX(), r.getMaxY()},
                    Vec2{r.getMinX(), r.getMaxY()}};
    const float tw = static_cast<float>(std::max(1, textureWidth));
    const float th = static_cast<float>(std::max(1, textureHeight));
    Rect s = q.source;
    // An empty source becomes the full texture before any division.
    if (s.size.empty()) s = {0, 0, tw, th};
    const float u0 = s.getMinX() / tw;
    const float v0 = s.getMinY() / th;
    if (!q.sourceRotated) {
        float left = u0;
        float right = s.getMaxX() / tw;
        float top = v0;
        float bottom = s.getMaxY() / th;
        if (q.flipX) std::swap(left, right);
        if (q.flipY) std::swap(top, bottom);
        // Positions run upwards and texture rows downwards, so the bottom corners take the larger
        // v.
        out.texCoord = {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{right, top}, Vec2{left, top}};
        return out;
    }
    // Stored turned 90 degrees clockwise: the upright w x h occupies h x w.
    const float u1 = (s.getMinX() + s.size.height) / tw;
    const float v1 = (s.getMinY() + s.size.width) / th;
    // The upright top-left corner lies at the stored top-right. A 30x10 image at the origin of a
    // 100x100 texture spans u 0 to 0.1 and v 0 to 0.3, so tl is (0.1, 0).
    Vec2 tl{u1, v0}, tr{u1, v1}, br{u0, v1}, bl{u0, v0};
    if (q.flipX) {
        std::swap(tl, tr);
        std::swap(bl, br);
    }
    if (q.flipY) {
        std::swap(tl, bl);
        std::swap(tr, br);
    }
    out.texCoord = {bl, br, tr, tl};
    return out;
}

}  // namespace engine
