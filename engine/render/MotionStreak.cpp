/*
 * Draws a fading ribbon along the path the node has moved. While the node is on stage, update ages
 * the stored points, drops expired ones and appends the current position once it is far enough
 * from the last. draw then widens the points into a triangle strip whose alpha falls with age. The
 * deque runs from oldest to newest, and both methods rely on that order.
 */
#include "engine/render/MotionStreak.h"

#include <cmath>

#include "engine/backend/Renderer.h"

namespace engine {
namespace {
// With two vertices per point this gives at most 4096, which fits the 16-bit indices built in
// draw.
constexpr std::size_t kMaxPoints = 2048;
}

MotionStreak::MotionStreak(float fade, float minSegment, float strokeWidth, Color3B color, Texture2DPtr texture)
    : _fade(std::isfinite(fade) && fade > 0 ? fade : 0.1f),
      _minSegment(std::isfinite(minSegment) && minSegment > 0 ? minSegment : 0.0f),
      _stroke(std::isfinite(strokeWidth) && strokeWidth > 0 ? strokeWidth : 1.0f),
      _texture(std::move(texture)) {
    setColor(color);
}

std::shared_ptr<MotionStreak> MotionStreak::create(float fade, float minSegment, float strokeWidth, Color3B color,
                                                   std::string_view textureFile) {
    Texture2DPtr tex = textureFile.empty() ? nullptr : TextureCache::getInstance().addImage(textureFile);
    return std::make_shared<MotionStreak>(fade, minSegment, strokeWidth, color, std::move(tex));
}

std::shared_ptr<MotionStreak> MotionStreak::create(float fade, float minSegment, float strokeWidth, Color3B color,
                                                   Texture2DPtr texture) {
    return std::make_shared<MotionStreak>(fade, minSegment, strokeWidth, color, std::move(texture));
}

void MotionStreak::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MotionStreak::update(float dt) {
    for (auto& p : _points) p.age += dt;
    while (!_points.empty() && _points.front().age >= _fade) _points.pop_front();
    const Vec2 here = getPosition();
    const float minSeg = _fastMode ? _minSegment * 2.0f : _minSegment;
    if (_points.empty() || _points.back().position.distance(here) >= minSeg) {
        // With a minimum segment of 0 a resting node would pass the distance test each frame; this
        // keeps it from piling up identical points.
        if (!_points.empty() && _points.back().position == here) return;
        _points.push_back({here, 0.0f});
        if (_points.size() > kMaxPoints) _points.pop_front();
    }
}

void MotionStreak::draw(Renderer& renderer, const AffineTransform&) {
    // One point has no direction, and two or more also keep the divisor n at 1 or above.
    if (_points.size() < 2) return;
    // Points live in the parent's space.
    const AffineTransform toWorld = getParent() ? getParent()->getNodeToWorldTransform() : AffineTransform{};
    TrianglesCommand t;
    t.texture = _texture ? _texture->getName() : kNoTexture;
    t.transform = toWorld;
    t.blend = _blend;
    const Color3B c = getDisplayedColor();
    const float n = static_cast<float>(_points.size() - 1);
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Vec2 p = _points[i].position;
        // The end points have one neighbour, so they stand in for the missing one themselves.
        const Vec2 prev = _points[i > 0 ? i - 1 : 0].position;
        const Vec2 next = _points[i + 1 < _points.size() ? i + 1 : i].position;
        Vec2 dir = (next - prev).normalized();
        // Happens when both neighbours coincide, as in a path A, B, A; any unit direction keeps
        // the ribbon's width.
        if (dir == Vec2{}) dir = {1, 0};
        // Perpendicular to the path, half the stroke long: direction (1, 0) with stroke 10 gives
        // (0, 5).
        const Vec2 side{-dir.y * _stroke * 0.5f, dir.x * _stroke * 0.5f};
        // Runs from 1 for a new point to 0 at the fade time: age 0.25 of fade 1 leaves 0.75.
        const float life = 1.0f - std::clamp(_points[i].age / _fade, 0.0f, 1.0f);
        const Color4B col(c, multiplyChannel(getDisplayedOpacity(), toByte(life * 255.0f)));
        const float u = static_cast<float>(i) / n;
        t.vertices.push_back({p + side, {u, 0.0f}, col});
        t.vertices.push_back({p - side, {u, 1.0f}, col});
    }
    // Two triangles join neighbouring pairs: 3 points give 6 vertices, so i takes 0 and 2 and
    // yields 12 indices.
    for (std::uint16_t i = 0; std::size_t{i} + 3 < t.vertices.size(); i += 2) {
        t.indices.insert(t.indices.end(), {i, static_cast<std::uint16_t>(i + 1), static_cast<std::uint16_t>(i + 2),
                                           static_cast<std::uint16_t>(i + 1), static_cast<std::uint16_t>(i + 3),
                                           static_cast<std::uint16_t>(i + 2)});
    }
    renderer.drawTriangles(t);
}

}  // namespace engine
