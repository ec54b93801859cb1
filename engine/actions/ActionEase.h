// Eased actions: wrap an interval action and reshape its progress with a
// curve of Tween.h. At t = 0 and t = 1 the inner action gets exactly 0 and 1.
#pragma once

#include <memory>

#include "engine/actions/Action.h"

namespace engine {

// Keeps the wrapped action and its life cycle in one place and leaves only the curve open. ease()
// is pure virtual and the constructor protected, so this class exists only as a base; a concrete
// ease adds its curve, its parameter if it has one, and the clone() and reverse() that carry that
// parameter along.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void abort() override;
    void update(float t) override;
    // The reference is to the member itself, so it lasts only as long as this wrapper; copy the
    // pointer to keep the inner action longer.
    const ActionIntervalPtr& getInnerAction() const { return _inner; }

protected:
    // The inner action stores its own run state, such as the start position of a MoveBy, so one
    // object must not be run by two wrappers at the same time.
    explicit ActionEase(ActionIntervalPtr inner);
    // Const, so a curve keeps no progress between calls: the result depends on t and the
    // subclass's parameter.
    virtual float ease(float t) const = 0;
    // Both helpers return interval actions rather than plain ActionPtr, the type that the subclass
    // constructors take.
    ActionIntervalPtr innerClone() const;
    // Not every action can be reversed: Sequence::reverse() gives null when one of its children
    // has no reverse, so allow for an empty pointer here.
    ActionIntervalPtr innerReverse() const;
    ActionIntervalPtr _inner;
};

// Rate-shaped curves: in = t^rate, out = t^(1/rate).
class EaseIn : public ActionEase {
public:
    // With rate 2, t = 0.5 becomes 0.25: a slow start. Rate 1 leaves the progress as it is. The
    // constructor has to stay public because make_shared in create() calls it from outside the
    // class.
    EaseIn(ActionIntervalPtr inner, float rate) : ActionEase(std::move(inner)), _rate(rate) {}
    static std::shared_ptr<EaseIn> create(ActionIntervalPtr inner, float rate) {
        return std::make_shared<EaseIn>(std::move(inner), rate);
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

protected:
    float ease(float t) const override;
    float _rate;
};

// Undoes EaseIn of the same rate: with rate 2, t = 0.25 becomes 0.5, so half the way is covered in
// the first quarter of the time.
class EaseOut : public ActionEase {
public:
    EaseOut(ActionIntervalPtr inner, float rate) : ActionEase(std::move(inner)), _rate(rate) {}
    static std::shared_ptr<EaseOut> create(ActionIntervalPtr inner, float rate) {
        return std::make_shared<EaseOut>(std::move(inner), rate);
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

protected:
    float ease(float t) const override;
    float _rate;
};

class EaseInOut : public ActionEase {
public:
    EaseInOut(ActionIntervalPtr inner, float rate) : ActionEase(std::move(inner)), _rate(rate) {}
    static std::shared_ptr<EaseInOut> create(ActionIntervalPtr inner, float rate) {
        return std::make_shared<EaseInOut>(std::move(inner), rate);
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

protected:
    float ease(float t) const override;
    float _rate;
};

// The sine eases have no parameter, so a copy or a reverse needs nothing but the inner action.
class EaseSineIn : public ActionEase {
public:
    explicit EaseSineIn(ActionIntervalPtr inner) : ActionEase(std::move(inner)) {}
    static std::shared_ptr<EaseSineIn> create(ActionIntervalPtr inner) {
        return std::make_shared<EaseSineIn>(std::move(inner));
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseSineOut : public ActionEase {
public:
    explicit EaseSineOut(ActionIntervalPtr inner) : ActionEase(std::move(inner)) {}
    static std::shared_ptr<EaseSineOut> create(ActionIntervalPtr inner) {
        return std::make_shared<EaseSineOut>(std::move(inner));
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseSineInOut : public ActionEase {
public:
    explicit EaseSineInOut(ActionIntervalPtr inner) : ActionEase(std::move(inner)) {}
    static std::shared_ptr<EaseSineInOut> create(ActionIntervalPtr inner) {
        return std::make_shared<EaseSineInOut>(std::move(inner));
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;

protected:
    float ease(float t) const override;
};

// Elastic curves; `period` is the length of one swing (0.3 when not given).
class EaseElasticIn : public ActionEase {
public:
    EaseElasticIn(ActionIntervalPtr inner, float period = 0.3f) : ActionEase(std::move(inner)), _period(period) {}
    // create() passes its period on explicitly, so the constructor's own default plays no part
    // here. Change the two defaults together, or objects built by the two routes will differ.
    static std::shared_ptr<EaseElasticIn> create(ActionIntervalPtr inner, float period = 0.3f) {
        return std::make_shared<EaseElasticIn>(std::move(inner), period);
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    float getPeriod() const { return _period; }

protected:
    float ease(float t) const override;
    // Measured in progress, not seconds, since ease() sees only t: 0.3 on a two-second action is a
    // swing of 0.6 seconds.
    float _period;
};

class EaseElasticOut : public ActionEase {
public:
    EaseElasticOut(ActionIntervalPtr inner, float period = 0.3f) : ActionEase(std::move(inner)), _period(period) {}
    static std::shared_ptr<EaseElasticOut> create(ActionIntervalPtr inner, float period = 0.3f) {
        return std::make_shared<EaseElasticOut>(std::move(inner), period);
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    float getPeriod() const { return _period; }

protected:
    float ease(float t) const override;
    float _period;
};

// The elastic classes share no base for the period, so a change to its default or its handling has
// to be made in all three.
class EaseElasticInOut : public ActionEase {
public:
    EaseElasticInOut(ActionIntervalPtr inner, float period = 0.3f) : ActionEase(std::move(inner)), _period(period) {}
    static std::shared_ptr<EaseElasticInOut> create(ActionIntervalPtr inner, float period = 0.3f) {
        return std::make_shared<EaseElasticInOut>(std::move(inner), period);
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    float getPeriod() const { return _period; }

protected:
    float ease(float t) const override;
    float _period;
};

}  // namespace engine
