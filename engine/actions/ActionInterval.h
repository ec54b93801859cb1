// Actions that take time: move, scale, rotate, fade, tint, delay, and the
// containers sequence, spawn, repeat, repeat-forever and speed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

// Reads the plain kinds for the action manager's records (FlatAction.h).
struct FlatActions;

// Moves by a distance. Several MoveBy on one node add up, and a position set
// from outside while it runs is kept as an offset.
class MoveBy : public ActionInterval {
public:
    friend struct FlatActions;
    MoveBy(float duration, Vec2 delta);
    static std::shared_ptr<MoveBy> create(float duration, Vec2 delta) {
        return std::make_shared<MoveBy>(duration, delta);
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 _delta;
    Vec2 _start;
    Vec2 _previous;
};

// Moves along a cubic Bezier curve from the current position: the two
// control points and the end are given relative to the start. Control
// points at the start and at the end of a straight leg make an eased move,
// the distance covered after a fraction t being 3t^2 - 2t^3 of the leg.
// Like MoveBy, a position set from outside while it runs is kept as an offset.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

class BezierBy : public ActionInterval {
public:
    BezierBy(float duration, BezierConfig config);
    static std::shared_ptr<BezierBy> create(float duration, BezierConfig config) {
        return std::make_shared<BezierBy>(duration, config);
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    // The curve's point at fraction t, relative to the start.
    static Vec2 pointAt(const BezierConfig& c, float t);

private:
    BezierConfig _config;
    Vec2 _start;
    Vec2 _previous;
};

// Moves to a position (absolute: the end position is exact).
class MoveTo : public ActionInterval {
public:
    friend struct FlatActions;
    MoveTo(float duration, Vec2 position);
    static std::shared_ptr<MoveTo> create(float duration, Vec2 position) {
        return std::make_shared<MoveTo>(duration, position);
    }
    ActionPtr clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 _end;
    Vec2 _start;
};

class ScaleTo : public ActionInterval {
public:
    friend struct FlatActions;
    ScaleTo(float duration, float scaleX, float scaleY);
    static std::shared_ptr<ScaleTo> create(float duration, float scale) {
        return std::make_shared<ScaleTo>(duration, scale, scale);
    }
    static std::shared_ptr<ScaleTo> create(float duration, float scaleX, float scaleY) {
        return std::make_shared<ScaleTo>(duration, scaleX, scaleY);
    }
    ActionPtr clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _endX;
    float _endY;
    float _startX = 1.0f;
    float _startY = 1.0f;
};

// Multiplies the scale at the start by the factors.
class ScaleBy : public ScaleTo {
public:
    friend struct FlatActions;
    ScaleBy(float duration, float byX, float byY);
    static std::shared_ptr<ScaleBy> create(float duration, float by) {
        return std::make_shared<ScaleBy>(duration, by, by);
    }
    static std::shared_ptr<ScaleBy> create(float duration, float byX, float byY) {
        return std::make_shared<ScaleBy>(duration, byX, byY);
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;

private:
    float _byX;
    float _byY;
};

// Rotates to an angle (clockwise degrees) the short way round; ends exactly on it.
class RotateTo : public ActionInterval {
public:
    friend struct FlatActions;
    RotateTo(float duration, float degrees);
    static std::shared_ptr<RotateTo> create(float duration, float degrees) {
        return std::make_shared<RotateTo>(duration, degrees);
    }
    ActionPtr clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _end;
    float _start = 0.0f;
    float _diff = 0.0f;
};

class RotateBy : public ActionInterval {
public:
    friend struct FlatActions;
    RotateBy(float duration, float degrees);
    static std::shared_ptr<RotateBy> create(float duration, float degrees) {
        return std::make_shared<RotateBy>(duration, degrees);
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _delta;
    float _start = 0.0f;
};

// Fades from the opacity at the start to a value (rounded to the nearest step).
class FadeTo : public ActionInterval {
public:
    friend struct FlatActions;
    FadeTo(float duration, std::uint8_t opacity);
    static std::shared_ptr<FadeTo> create(float duration, std::uint8_t opacity) {
        return std::make_shared<FadeTo>(duration, opacity);
    }
    ActionPtr clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    std::uint8_t _to;
    float _from = 255.0f;
};

// FadeTo 255.
class FadeIn : public FadeTo {
public:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
    static std::shared_ptr<FadeIn> create(float duration) { return std::make_shared<FadeIn>(duration); }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
};

// FadeTo 0.
class FadeOut : public FadeTo {
public:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
    static std::shared_ptr<FadeOut> create(float duration) { return std::make_shared<FadeOut>(duration); }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
};

class TintTo : public ActionInterval {
public:
    TintTo(float duration, Color3B color);
    static std::shared_ptr<TintTo> create(float duration, Color3B color) {
        return std::make_shared<TintTo>(duration, color);
    }
    ActionPtr clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B _to;
    Color3B _from;
};

// Adds signed amounts to each channel of the colour at the start (clamped to 0..255).
class TintBy : public ActionInterval {
public:
    TintBy(float duration, int deltaR, int deltaG, int deltaB);
    static std::shared_ptr<TintBy> create(float duration, int deltaR, int deltaG, int deltaB) {
        return std::make_shared<TintBy>(duration, deltaR, deltaG, deltaB);
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    int _dr;
    int _dg;
    int _db;
    Color3B _from;
};

class DelayTime : public ActionInterval {
public:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
    static std::shared_ptr<DelayTime> create(float duration) { return std::make_shared<DelayTime>(duration); }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
};

// Runs the actions one after the other. Instant actions at a boundary run
// when the time reaches it; one long step runs every action it passes, in
// order. A sequence only moves forward.
class Sequence : public ActionInterval {
public:
    friend struct FlatActions;
    explicit Sequence(std::vector<FiniteTimeActionPtr> actions);
    static std::shared_ptr<Sequence> create(std::vector<FiniteTimeActionPtr> actions) {
        return std::make_shared<Sequence>(std::move(actions));
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void abort() override;
    void update(float t) override;

private:
    // What a step reads of each action, side by side: the action and the
    // span of the sequence's time it covers.
    struct Part {
        FiniteTimeAction* action;
        double start;
        double end;
        double duration;
    };
    std::vector<FiniteTimeActionPtr> _actions;
    std::vector<Part> _parts;
    std::size_t _current = 0;
    bool _currentStarted = false;
};

// Runs the actions at the same time; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    explicit Spawn(std::vector<FiniteTimeActionPtr> actions);
    static std::shared_ptr<Spawn> create(std::vector<FiniteTimeActionPtr> actions) {
        return std::make_shared<Spawn>(std::move(actions));
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void abort() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeActionPtr> _actions;
    std::vector<bool> _finished;
};

// Runs an action `times` times in a row.
class Repeat : public ActionInterval {
public:
    Repeat(FiniteTimeActionPtr action, unsigned times);
    static std::shared_ptr<Repeat> create(FiniteTimeActionPtr action, unsigned times) {
        return std::make_shared<Repeat>(std::move(action), times);
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void abort() override;
    void update(float t) override;
    const FiniteTimeActionPtr& getInnerAction() const { return _inner; }

private:
    FiniteTimeActionPtr _inner;
    unsigned _times;
    unsigned _completed = 0;
};

// Runs an action again and again; the time left over at the end of one round
// is carried into the next. Never done.
class RepeatForever : public Action {
public:
    explicit RepeatForever(ActionIntervalPtr action);
    static std::shared_ptr<RepeatForever> create(ActionIntervalPtr action) {
        return std::make_shared<RepeatForever>(std::move(action));
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void abort() override;
    void step(float dt) override;
    // Never done (unless it was given no action).
    bool isDone() const override { return !_inner; }
    const ActionIntervalPtr& getInnerAction() const { return _inner; }

private:
    ActionIntervalPtr _inner;
};

// Runs an action faster (speed > 1) or slower.
class Speed : public Action {
public:
    Speed(ActionIntervalPtr action, float speed);
    static std::shared_ptr<Speed> create(ActionIntervalPtr action, float speed) {
        return std::make_shared<Speed>(std::move(action), speed);
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void abort() override;
    void step(float dt) override;
    bool isDone() const override;
    void setSpeed(float speed) { _speed = speed > 0.0f ? speed : 0.0f; }
    float getSpeed() const { return _speed; }

private:
    ActionIntervalPtr _inner;
    float _speed;
};

}  // namespace engine
