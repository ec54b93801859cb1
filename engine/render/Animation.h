// Frame animations: a list of sprite frames with a time per unit, the cache
// of named animations and the Animate action that plays one on a Sprite.
//
// Timing: frame i shows from the moment the units of the frames before it
// have passed; one cycle lasts (sum of units) x delayPerUnit, and an
// animation of `loops` cycles lasts that many times as long. Every cycle
// shows each frame once, frame 0 first; at the end the last frame stays
// (or the sprite's frame before the animation, with restoreOriginalFrame).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Sprite;

struct AnimationFrame {
    SpriteFramePtr frame;
    float delayUnits = 1.0f;
};

class Animation {
public:
    Animation() = default;
    Animation(std::vector<AnimationFrame> frames, float delayPerUnit, unsigned loops = 1);

    static std::shared_ptr<Animation> create();
    // One unit per frame.
    static std::shared_ptr<Animation> createWithSpriteFrames(const std::vector<SpriteFramePtr>& frames, float delay,
                                                             unsigned loops = 1);

    void addSpriteFrame(SpriteFramePtr frame, float delayUnits = 1.0f);
    // A frame of the sprite-frame cache; a missing name is logged and skipped.
    void addSpriteFrameWithName(std::string_view name, float delayUnits = 1.0f);
    const std::vector<AnimationFrame>& getFrames() const { return _frames; }

    void setDelayPerUnit(float seconds) { _delayPerUnit = seconds > 0.0f ? seconds : 0.0f; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setLoops(unsigned loops) { _loops = loops; }
    unsigned getLoops() const { return _loops; }
    void setRestoreOriginalFrame(bool restore) { _restore = restore; }
    bool getRestoreOriginalFrame() const { return _restore; }

    float getTotalDelayUnits() const;
    // One cycle.
    float getCycleDuration() const { return getTotalDelayUnits() * _delayPerUnit; }
    float getDuration() const { return getCycleDuration() * static_cast<float>(_loops); }

private:
    std::vector<AnimationFrame> _frames;
    float _delayPerUnit = 0.0f;
    unsigned _loops = 1;
    bool _restore = false;
};

using AnimationPtr = std::shared_ptr<Animation>;

class AnimationCache {
public:
    static AnimationCache& getInstance();
    static void resetInstance();

    void addAnimation(AnimationPtr animation, std::string name);
    AnimationPtr getAnimation(std::string_view name) const;
    void removeAnimation(std::string_view name);
    std::size_t animationCount() const { return _animations.size(); }
    // Reads named animations from our JSON (see docs/engine.md):
    // { "animations": { "name": { "frames": ["frame", ...], "delay": 0.1, "loops": 1 } } }
    // Frames come from the sprite-frame cache. False (logged) for a missing or bad file.
    bool addAnimationsWithFile(std::string_view file);

private:
    AnimationCache() = default;
    std::map<std::string, AnimationPtr, std::less<>> _animations;
};

// Plays an animation on a Sprite target (another node is logged and left alone).
class Animate : public ActionInterval {
public:
    explicit Animate(AnimationPtr animation);
    static std::shared_ptr<Animate> create(AnimationPtr animation);

    const AnimationPtr& getAnimation() const { return _animation; }
    // The index of the frame shown last, -1 before the first.
    int getCurrentFrameIndex() const { return _current; }

    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    AnimationPtr _animation;
    // Start of each frame within one cycle, as a fraction of the cycle.
    std::vector<float> _splits;
    Sprite* _sprite = nullptr;
    SpriteFramePtr _original;
    int _current = -1;
    unsigned _executedLoops = 0;
};

}  // namespace engine
