/*
 * Plays keyframe tracks on a node tree as an action. Starting on a target binds each track to a
 * node; the play and goto calls then set a frame range, and step advances a fractional position,
 * passes each due frame to fire its events, and writes the resulting pose through applyFrame. The
 * keyframe data is shared and read-only, while position, range and bindings belong to the single
 * timeline. Callbacks may restart or stop the timeline from inside step, so every such call raises
 * _generation, and code that has just run a callback compares it before going on.
 */
#include "engine/layout/Timeline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/Tween.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"

namespace engine {

namespace {

// One setter shared by all timelines, created on first use, so it can be installed at any point of
// static initialisation.
Timeline::TextureSetter& textureSetter() {
    static Timeline::TextureSetter setter;
    return setter;
}

// These properties have no in-between values: applyFrame sets them when the current keyframe
// changes instead of blending them.
bool isDiscrete(TimelineProperty p) {
    return p == TimelineProperty::Visible || p == TimelineProperty::Texture || p == TimelineProperty::ZOrder;
}

void setTexture(Node& node, const TimelineKeyframe& key) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        // A frame name that the cache does not know falls through to setTexture, which takes the
        // same string as a texture name.
        if (key.imageType == TextureResType::Frame && SpriteFrameCache::getInstance().getSpriteFrameByName(key.image)) {
            sprite->setSpriteFrame(key.image);
        } else {
            sprite->setTexture(key.image);
        }
        return;
    }
    if (auto* image = dynamic_cast<ImageView*>(&node)) {
        image->loadTexture(key.image, key.imageType);
        return;
    }
    if (auto* button = dynamic_cast<Button*>(&node)) {
        button->loadTextureNormal(key.image, key.imageType);
        return;
    }
    // The installed setter gets its turn after the built-in types. It returns true when it handled
    // the node; otherwise the warning below is logged.
    if (const auto& setter = textureSetter()) {
        if (setter(node, key.image, key.imageType)) return;
    }
    logWarning("Timeline: node \"{}\" shows no image, its texture keyframe is ignored", node.getName());
}

}  // namespace

// Maps progress between two keyframes to a blend factor. The input is clamped to 0..1, but the
// curve's result is returned as it comes.
float TimelineEase::apply(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind) {
        case Kind::Linear:
            return t;
        case Kind::Constant:
            // Zero progress keeps the value of the starting keyframe.
            return 0.0f;
        case Kind::EaseIn:
            return tween::easeIn(t, parameter);
        case Kind::EaseOut:
            return tween::easeOut(t, parameter);
        case Kind::EaseInOut:
            return tween::easeInOut(t, parameter);
        case Kind::SineIn:
            return tween::sineEaseIn(t);
        case Kind::SineOut:
            return tween::sineEaseOut(t);
        case Kind::SineInOut:
            return tween::sineEaseInOut(t);
        case Kind::ElasticIn:
            return tween::elasticEaseIn(t, parameter);
        case Kind::ElasticOut:
            return tween::elasticEaseOut(t, parameter);
        case Kind::ElasticInOut:
            return tween::elasticEaseInOut(t, parameter);
    }
    return t;
}

// Ties a track to the node found for it when the action started. The track pointer refers into
// _data; the node is held weakly, so a timeline does not keep removed nodes alive.
struct Timeline::Bound {
    const TimelineTrack* track = nullptr;
    std::weak_ptr<Node> node;
    // The keyframe a discrete track showed last; -2 forces the next one.
    int shownKey = -2;
};

// Null data is replaced by an empty set, so the other methods use _data without checking it.
Timeline::Timeline(std::shared_ptr<const TimelineData> data) : _data(std::move(data)) {
    if (!_data) _data = std::make_shared<TimelineData>();
    _end = _data->duration;
}

Timeline::~Timeline() = default;

void Timeline::setTextureSetter(TextureSetter setter) {
    textureSetter() = std::move(setter);
}

// The copy shares the keyframe data and takes over the speed. Range, position and callbacks are
// not carried over.
std::shared_ptr<Action> Timeline::clone() const {
    auto copy = Timeline::create(_data);
    copy->_speed = _speed;
    return copy;
}

// The result points into _data, so it must not outlive that data. With duplicate names the first
// one is found.
const AnimationInfo* Timeline::getAnimationInfo(std::string_view name) const {
    for (const auto& a : _data->animations) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

std::vector<std::string> Timeline::getAnimationNames() const {
    std::vector<std::string> names;
    names.reserve(_data->animations.size());
    for (const auto& a : _data->animations) names.push_back(a.name);
    return names;
}

// Keeps one callback per name: a second call with the same name replaces the first.
void Timeline::setAnimationEndCallFunc(std::string name, LastFrameCallback callback) {
    for (auto& [n, fn] : _animationEnd) {
        if (n == name) {
            fn = std::move(callback);
            return;
        }
    }
    _animationEnd.emplace_back(std::move(name), std::move(callback));
}

// ---- playing ----

bool Timeline::play(std::string_view name, bool loop) {
    const AnimationInfo* info = getAnimationInfo(name);
    if (!info) {
        logWarning("Timeline: there is no animation \"{}\"", name);
        return false;
    }
    startRange(info->startIndex, info->endIndex, info->startIndex, loop, info->name, info->speed);
    return true;
}

bool Timeline::play(std::string_view name) {
    const AnimationInfo* info = getAnimationInfo(name);
    if (!info) {
        logWarning("Timeline: there is no animation \"{}\"", name);
        return false;
    }
    return play(name, info->loop);
}

void Timeline::gotoFrameAndPlay(int start, bool loop) {
    gotoFrameAndPlay(start, _data->duration, start, loop);
}

void Timeline::gotoFrameAndPlay(int start, int end, bool loop) {
    gotoFrameAndPlay(start, end, start, loop);
}

// No animation name is passed, so at the end fireEnd skips the per-animation callbacks and calls
// just the general one.
void Timeline::gotoFrameAndPlay(int start, int end, int current, bool loop) {
    startRange(start, end, current, loop, {}, 1.0f);
}

void Timeline::startRange(int start, int end, int current, bool loop, std::string animation, float animationSpeed) {
    // The order matters, as each clamp uses the limit set before it. With a duration of 60, start
    // 50 and end 20 become the single frame 50 to 50. The duration must not be negative, since
    // clamp needs ordered limits.
    start = std::clamp(start, 0, _data->duration);
    end = std::clamp(end, start, _data->duration);
    current = std::clamp(current, start, end);
    // Tells a step that is still running further up the call stack that its range is out of date.
    ++_generation;
    _start = start;
    _end = end;
    _current = current;
    // The starting frame itself is still due, so its events fire on the next step, although its
    // pose is shown at once below.
    _next = current;
    _pos = current;
    _loop = loop;
    _animation = std::move(animation);
    _animationSpeed = animationSpeed > 0.0f ? animationSpeed : 1.0f;
    _playing = true;
    _paused = false;
    // Forces discrete tracks to be written again even if their keyframe is the same as before, in
    // case the node was changed meanwhile.
    for (auto& b : _bound) b.shownKey = -2;
    applyFrame(current);
}

// Shows a frame without firing its events. Playing is switched off rather than paused, so resume
// does not continue from here; a new play or goto call is needed.
void Timeline::gotoFrameAndPause(int frame) {
    frame = std::clamp(frame, 0, _data->duration);
    ++_generation;
    _current = frame;
    _pos = frame;
    _next = frame + 1;
    _playing = false;
    _paused = false;
    for (auto& b : _bound) b.shownKey = -2;
    applyFrame(frame);
}

void Timeline::pause() {
    if (_playing) _paused = true;
}

void Timeline::resume() {
    _paused = false;
}

// Leaves the pose as it is and calls no end callback. The new generation also ends a step in
// progress.
void Timeline::stopPlaying() {
    ++_generation;
    _playing = false;
    _paused = false;
}

// Negative and NaN speeds become 0, which holds the position still.
void Timeline::setTimeSpeed(float speed) {
    _speed = std::isnan(speed) || speed < 0.0f ? 0.0f : speed;
}

// ---- action ----

Node* Timeline::resolve(const std::string& target) const {
    Node* root = getTarget();
    if (!root) return nullptr;
    if (target.empty()) return root;
    // A plain name is looked up by findNodeByName, while a path is walked one child at a time. For
    // "panel/icon" the loop takes "panel" from the root, then "icon" from that node, and gives
    // null as soon as a part is not found.
    if (target.find('/') == std::string::npos) return findNodeByName(root, target).get();
    Node* n = root;
    std::size_t begin = 0;
    while (n && begin <= target.size()) {
        const std::size_t slash = target.find('/', begin);
        const std::string_view part =
            std::string_view(target).substr(begin, slash == std::string::npos ? std::string::npos : slash - begin);
        n = n->getChildByName(part).get();
        if (slash == std::string::npos) break;
        begin = slash + 1;
    }
    return n;
}

void Timeline::startWithTarget(Node* target) {
    // Must come first, because resolve starts from getTarget().
    Action::startWithTarget(target);
    _bound.clear();
    _bound.reserve(_data->tracks.size());
    for (const auto& track : _data->tracks) {
        Bound b;
        b.track = &track;
        if (Node* n = resolve(track.target)) {
            b.node = n->weak_from_this();
        } else {
            logWarning("Timeline: no node \"{}\" below \"{}\"; its track is skipped", track.target,
                       target ? target->getName() : std::string());
        }
        // A track without a node is stored as well; its empty weak pointer makes applyFrame pass
        // over it.
        _bound.push_back(std::move(b));
    }
    // Shows the pose of a frame chosen before there was a target, when applyFrame had no bindings
    // to write to.
    applyFrame(_current);
}

void Timeline::abort() {
    Action::abort();
    _bound.clear();
}

void Timeline::fireEvents(int frame, std::uint64_t generation) {
    if (!_frameEvent) return;
    const auto& events = _data->events;
    // The binary search relies on events being sorted by frame.
    auto it = std::lower_bound(events.begin(), events.end(), frame,
                               [](const TimelineEvent& e, int f) { return e.frame < f; });
    for (; it != events.end() && it->frame == frame; ++it) {
        // Checked before each event, since the previous callback may have removed the handler or
        // restarted the timeline.
        if (!_frameEvent || generation != _generation) return;
        // A copy is called so that the handler can replace _frameEvent while it runs; `keep`
        // likewise holds the node alive until the callback returns.
        FrameEventCallback fn = _frameEvent;
        Node* node = resolve(it->target);
        NodePtr keep = node ? node->weak_from_this().lock() : nullptr;
        fn(EventFrame(frame, it->name, node));
    }
}

void Timeline::fireEnd(std::uint64_t generation) {
    if (!_animation.empty()) {
        for (const auto& [name, fn] : _animationEnd) {
            if (name == _animation && fn) {
                // The callback may register another one and make _animationEnd reallocate, so a
                // copy is called and the loop is left right after it.
                LastFrameCallback call = fn;
                call();
                break;
            }
        }
    }
    // If the named callback started something else, the general callback is not called for the old
    // range.
    if (generation != _generation || !_lastFrame) return;
    LastFrameCallback call = _lastFrame;
    call();
}

void Timeline::step(float dt) {
    if (!_playing || _paused || !getTarget()) return;
    // Converts seconds to frames: 0.05 s at 60 fps with both speeds at 1 advances 3 frames.
    // Fractions stay in _pos for the next step.
    const double advance = std::max(0.0, static_cast<double>(dt) * _data->fps * _speed * _animationSpeed);
    _pos += advance;
    const std::uint64_t generation = _generation;
    // Both ends count, so the range 0 to 9 spans 10 frames.
    const int span = _end - _start + 1;
    // A looped range passes at most two rounds per step, keeping its phase.
    if (_loop && _pos - _next > 2.0 * span) _pos = _next + span + std::fmod(_pos - _next, static_cast<double>(span));
    // The small addition lets a position such as 2.9999999, left by rounding in the sums, count as
    // frame 3.
    while (_playing && generation == _generation && _next <= static_cast<int>(std::floor(_pos + 1e-6))) {
        const int frame = _next;
        _current = frame;
        fireEvents(frame, generation);
        if (generation != _generation) return;
        if (frame < _end) {
            _next = frame + 1;
            continue;
        }
        if (_loop) {
            // Subtracting the full span keeps the overshoot: for 0 to 9, position 10.5 becomes
            // 0.5, so frame 0 is passed in this same step.
            _pos -= span;
            _next = _start;
        } else {
            _playing = false;
            _pos = _end;
        }
        // The last frame is written before the end callbacks, so they see the final pose. They run
        // once per round when looping.
        applyFrame(frame);
        fireEnd(generation);
        if (generation != _generation) return;
    }
    // Frames passed on the way fire their events, but the pose is written once, for the frame
    // reached.
    if (generation == _generation) applyFrame(_current);
}

void Timeline::applyFrame(int frame) {
    for (auto& b : _bound) {
        const auto& keys = b.track->keyframes;
        if (keys.empty()) continue;
        NodePtr node = b.node.lock();
        if (!node) continue;
        // Finds the last keyframe at or before the frame, which needs keyframes sorted by frame.
        // With keys at 0, 10 and 20, frame 10 gives index 1. Before the first key, index 0 is used
        // and its value is held.
        auto after = std::upper_bound(keys.begin(), keys.end(), frame,
                                      [](int f, const TimelineKeyframe& k) { return f < k.frame; });
        const int index = after == keys.begin() ? 0 : static_cast<int>(after - keys.begin()) - 1;
        const TimelineKeyframe& k0 = keys[static_cast<std::size_t>(index)];
        const TimelineProperty p = b.track->property;
        if (isDiscrete(p)) {
            // Writing just on a change leaves alone what other code set on the node between two
            // keyframes. An index is at least 0, so -2 never matches.
            if (b.shownKey == index) continue;
            b.shownKey = index;
            switch (p) {
                case TimelineProperty::Visible:
                    node->setVisible(k0.v[0] != 0.0f);
                    break;
                case TimelineProperty::Texture:
                    setTexture(*node, k0);
                    break;
                case TimelineProperty::ZOrder:
                    // The order is changed through the parent when there is one; a node without a
                    // parent stores it directly.
                    if (Node* parent = node->getParent()) {
                        parent->reorderChild(node.get(), static_cast<int>(k0.v[0]));
                    } else {
                        node->setLocalZOrder(static_cast<int>(k0.v[0]));
                    }
                    break;
                default:
                    break;
            }
            continue;
        }
        float v[3] = {k0.v[0], k0.v[1], k0.v[2]};
        // On a keyframe, before the first or after the last one, the value is held as it stands.
        // Otherwise the next key lies beyond the frame, so the division below cannot be by zero.
        const bool between = frame > k0.frame && static_cast<std::size_t>(index) + 1 < keys.size();
        if (between && k0.ease.kind != TimelineEase::Kind::Constant) {
            const TimelineKeyframe& k1 = keys[static_cast<std::size_t>(index) + 1];
            const float t =
                k0.ease.apply(static_cast<float>(frame - k0.frame) / static_cast<float>(k1.frame - k0.frame));
            // With 100 at frame 10, 200 at frame 20 and linear easing, frame 15 gives t = 0.5 and
            // 150. All three components are blended; each property below reads those it needs.
            for (int i = 0; i < 3; ++i) v[i] = k0.v[i] + (k1.v[i] - k0.v[i]) * t;
        }
        switch (p) {
            case TimelineProperty::Position:
                node->setPosition(v[0], v[1]);
                break;
            case TimelineProperty::PositionX:
                node->setPositionX(v[0]);
                break;
            case TimelineProperty::PositionY:
                node->setPositionY(v[0]);
                break;
            case TimelineProperty::Scale:
                node->setScale(v[0], v[1]);
                break;
            case TimelineProperty::ScaleX:
                node->setScaleX(v[0]);
                break;
            case TimelineProperty::ScaleY:
                node->setScaleY(v[0]);
                break;
            case TimelineProperty::Rotation:
                node->setRotation(v[0]);
                break;
            case TimelineProperty::Skew:
                node->setSkewX(v[0]);
                node->setSkewY(v[1]);
                break;
            case TimelineProperty::Anchor:
                node->setAnchorPoint(Vec2(v[0], v[1]));
                break;
            case TimelineProperty::Opacity:
                node->setOpacity(toByte(v[0]));
                break;
            case TimelineProperty::Color:
                node->setColor(Color3B(toByte(v[0]), toByte(v[1]), toByte(v[2])));
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
