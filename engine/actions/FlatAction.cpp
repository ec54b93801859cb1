#include "engine/actions/FlatAction.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"

namespace engine {

bool FlatActions::leafOf(const Action& action, FlatLeaf& leaf) {
    using Kind = FlatLeaf::Kind;
    const std::type_info& type = typeid(action);
    if (type == typeid(MoveBy)) {
        leaf.kind = Kind::MoveBy;
        leaf.param = static_cast<const MoveBy&>(action)._delta;
    } else if (type == typeid(MoveTo)) {
        leaf.kind = Kind::MoveTo;
        leaf.param = static_cast<const MoveTo&>(action)._end;
    } else if (type == typeid(ScaleTo)) {
        leaf.kind = Kind::ScaleTo;
        leaf.param = Vec2{static_cast<const ScaleTo&>(action)._endX, static_cast<const ScaleTo&>(action)._endY};
    } else if (type == typeid(ScaleBy)) {
        leaf.kind = Kind::ScaleBy;
        leaf.param = Vec2{static_cast<const ScaleBy&>(action)._byX, static_cast<const ScaleBy&>(action)._byY};
    } else if (type == typeid(RotateBy)) {
        leaf.kind = Kind::RotateBy;
        leaf.param = {static_cast<const RotateBy&>(action)._delta, 0.0f};
    } else if (type == typeid(RotateTo)) {
        leaf.kind = Kind::RotateTo;
        leaf.param = {static_cast<const RotateTo&>(action)._end, 0.0f};
    } else if (type == typeid(FadeTo) || type == typeid(FadeIn) || type == typeid(FadeOut)) {
        leaf.kind = Kind::Fade;
        leaf.fadeTo = static_cast<const FadeTo&>(action)._to;
    } else if (type == typeid(DelayTime)) {
        leaf.kind = Kind::Delay;
    } else {
        return false;
    }
    leaf.duration = static_cast<const FiniteTimeAction&>(action).getDuration();
    return true;
}


// The steps of a record, in the objects' own order and arithmetic.
namespace flatstep {

// What the leaf's startWithTarget reads of the node.
// Out of the steps' way: a leaf starts once a round, and the step that runs
// every frame stays small (fewer registers to save on each call).
[[gnu::noinline, gnu::cold]] void startLeaf(FlatLeaf& leaf, const Node& target) {
    using Kind = FlatLeaf::Kind;
    switch (leaf.kind) {
        case Kind::Delay:
            break;
        case Kind::MoveBy:
            leaf.a = leaf.b = target.getPosition();
            break;
        case Kind::MoveTo:
            leaf.a = target.getPosition();
            break;
        case Kind::ScaleTo:
            leaf.a = {target.getScaleX(), target.getScaleY()};
            leaf.b = leaf.param;
            break;
        case Kind::ScaleBy:
            leaf.a = {target.getScaleX(), target.getScaleY()};
            leaf.b = {leaf.a.x * leaf.param.x, leaf.a.y * leaf.param.y};
            break;
        case Kind::RotateBy:
            leaf.a.x = target.getRotation();
            break;
        case Kind::RotateTo: {
            const float start = std::fmod(target.getRotation(), 360.0f);
            float diff = std::fmod(leaf.param.x - start, 360.0f);
            if (diff > 180.0f) diff -= 360.0f;
            if (diff < -180.0f) diff += 360.0f;
            leaf.a = {start, diff};
            break;
        }
        case Kind::Fade:
            leaf.a.x = target.getOpacity();
            break;
    }
}

// What the leaf's update(t) does to the node.
[[gnu::always_inline]] inline void updateLeaf(FlatLeaf& leaf, Node& target, float t) {
    using Kind = FlatLeaf::Kind;
    switch (leaf.kind) {
        case Kind::Delay:
            break;
        case Kind::MoveBy: {
            const Vec2 current = target.getPosition();
            leaf.a += current - leaf.b;
            const Vec2 next = leaf.a + leaf.param * t;
            target.setPosition(next);
            leaf.b = next;
            break;
        }
        case Kind::MoveTo:
            target.setPosition(Vec2::lerp(leaf.a, leaf.param, t));
            break;
        case Kind::ScaleTo:
        case Kind::ScaleBy:
            target.setScale(lerp(leaf.a.x, leaf.b.x, t), lerp(leaf.a.y, leaf.b.y, t));
            break;
        case Kind::RotateBy:
            target.setRotation(leaf.a.x + leaf.param.x * t);
            break;
        case Kind::RotateTo:
            target.setRotation(t >= 1.0f ? leaf.param.x : leaf.a.x + leaf.a.y * t);
            break;
        case Kind::Fade:
            target.setOpacity(nearestByte(lerp(leaf.a.x, static_cast<float>(leaf.fadeTo), t)));
            break;
    }
}

// A record in the making: its head, its parts (and the inverses of a
// sequence of two, or none) and the node it moves.
struct Stepped {
    FlatRecordHead& r;
    FlatPart* part;
    const FlatInverses* inverses;
    Node& target;
};

// The progress of part `p` at the sequence's time `now`.
[[gnu::always_inline]] inline float partProgress(const Stepped& s, std::uint8_t p, double now) {
    const FlatPart& part = s.part[p];
    const double duration = part.leaf.duration;
    const double start = part.end - duration;
    const double inverse = s.inverses ? s.inverses->part[p] : 1.0 / duration;
    return static_cast<float>(std::clamp((now - start) * inverse, 0.0, 1.0));
}

// Sequence::update over the parts, from a part that starts or ends at this
// step on: out of the way of the steps that stay inside a part.
[[gnu::noinline, gnu::cold]] void crossParts(const Stepped& s, bool final, double now) {
    FlatRecordHead& r = s.r;
    while (r.current < r.parts) {
        FlatPart& part = s.part[r.current];
        if (!r.currentStarted) {
            startLeaf(part.leaf, s.target);
            r.currentStarted = true;
        }
        if (final || now + kActionTimeEpsilon >= part.end) {
            updateLeaf(part.leaf, s.target, 1.0f);
            r.currentStarted = false;
            ++r.current;
            continue;
        }
        updateLeaf(part.leaf, s.target, partProgress(s, r.current, now));
        break;
    }
}

// Sequence::update over the parts.
[[gnu::always_inline]] inline void updateSequence(const Stepped& s, float t) {
    FlatRecordHead& r = s.r;
    const bool final = t >= 1.0f;
    const double now = std::clamp(static_cast<double>(t), 0.0, 1.0) * r.duration;
    // Most steps stay inside the part that runs.
    if (!final && r.current < r.parts && r.currentStarted) {
        FlatPart& part = s.part[r.current];
        if (now + kActionTimeEpsilon < part.end) {
            updateLeaf(part.leaf, s.target, partProgress(s, r.current, now));
            return;
        }
    }
    crossParts(s, final, now);
}

// ActionInterval::step of the leaf or the sequence.
[[gnu::always_inline]] inline void stepInterval(const Stepped& s, float dt) {
    FlatRecordHead& r = s.r;
    r.elapsed += dt > 0.0f ? dt : 0.0f;
    float t = 1.0f;
    if (r.duration > 0.0f && r.elapsed + kActionTimeEpsilon < r.duration) {
        const double inverse = r.parts == 0 ? s.part[0].inverse : s.inverses ? s.inverses->sequence : 1.0 / r.duration;
        t = static_cast<float>(std::clamp(r.elapsed * inverse, 0.0, 1.0));
    }
    if (r.parts == 0) {
        updateLeaf(s.part[0].leaf, s.target, t);
    } else {
        updateSequence(s, t);
    }
}

// startWithTarget of the leaf or the sequence (which starts its parts as it reaches them).
[[gnu::always_inline]] inline void restart(const Stepped& s) {
    s.r.elapsed = 0.0;
    if (s.r.parts == 0) {
        startLeaf(s.part[0].leaf, s.target);
    } else {
        s.r.current = 0;
        s.r.currentStarted = false;
    }
}

}  // namespace flatstep

using flatstep::restart;
using flatstep::stepInterval;
using flatstep::Stepped;

bool FlatActions::compile(const Action& action, Node* target, FlatRecord& record, FlatInverses& inverses) {
    if (!target) return false;
    const Action* interval = &action;
    bool forever = false;
    if (typeid(action) == typeid(RepeatForever)) {
        interval = static_cast<const RepeatForever&>(action).getInnerAction().get();
        if (!interval) return false;
        forever = true;
    }
    FlatRecord r;
    if (typeid(*interval) == typeid(Sequence)) {
        const auto& parts = static_cast<const Sequence&>(*interval)._parts;
        if (parts.empty() || parts.size() > FlatRecord::kMaxParts) return false;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (!leafOf(*parts[i].action, r.part[i].leaf)) return false;
            r.part[i].end = parts[i].end;
        }
        r.head.parts = static_cast<std::uint8_t>(parts.size());
    } else if (!leafOf(*interval, r.part[0].leaf)) {
        return false;
    }
    r.head.duration = static_cast<const FiniteTimeAction&>(*interval).getDuration();
    r.head.forever = forever;
    if (r.head.parts == 0) r.part[0].inverse = 1.0 / r.head.duration;
    FlatInverses inv;
    if (r.head.parts == 2) {
        inv.sequence = 1.0 / r.head.duration;
        for (int p = 0; p < 2; ++p) inv.part[p] = 1.0 / static_cast<double>(r.part[p].leaf.duration);
    }
    restart(Stepped{r.head, r.part, nullptr, *target});
    record = r;
    inverses = inv;
    return true;
}

namespace {

// RepeatForever::step past the end of a round: the time left over goes into
// the next. Once a round, so out of the way of the step of every frame.
[[gnu::noinline, gnu::cold]] void nextRounds(const Stepped& s) {
    int rounds = 0;
    while (FlatActions::isDone(s.r)) {
        const double over = std::max(0.0, s.r.elapsed - s.r.duration);
        restart(s);
        if (s.r.duration <= 0.0f || ++rounds >= kRepeatForeverMaxRounds) break;
        stepInterval(s, static_cast<float>(over));
    }
}

}  // namespace

void FlatActions::step(FlatRecordHead& head, FlatPart* parts, const FlatInverses* inverses, Node& target,
                       float dt) {
    const Stepped s{head, parts, inverses, target};
    stepInterval(s, dt);
    if (head.forever && isDone(head)) nextRounds(s);
}

bool FlatActions::isDone(const FlatRecordHead& r) {
    return r.elapsed + kActionTimeEpsilon >= r.duration;
}

void FlatActions::writeBack(const FlatRecordHead& r, Action& action) {
    ActionInterval* interval = nullptr;
    if (r.forever) {
        if (typeid(action) == typeid(RepeatForever)) interval = static_cast<RepeatForever&>(action).getInnerAction().get();
    } else {
        interval = static_cast<ActionInterval*>(&action);
    }
    if (!interval) return;
    // Without a target the object's step only counts the time: the action is
    // let go first (which is all its abort does to the plain kinds).
    action.abort();
    const double missing = r.elapsed - interval->getElapsed();
    if (!(missing > 0.0)) return;
    // Rounded up, so that an action that finished reads as done.
    auto seconds = static_cast<float>(missing);
    if (static_cast<double>(seconds) < missing) seconds = std::nextafter(seconds, std::numeric_limits<float>::max());
    interval->step(seconds);
}

}  // namespace engine
