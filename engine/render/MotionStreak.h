// A fading trail behind a moving node: the streak records its own position
// (in its parent's space) as it moves, at least `minSegment` apart, and draws
// a ribbon of `strokeWidth` through the points, each fading out over `fade`
// seconds. Point count is bounded by fade / frame time.
#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class MotionStreak : public Node {
public:
    struct Point {
        Vec2 position;
        float age = 0.0f;
    };

    MotionStreak(float fade, float minSegment, float strokeWidth, Color3B color, Texture2DPtr texture);
    static std::shared_ptr<MotionStreak> create(float fade, float minSegment, float strokeWidth, Color3B color,
                                                std::string_view textureFile);
    static std::shared_ptr<MotionStreak> create(float fade, float minSegment, float strokeWidth, Color3B color,
                                                Texture2DPtr texture);

    void tintWithColor(Color3B color) { setColor(color); }
    // Forgets every point.
    void reset() { _points.clear(); }
    void setFastMode(bool fast) { _fastMode = fast; }
    bool isFastMode() const { return _fastMode; }
    void setStroke(float width) { _stroke = width > 0 ? width : 0; }
    float getStroke() const { return _stroke; }
    void setBlendMode(BlendMode mode) { _blend = mode; }

    const std::deque<Point>& getPoints() const { return _points; }
    std::size_t getPointCount() const { return _points.size(); }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    float _fade;
    float _minSegment;
    float _stroke;
    Texture2DPtr _texture;
    std::deque<Point> _points;
    bool _fastMode = false;
    BlendMode _blend = BlendMode::Normal;
};

}  // namespace engine
