/*
 * Builds lists of sprite frames with time units, keeps them by name in a cache that can be filled
 * from JSON, and plays them on a sprite. Animate turns the units into start fractions once, at
 * construction; update() then maps the action's progress from 0 to 1 onto a cycle and a frame
 * within it. Animations are held by shared pointer, so one removed from the cache lives on while
 * an action uses it.
 */
#include "engine/render/Animation.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/Sprite.h"

namespace engine {

Animation::Animation(std::vector<AnimationFrame> frames, float delayPerUnit, unsigned loops)
    : _frames(std::move(frames)), _loops(loops) {
    setDelayPerUnit(delayPerUnit);
}

std::shared_ptr<Animation> Animation::create() {
    return std::make_shared<Animation>();
}

std::shared_ptr<Animation> Animation::createWithSpriteFrames(const std::vector<SpriteFramePtr>& frames, float delay,
                                                             unsigned loops) {
    std::vector<AnimationFrame> list;
    list.reserve(frames.size());
    for (const auto& f : frames) {
        if (f) list.push_back({f, 1.0f});
    }
    return std::make_shared<Animation>(std::move(list), delay, loops);
}

void Animation::addSpriteFrame(SpriteFramePtr frame, float delayUnits) {
    if (!frame) return;
    // Zero, negative or non-finite units count as 1, so a frame added here takes up time in the
    // cycle.
    _frames.push_back({std::move(frame), delayUnits > 0.0f && std::isfinite(delayUnits) ? delayUnits : 1.0f});
}

void Animation::addSpriteFrameWithName(std::string_view name, float delayUnits) {
    auto frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) {
        logWarning("Animation: no sprite frame named '{}'", name);
        return;
    }
    addSpriteFrame(std::move(frame), delayUnits);
}

float Animation::getTotalDelayUnits() const {
    float total = 0;
    for (const auto& f : _frames) total += f.delayUnits;
    return total;
}

// ---- cache ----

namespace {
// resetInstance() empties this slot and destroys the cache, so a reference from getInstance() must
// not be kept across it; the next getInstance() starts with an empty cache.
std::unique_ptr<AnimationCache>& animationSlot() {
    static std::unique_ptr<AnimationCache> slot;
    return slot;
}
}  // namespace

AnimationCache& AnimationCache::getInstance() {
    auto& slot = animationSlot();
    if (!slot) slot.reset(new AnimationCache());
    return *slot;
}

void AnimationCache::resetInstance() {
    animationSlot().reset();
}

void AnimationCache::addAnimation(AnimationPtr animation, std::string name) {
    if (!animation) return;
    _animations[std::move(name)] = std::move(animation);
}

AnimationPtr AnimationCache::getAnimation(std::string_view name) const {
    auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : it->second;
}

void AnimationCache::removeAnimation(std::string_view name) {
    auto it = _animations.find(name);
    if (it != _animations.end()) _animations.erase(it);
}

bool AnimationCache::addAnimationsWithFile(std::string_view file) {
    auto text = ResourceFiles::readText(file);
    if (!text) {
        logWarning("AnimationCache: animation file '{}' is missing", file);
        return false;
    }
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("animations") || !doc["animations"].is_object()) {
        logError("AnimationCache: '{}' is not a valid animation file", file);
        return false;
    }
    for (const auto& [name, a] : doc["animations"].items()) {
        if (!a.is_object() || !a.contains("frames") || !a["frames"].is_array()) {
            logError("AnimationCache: animation '{}' of '{}' has no frames", name, file);
            // A bad entry is skipped and the rest still load, so the function returns true even
            // then.
            continue;
        }
        auto animation = Animation::create();
        for (const auto& f : a["frames"]) {
            if (f.is_string()) animation->addSpriteFrameWithName(f.get<std::string>());
        }
        const double delay = a.contains("delay") && a["delay"].is_number() ? a["delay"].get<double>() : 0.1;
        animation->setDelayPerUnit(std::isfinite(delay) ? static_cast<float>(delay) : 0.1f);
        // A negative or fractional count is ignored and leaves the default of 1. The cap of
        // 1048576 is applied in 64 bits before narrowing; without it, 4294967297 would wrap to 1.
        if (a.contains("loops") && a["loops"].is_number_unsigned()) {
            animation->setLoops(
                static_cast<unsigned>(std::min<std::uint64_t>(a["loops"].get<std::uint64_t>(), 1u << 20)));
        }
        if (a.contains("restoreOriginalFrame") && a["restoreOriginalFrame"].is_boolean()) {
            animation->setRestoreOriginalFrame(a["restoreOriginalFrame"].get<bool>());
        }
        addAnimation(std::move(animation), name);
    }
    return true;
}

// ---- Animate ----

Animate::Animate(AnimationPtr animation)
    : ActionInterval(animation ? animation->getDuration() : 0.0f), _animation(std::move(animation)) {
    if (!_animation) {
        logError("Animate: no animation");
        // An empty animation takes its place so that the other methods can use _animation without
        // a null check; with no splits, update() does nothing.
        _animation = Animation::create();
    }
    const float total = _animation->getTotalDelayUnits();
    float acc = 0;
    for (const auto& f : _animation->getFrames()) {
        // Each split is the sum of the units before the frame divided by the total: units 1, 2, 1
        // give 0, 0.25, 0.75.
        _splits.push_back(total > 0 ? acc / total : 0.0f);
        acc += f.delayUnits;
    }
}

std::shared_ptr<Animate> Animate::create(AnimationPtr animation) {
    return std::make_shared<Animate>(std::move(animation));
}

ActionPtr Animate::clone() const {
    // The copy has its own frame list and settings, so changing one animation leaves the other
    // alone; the sprite frames themselves stay shared.
    auto copy = std::make_shared<Animation>(*_animation);
    return Animate::create(std::move(copy));
}

ActionPtr Animate::reverse() const {
    auto frames = _animation->getFrames();
    std::reverse(frames.begin(), frames.end());
    auto a = std::make_shared<Animation>(std::move(frames), _animation->getDelayPerUnit(), _animation->getLoops());
    a->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return Animate::create(std::move(a));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _sprite = dynamic_cast<Sprite*>(target);
    if (!_sprite && target) logError("Animate: the target is not a sprite");
    _original = _sprite ? _sprite->getSpriteFrame() : nullptr;
    // No frame has index -1, so the first update() sets the sprite's frame even when that is frame
    // 0.
    _current = -1;
    _executedLoops = 0;
}

void Animate::update(float t) {
    if (!_sprite || _splits.empty()) return;
    const unsigned loops = std::max(1u, _animation->getLoops());
    // Progress covers all loops together. With 2 loops and splits 0, 0.25, 0.75, t = 0.9 scales to
    // 1.8: cycle 1, cycleT 0.8, frame 2. At t = 1 the last frame is chosen directly, since the
    // same arithmetic would land on the start of a further cycle.
    float cycleT = t;
    if (t < 1.0f) {
        const float scaled = t * static_cast<float>(loops);
        const auto loopIndex = static_cast<unsigned>(std::floor(scaled));
        if (loopIndex > _executedLoops) {
            _executedLoops = loopIndex;
            _current = -1;  // a new cycle shows every frame again
        }
        cycleT = scaled - static_cast<float>(loopIndex);
    }
    int index = 0;
    if (t >= 1.0f) {
        index = static_cast<int>(_splits.size()) - 1;
    } else {
        for (std::size_t i = 0; i < _splits.size(); ++i) {
            // The last split reached wins; the small tolerance keeps a value rounded to just below
            // a split from showing the previous frame for one more update.
            if (cycleT + 1e-6f >= _splits[i]) index = static_cast<int>(i);
        }
    }
    if (index != _current) {
        _current = index;
        _sprite->setSpriteFrame(_animation->getFrames()[static_cast<std::size_t>(index)].frame);
    }
}

void Animate::stop() {
    // Has to come before _sprite is cleared. It does not ask how far the animation got, so a stop
    // halfway also brings the original frame back.
    if (_sprite && _animation->getRestoreOriginalFrame() && _original) _sprite->setSpriteFrame(_original);
    _sprite = nullptr;
    ActionInterval::stop();
}

}  // namespace engine
