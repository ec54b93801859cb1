/*
 * Builds fades, moves, scalings and removals as engine actions that the caller then runs on a
 * node. The removing functions end in fadeOutAndRemove and the fading-in ones in fadeIn, which
 * assemble a list of steps and join it into one sequence. AfterTimeline covers the case whose
 * waiting time is not known beforehand: it polls a timeline on each step and starts such a
 * sequence once the timeline stands still.
 */
#include "common/helpers/EngineActionHelper.h"

#include <utility>
#include <vector>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"

namespace {

using engine::FiniteTimeActionPtr;
using Steps = std::vector<FiniteTimeActionPtr>;

enum class Curve { Linear, EaseIn, EaseOut };

void addDelay(Steps& steps, float delay) {
    if (delay > 0.0f) steps.push_back(engine::DelayTime::create(delay));
}

// The rate is read only for the two ease curves; callers that ask for Linear pass 0, and the fade
// comes back unwrapped.
engine::ActionIntervalPtr eased(engine::ActionIntervalPtr fade, Curve curve, float rate) {
    switch (curve) {
        case Curve::EaseIn:
            return engine::EaseIn::create(std::move(fade), rate);
        case Curve::EaseOut:
            return engine::EaseOut::create(std::move(fade), rate);
        case Curve::Linear:
            break;
    }
    return fade;
}

// The given steps run first and the removal is always last. With no steps, a delay of 0.5 and a
// fadeOut of 0.3 the sequence is wait, fade, remove; with both at 0 it is the removal alone.
FiniteTimeActionPtr fadeOutAndRemove(Steps steps, float delay, float fadeOut, Curve curve, float rate) {
    addDelay(steps, delay);
    if (fadeOut > 0.0f) steps.push_back(eased(engine::FadeOut::create(fadeOut), curve, rate));
    steps.push_back(engine::RemoveSelf::create());
    return engine::Sequence::create(std::move(steps));
}

// Only the delay is optional here: the fade step is added for any duration, so the sequence is
// never empty.
FiniteTimeActionPtr fadeIn(float delay, float duration, Curve curve, float rate) {
    Steps steps;
    addDelay(steps, delay);
    steps.push_back(eased(engine::FadeIn::create(duration), curve, rate));
    return engine::Sequence::create(std::move(steps));
}

// Waits until the timeline stands still, then runs `then` on the target.
class AfterTimeline : public engine::Action {
public:
    AfterTimeline(std::weak_ptr<engine::Timeline> timeline, FiniteTimeActionPtr then)
        : timeline_(std::move(timeline)), then_(std::move(then)) {}

    engine::ActionPtr clone() const override {
        // The copy watches the same timeline but gets its own copy of the follow-up, because a
        // running action holds its progress and target.
        return std::make_shared<AfterTimeline>(timeline_, then_->cloneFinite());
    }
    void startWithTarget(engine::Node* target) override {
        engine::Action::startWithTarget(target);
        // Back to waiting, so an action that is run again looks at the timeline afresh.
        started_ = false;
    }
    void step(float dt) override {
        if (_target == nullptr) return;
        if (!started_) {
            auto timeline = timeline_.lock();
            // A timeline that has not begun to play also counts as standing still, so start it
            // before this action's first step; otherwise the follow-up begins at once. A destroyed
            // timeline lets it begin as well.
            if (timeline && (timeline->isPlaying() || timeline->isPaused())) return;
            started_ = true;
            then_->startWithTarget(_target);
            // The waiting and fading count from here; instant steps run now.
            then_->step(0.0f);
            // The dt of this step is not passed on, since it elapsed before the follow-up began;
            // the next step is the first to count.
            return;
        }
        then_->step(dt);
    }
    // Until the wait is over the follow-up has not been started on the target, so it is neither
    // asked whether it is done nor told to stop or abort.
    bool isDone() const override { return started_ && then_->isDone(); }
    void stop() override {
        if (started_) then_->stop();
        engine::Action::stop();
    }
    void abort() override {
        if (started_) then_->abort();
        engine::Action::abort();
    }

private:
    std::weak_ptr<engine::Timeline> timeline_;
    FiniteTimeActionPtr then_;
    bool started_ = false;
};

}  // namespace

namespace engineActionHelper {

engine::ActionPtr removeWhenTimelineFinish(const engine::TimelinePtr& timeline, float delay, float fadeOut) {
    // The result is a plain Action without a known length, so unlike the other tweens here it
    // cannot be a step of a sequence.
    return std::make_shared<AfterTimeline>(timeline, fadeOutAndRemove({}, delay, fadeOut, Curve::Linear, 0.0f));
}

FiniteTimeActionPtr moveTo(float sx, float sy, float tx, float ty, float time, int tag) {
    // Place puts the node at the start point before MoveTo begins, wherever it stood. The tag goes
    // on the whole sequence, so finding or stopping it by tag covers both steps.
    auto action =
        engine::Sequence::create(Steps{engine::Place::create({sx, sy}), engine::MoveTo::create(time, {tx, ty})});
    action->setTag(tag);
    return action;
}

FiniteTimeActionPtr removeWhenActionFinish(FiniteTimeActionPtr action, float delay, float fadeOut) {
    Steps steps;
    // A null action is left out; the delay, fade and removal still run.
    if (action) steps.push_back(std::move(action));
    return fadeOutAndRemove(std::move(steps), delay, fadeOut, Curve::Linear, 0.0f);
}

FiniteTimeActionPtr delayRemove(float delay) {
    return fadeOutAndRemove({}, delay, 0.0f, Curve::Linear, 0.0f);
}

FiniteTimeActionPtr delayFadoutRemove(float delay, float fadeOut) {
    return fadeOutAndRemove({}, delay, fadeOut, Curve::Linear, 0.0f);
}

FiniteTimeActionPtr delayEaseInFadoutRemove(float delay, float ease, float fadeOut) {
    // The public functions take the ease before the fade time, the shared builder takes it last.
    // All are floats, so the compiler does not notice a swap.
    return fadeOutAndRemove({}, delay, fadeOut, Curve::EaseIn, ease);
}

FiniteTimeActionPtr delayEaseOutFadoutRemove(float delay, float ease, float fadeOut) {
    return fadeOutAndRemove({}, delay, fadeOut, Curve::EaseOut, ease);
}

FiniteTimeActionPtr delayFadeIn(float delay, float duration) {
    return fadeIn(delay, duration, Curve::Linear, 0.0f);
}

FiniteTimeActionPtr delayEaseInFadeIn(float delay, float ease, float duration) {
    return fadeIn(delay, duration, Curve::EaseIn, ease);
}

FiniteTimeActionPtr delayEaseOutFadeIn(float delay, float ease, float duration) {
    return fadeIn(delay, duration, Curve::EaseOut, ease);
}

FiniteTimeActionPtr easeElasticInScale(float sx, float sy, float time, float ease) {
    return engine::EaseElasticIn::create(engine::ScaleTo::create(time, sx, sy), ease);
}

FiniteTimeActionPtr easeElasticOutScale(float sx, float sy, float time, float ease) {
    return engine::EaseElasticOut::create(engine::ScaleTo::create(time, sx, sy), ease);
}

}  // namespace engineActionHelper
