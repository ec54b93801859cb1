// Value types shared by the whole engine: points, sizes, rectangles, colours
// and a few math helpers. Coordinates are design units with the origin at the
// bottom left and y pointing up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float degreesToRadians(float degrees) {
    return degrees * kPi / 180.0f;
}
constexpr float radiansToDegrees(float radians) {
    return radians * 180.0f / kPi;
}

// Interpolates so that t = 0 gives exactly a and t = 1 gives exactly b.
constexpr float lerp(float a, float b, float t) {
    // t is not clamped, so values outside 0..1 extrapolate: lerp(10, 20, 1.5) gives -5 + 30 = 25.
    // The shorter a + (b - a) * t could miss b at t = 1 through rounding.
    return a * (1.0f - t) + b * t;
}

// The tolerance is absolute, not relative. Floats near 1000 lie about 6e-5 apart, so with the
// default epsilon only identical values match there. NaN never matches.
inline bool fuzzyEqual(float a, float b, float epsilon = 1e-5f) {
    return std::fabs(a - b) <= epsilon;
}

// Rounds to the nearest integer and clamps to 0..255.
inline std::uint8_t toByte(float value) {
    // lround takes halves away from zero, so 127.5 becomes 128. The clamp must come before the
    // narrowing cast, or 256 would wrap to 0.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison, field by field; computed positions are better compared with fuzzyEquals.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    // The z part of the 3D cross product. With y pointing up it is positive when o lies
    // counterclockwise from this vector: (1, 0) cross (0, 1) = 1.
    constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
    // Enough for comparing lengths, and it spares the square root.
    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }
    float distance(Vec2 o) const { return (*this - o).length(); }
    // The unit vector in the same direction; the zero vector stays zero.
    Vec2 normalized() const {
        const float len = length();
        // (3, 4) has length 5 and gives (0.6, 0.8). The test keeps 0 / 0 from filling the result
        // with NaN.
        return len > 0.0f ? Vec2{x / len, y / len} : Vec2{};
    }
    // Each axis is tested on its own, so the accepted region is a square around o, not a circle.
    bool fuzzyEquals(Vec2 o, float epsilon = 1e-4f) const {
        return fuzzyEqual(x, o.x, epsilon) && fuzzyEqual(y, o.y, epsilon);
    }
    static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) {
        // The engine:: qualifier is needed: inside Vec2 the plain name finds this member, which
        // hides the free function.
        return {engine::lerp(a.x, b.x, t), engine::lerp(a.y, b.y, t)};
    }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

using Point = Vec2;

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr Size operator+(Size o) const { return {width + o.width, height + o.height}; }
    constexpr Size operator-(Size o) const { return {width - o.width, height - o.height}; }
    constexpr bool operator==(const Size&) const = default;
    // One side at zero or below is enough, so a 10 by 0 size is empty.
    constexpr bool empty() const { return width <= 0.0f || height <= 0.0f; }
    bool fuzzyEquals(Size o, float epsilon = 1e-4f) const {
        return fuzzyEqual(width, o.width, epsilon) && fuzzyEqual(height, o.height, epsilon);
    }
};

// The origin is the lower left corner as long as the size is not negative. Nothing enforces that;
// a negative width puts getMaxX below getMinX.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr bool operator==(const Rect&) const = default;

    // Edges count as inside.
    constexpr bool containsPoint(Vec2 p) const {
        // A point on an edge shared by two rectangles is inside both: (10, 5) belongs to (0, 0,
        // 10, 10) and to (10, 0, 10, 10).
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& r) const {
        // Negates the four ways of being fully apart. The comparisons are strict, so rectangles
        // that only touch do intersect here, although intersection returns an empty one for them.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // The overlap of both rectangles; an empty rectangle at the origin when they do not overlap.
    Rect intersection(const Rect& r) const {
        const float x0 = std::max(getMinX(), r.getMinX());
        const float y0 = std::max(getMinY(), r.getMinY());
        const float x1 = std::min(getMaxX(), r.getMaxX());
        const float y1 = std::min(getMaxY(), r.getMaxY());
        // (0, 0, 10, 10) and (5, 5, 10, 10) give corners 5 and 10 on both axes, hence (5, 5, 5,
        // 5). Equal corners mean a mere touch and count as no overlap.
        if (x1 <= x0 || y1 <= y0) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // The smallest rectangle holding both.
    Rect unionWith(const Rect& r) const {
        // An empty rectangle still takes part with its origin: a default Rect joined with (10, 10,
        // 5, 5) gives (0, 0, 15, 15). Start an accumulation from the first real rectangle instead.
        const float x0 = std::min(getMinX(), r.getMinX());
        const float y0 = std::min(getMinY(), r.getMinY());
        const float x1 = std::max(getMaxX(), r.getMaxX());
        const float y1 = std::max(getMaxY(), r.getMaxY());
        return {x0, y0, x1 - x0, y1 - y0};
    }
    bool fuzzyEquals(const Rect& r, float epsilon = 1e-3f) const {
        return origin.fuzzyEquals(r.origin, epsilon) && size.fuzzyEquals(r.size, epsilon);
    }
};

struct Color4B;
struct Color4F;

struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(const Color3B&) const = default;

    // Only declared here, because the type is still incomplete inside its own body; the values
    // follow after the class.
    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
    static const Color3B YELLOW;
    static const Color3B GRAY;
};

// inline lets every source file that includes this header share one definition without a link
// error.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Not explicit, so a Color3B converts silently, and fully opaque, wherever a Color4B is
    // expected.
    constexpr Color4B(Color3B c, std::uint8_t a_ = 255) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr bool operator==(const Color4B&) const = default;
    constexpr Color3B rgb() const { return {r, g, b}; }

    static const Color4B WHITE;
    static const Color4B BLACK;
    static const Color4B TRANSPARENT;
};

inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};
// Black with zero alpha, so blending its channels towards another colour passes through darker
// shades.
inline constexpr Color4B Color4B::TRANSPARENT{0, 0, 0, 0};

// Channels are nominally 0..1 but are not clamped on the way in; only toColor4B limits them.
struct Color4F {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr explicit Color4F(Color4B c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    constexpr explicit Color4F(Color3B c, float a_ = 1.0f) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(a_) {}
    constexpr bool operator==(const Color4F&) const = default;
    Color4B toColor4B() const {
        // 0.5 becomes 127.5 and then 128, while 1.2 becomes 306 and is clamped to 255. A colour
        // made from bytes returns to the same bytes.
        return {toByte(r * 255.0f), toByte(g * 255.0f), toByte(b * 255.0f), toByte(a * 255.0f)};
    }
};

// Product of two 0..255 channel values, rounded: 255 * x = x, 128 * 128 = 64.
constexpr std::uint8_t multiplyChannel(std::uint8_t a, std::uint8_t b) {
    // Adding 127 turns the truncating division into rounding: 128 * 128 + 127 = 16511, and 16511 /
    // 255 gives 64. The largest case, 65152 / 255, gives 255, so the cast loses nothing.
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127u) / 255u);
}

// Vertical alignment of text in its box (labels and text widgets share it).
enum class TextVAlign { Top, Center, Bottom };

}  // namespace engine
