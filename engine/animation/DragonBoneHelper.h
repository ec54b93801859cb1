// Stand-in for skeleton figures in the DragonBones format: reads the
// skeleton file's armature (its animations with their durations and play
// counts, its bounds) and the texture-atlas file, and plays animations by
// name on a clock with loops, speed and completion events. It does not pose
// bones: the figure draws the atlas's first sub-texture (or, with a missing
// image, the placeholder of the armature's bounds).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

enum class DragonBoneEventType { Start, LoopComplete, Complete };

struct DragonBoneAnimation {
    std::string name;
    float duration = 0;  // seconds of one play
    int playTimes = 0;   // 0: loops forever
};

class DragonBoneNode : public Node {
public:
    using Listener = std::function<void(DragonBoneEventType type, const std::string& animation)>;

    // Reads both files; missing or malformed files are logged and give a figure
    // with no animations (drawn as a placeholder).
    bool load(std::string_view skeletonFile, std::string_view textureFile);

    // Plays the named animation `playTimes` times (0: forever; -1: as the file says).
    // An unknown name is logged and changes nothing; false then.
    bool play(std::string_view animation, int playTimes = -1);
    // Loops the animation named "idle", or the first one.
    bool playIdle();
    // Stops the named animation when it plays (empty: whatever plays).
    void stop(std::string_view animation = {});
    bool isPlaying() const { return _playing; }
    const std::string& getCurrentAnimation() const { return _currentName; }
    bool hasAnimation(std::string_view name) const;
    std::vector<std::string> getAnimationNames() const;
    const std::string& getArmatureName() const { return _armature; }
    // Plays faster (2) or slower (0.5); negative counts as 0.
    void setSpeed(float speed) { _speed = speed > 0 ? speed : 0.0f; }
    float getSpeed() const { return _speed; }
    // Finished plays of the current animation.
    int getCompletedLoops() const { return _loops; }

    void setEventListener(Listener listener) { _listener = std::move(listener); }

    void onEnter() override;
    void update(float dt) override;

private:
    void emit(DragonBoneEventType type);

    std::vector<DragonBoneAnimation> _animations;
    std::string _armature;
    SpritePtr _display;
    Listener _listener;
    std::string _currentName;
    float _duration = 0;
    int _playTimes = 0;
    int _loops = 0;
    double _time = 0;
    float _speed = 1.0f;
    bool _playing = false;
    bool _startPending = false;
    std::uint64_t _serial = 0;
};

using DragonBoneNodePtr = std::shared_ptr<DragonBoneNode>;

class DragonBoneHelper {
public:
    DragonBoneHelper() = delete;
    // A figure from the two files, added to `parent` (when given) at `position`.
    static DragonBoneNodePtr create(Node* parent, Vec2 position, std::string_view skeletonFile,
                                    std::string_view textureFile);
};

}  // namespace engine
