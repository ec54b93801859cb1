// Shows part of a sprite by a percentage: a bar that grows from a midpoint
// along the change-rate axes, or a radial sweep clockwise from twelve o'clock
// around the midpoint (counter-clockwise when reversed).
//
// Percentages are clamped to 0..100; a value that is not a number counts as 0.
#pragma once

#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static std::shared_ptr<ProgressTimer> create(SpritePtr sprite);

    void setSprite(SpritePtr sprite);
    const SpritePtr& getSprite() const { return _sprite; }
    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    // Fractions of the sprite (0..1); the bar grows from here, the sweep turns around it.
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return _midpoint; }
    // Bar only: (1, 0) grows horizontally, (0, 1) vertically, (1, 1) both.
    void setBarChangeRate(Vec2 rate);
    Vec2 getBarChangeRate() const { return _barChangeRate; }
    void setReverseDirection(bool reverse) { _reverse = reverse; }
    bool isReverseDirection() const { return _reverse; }

    // Bar: the shown part of the sprite as fractions (x, y, w, h) of its size, y up.
    Rect getBarFraction() const;
    // Radial: the shown polygon as fractions of the sprite, a fan from the
    // midpoint (first point); empty at 0 %.
    std::vector<Vec2> getRadialPolygon() const;

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    SpritePtr _sprite;
    Type _type = Type::Radial;
    float _percentage = 0.0f;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1.0f, 1.0f};
    bool _reverse = false;
};

// Changes a ProgressTimer's percentage from its value at the start (or a given one) to a target.
class ProgressFromTo : public ActionInterval {
public:
    ProgressFromTo(float duration, float from, float to);
    static std::shared_ptr<ProgressFromTo> create(float duration, float from, float to) {
        return std::make_shared<ProgressFromTo>(duration, from, to);
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _from;
    float _to;
    ProgressTimer* _timer = nullptr;
};

class ProgressTo : public ProgressFromTo {
public:
    ProgressTo(float duration, float to) : ProgressFromTo(duration, 0.0f, to) {}
    static std::shared_ptr<ProgressTo> create(float duration, float to) {
        return std::make_shared<ProgressTo>(duration, to);
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
};

}  // namespace engine
