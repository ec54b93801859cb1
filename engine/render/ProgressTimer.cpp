/*
 * Draws part of a sprite in proportion to a percentage, and provides actions that animate that
 * percentage. The geometry is worked out in unit-square fractions with y up, by getBarFraction()
 * or getRadialPolygon(), and draw() scales it to the node's size and to the sprite's texture
 * rectangle. The sprite is never drawn itself: it supplies the texture, colour and blend mode. The
 * actions find the timer when they start and then feed it through setPercentage().
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/Renderer.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Both infinities and NaN give 0; std::clamp alone would let NaN through.
float clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

// Clockwise angle from straight up, in [0, 2 pi).
float bearing(Vec2 from, Vec2 to) {
    // The arguments are x before y on purpose: that measures from +y towards +x, so a point
    // straight to the right is at pi / 2.
    float a = std::atan2(to.x - from.x, to.y - from.y);
    if (a < 0) a += 2.0f * kPi;
    return a;
}

// Where a ray from m (inside the unit square) at a clockwise bearing leaves the square.
Vec2 squareExit(Vec2 m, float angle) {
    // Takes the shortest distance to a side the ray is heading for. From (0.5, 0.5) at pi / 2 the
    // direction is (1, 0), the distance 0.5 and the exit (1, 0.5). Sides almost parallel to the
    // ray are skipped to avoid dividing by nearly zero.
    const Vec2 dir{std::sin(angle), std::cos(angle)};
    float best = 1e9f;
    if (dir.x > 1e-7f) best = std::min(best, (1.0f - m.x) / dir.x);
    if (dir.x < -1e-7f) best = std::min(best, -m.x / dir.x);
    if (dir.y > 1e-7f) best = std::min(best, (1.0f - m.y) / dir.y);
    if (dir.y < -1e-7f) best = std::min(best, -m.y / dir.y);
    Vec2 p = m + dir * best;
    // Rounding can land just outside the square.
    return {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
}

}  // namespace

std::shared_ptr<ProgressTimer> ProgressTimer::create(SpritePtr sprite) {
    auto p = std::make_shared<ProgressTimer>();
    p->setSprite(std::move(sprite));
    return p;
}

// The node takes the sprite's size at this moment; draw() uses the node's size, so a later resize
// of the sprite does not show. A null sprite gives an empty size.
void ProgressTimer::setSprite(SpritePtr sprite) {
    _sprite = std::move(sprite);
    setContentSize(_sprite ? _sprite->getContentSize() : Size{});
}

void ProgressTimer::setPercentage(float percentage) {
    _percentage = std::isfinite(percentage) ? std::clamp(percentage, 0.0f, 100.0f) : 0.0f;
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    _midpoint = {clamp01(midpoint.x), clamp01(midpoint.y)};
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    _barChangeRate = {clamp01(rate.x), clamp01(rate.y)};
}

// At 50 % with midpoint (0, 0.5) and change rate (1, 0), half is (0.25, 0.5). The x span
// -0.25..0.25 is then slid to 0..0.5, and y covers 0..1.
Rect ProgressTimer::getBarFraction() const {
    const float alpha = _percentage / 100.0f;
    // Along an axis that changes, the shown length is alpha; along one that does not, all of it.
    const Vec2 half{((1.0f - _barChangeRate.x) + alpha * _barChangeRate.x) * 0.5f,
                    ((1.0f - _barChangeRate.y) + alpha * _barChangeRate.y) * 0.5f};
    // Reversed, the bar grows from the other end.
    const Vec2 mid = _reverse ? Vec2{1.0f - _midpoint.x, 1.0f - _midpoint.y} : _midpoint;
    Vec2 lo = mid - half;
    Vec2 hi = mid + half;
    // Slides a span back inside 0..1 without shortening it; this works because no span is longer
    // than 1.
    auto fit = [](float& a, float& b) {
        if (a < 0.0f) {
            b -= a;
            a = 0.0f;
        }
        if (b > 1.0f) {
            a -= b - 1.0f;
            b = 1.0f;
        }
        a = std::max(a, 0.0f);
    };
    fit(lo.x, hi.x);
    fit(lo.y, hi.y);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Builds the midpoint, the rim point at twelve o'clock, the corners swept so far and the rim point
// where the sweep ends. 25 % around the centre gives (0.5, 0.5), (0.5, 1), (1, 1), (1, 0.5).
std::vector<Vec2> ProgressTimer::getRadialPolygon() const {
    std::vector<Vec2> poly;
    const float alpha = _percentage / 100.0f;
    if (alpha <= 0.0f) return poly;
    const Vec2 m = _midpoint;
    const float sweep = alpha * 2.0f * kPi;
    poly.push_back(m);
    poly.push_back(squareExit(m, 0.0f));
    // Corners in clockwise order from twelve o'clock (counter-clockwise when reversed).
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 c : {Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}, Vec2{0, 1}}) {
        // A corner that coincides with the midpoint has no bearing.
        if (c.x == m.x && c.y == m.y) continue;
        float a = bearing(m, c);
        // Mirrored bearings let the same ascending sort and sweep test serve both directions.
        if (_reverse) a = a > 0 ? 2.0f * kPi - a : 0.0f;
        corners.emplace_back(a, c);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [a, c] : corners) {
        // A corner lying on the start or end ray is left out, because squareExit() already yields
        // that point.
        if (a > 1e-6f && a < sweep - 1e-6f) poly.push_back(c);
    }
    // A full turn closes on the very same rim point, so rounding leaves no gap.
    if (alpha >= 1.0f) {
        poly.push_back(poly[1]);
    } else {
        poly.push_back(squareExit(m, _reverse ? 2.0f * kPi - sweep : sweep));
    }
    return poly;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (!_sprite || _percentage <= 0.0f) return;
    const Size size = getContentSize();
    const Rect src = _sprite->getTextureRect();
    const TextureId tex = _sprite->getTexture() ? _sprite->getTexture()->getName() : kNoTexture;
    Color4B color(multiplyChannel(getDisplayedColor().r, _sprite->getColor().r),
                  multiplyChannel(getDisplayedColor().g, _sprite->getColor().g),
                  multiplyChannel(getDisplayedColor().b, _sprite->getColor().b),
                  multiplyChannel(getDisplayedOpacity(), _sprite->getOpacity()));
    if (_type == Type::Bar) {
        const Rect f = getBarFraction();
        if (f.size.empty()) return;
        QuadCommand q;
        q.texture = tex;
        q.rect = {f.origin.x * size.width, f.origin.y * size.height, f.size.width * size.width,
                  f.size.height * size.height};
        // Texture rows run top to bottom.
        q.source = {src.origin.x + f.origin.x * src.size.width,
                    src.origin.y + (1.0f - f.origin.y - f.size.height) * src.size.height, f.size.width * src.size.width,
                    f.size.height * src.size.height};
        q.transform = toWorld;
        q.color = color;
        q.blend = _sprite->getBlendMode();
        renderer.drawQuad(q);
        return;
    }
    const auto poly = getRadialPolygon();
    if (poly.size() < 3) return;
    TrianglesCommand t;
    t.texture = tex;
    t.transform = toWorld;
    t.blend = _sprite->getBlendMode();
    const Size texSize = _sprite->getTexture() ? _sprite->getTexture()->getContentSize() : Size{1, 1};
    for (Vec2 p : poly) {
        TriangleVertex v;
        v.position = {p.x * size.width, p.y * size.height};
        // The divisor is at least 1, so an empty texture size cannot divide by zero.
        const float u = (src.origin.x + p.x * src.size.width) / std::max(1.0f, texSize.width);
        const float w = (src.origin.y + (1.0f - p.y) * src.size.height) / std::max(1.0f, texSize.height);
        v.texCoord = {u, w};
        v.color = color;
        t.vertices.push_back(v);
    }
    // A fan around vertex 0: four points give the triangles 0 1 2 and 0 2 3.
    for (std::uint16_t i = 1; std::size_t{i} + 1 < t.vertices.size(); ++i) {
        t.indices.insert(t.indices.end(), {0, i, static_cast<std::uint16_t>(i + 1)});
    }
    renderer.drawTriangles(t);
}

// ---- actions ----

ProgressFromTo::ProgressFromTo(float duration, float from, float to) : ActionInterval(duration), _from(from), _to(to) {}

ActionPtr ProgressFromTo::clone() const {
    return ProgressFromTo::create(_duration, _from, _to);
}

ActionPtr ProgressFromTo::reverse() const {
    return ProgressFromTo::create(_duration, _to, _from);
}

// With a target of another type _timer is null, and update() then does nothing.
void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _timer = dynamic_cast<ProgressTimer*>(target);
    if (!_timer && target) logError("ProgressFromTo: the target is not a progress timer");
}

void ProgressFromTo::update(float t) {
    if (_timer) _timer->setPercentage(_from + (_to - _from) * t);
}

// Only the end value is passed on; the clone reads its own start value when it runs.
ActionPtr ProgressTo::clone() const {
    return ProgressTo::create(_duration, _to);
}

// The base call must come first, as it sets _timer. Starting at 30 with a target of 80, the
// halfway value is 55.
void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    if (_timer) _from = _timer->getPercentage();
}

}  // namespace engine
