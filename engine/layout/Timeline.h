// Timelines of layout files: keyframe tracks that animate the properties of
// named nodes of a layout tree, event frames, and named animations (frame
// ranges of the one timeline of a file).
//
// A Timeline is an action. It runs on the root node of a tree built from the
// same file (node->runAction(timeline)) and finds its tracks' nodes by name
// below that root when it starts. It plays one frame range at a time, at the
// file's frame rate times its time speed (times the animation's own speed).
//
// Frame rules:
// - play() (or gotoFrameAndPlay) puts the play head on the range's first
//   frame and shows it at once; no callback runs during the call.
// - A frame is reached when the play head comes to it: the first frame at the
//   next step, the following ones every 1 / fps seconds. Frames are never
//   skipped: a long step reaches each frame it passes, in order (a looped
//   animation passes at most two rounds in one step).
// - Reaching a frame runs its event frames (in file order), then, for the
//   range's last frame, the end hooks: the animation's own end function, then
//   the last-frame function. A looped range goes on with its first frame one
//   frame later; any other range stops on its last frame (isPlaying() false
//   before the hooks run, so a hook may start another animation).
// - After the frames of a step the tracks show the values of the current
//   frame: between two keyframes by the first one's ease, discrete properties
//   (visibility, texture, z-order) keeping the earlier keyframe's value.
// - A callback that plays, goes to a frame or stops ends the step's work; what
//   it started counts from the next step.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Node;

enum class TimelineProperty {
    Position,
    PositionX,
    PositionY,
    Scale,
    ScaleX,
    ScaleY,
    Rotation,
    Skew,
    Anchor,
    Opacity,
    Color,
    Visible,
    Texture,
    ZOrder,
};

struct TimelineEase {
    enum class Kind {
        Linear,
        Constant,
        EaseIn,
        EaseOut,
        EaseInOut,
        SineIn,
        SineOut,
        SineInOut,
        ElasticIn,
        ElasticOut,
        ElasticInOut,
    };
    Kind kind = Kind::Linear;
    // The rate of EaseIn/Out/InOut, the period of the elastic curves.
    float parameter = 2.0f;

    float apply(float t) const;
};

struct TimelineKeyframe {
    int frame = 0;
    // Numbers of the value: x, y (points, scales, skews, anchors), the
    // channels r, g, b (colours), v[0] alone for the others (1 or 0 for
    // visibility).
    float v[3] = {0, 0, 0};
    // The image of a texture keyframe.
    std::string image;
    TextureResType imageType = TextureResType::File;
    TimelineEase ease;
};

struct TimelineTrack {
    // The node: a name path below the root ("Node/Sprite_1"), a single name
    // (found anywhere below the root), or empty for the root itself.
    std::string target;
    TimelineProperty property = TimelineProperty::Position;
    // Sorted by frame, no two on the same frame.
    std::vector<TimelineKeyframe> keyframes;
};

struct TimelineEvent {
    int frame = 0;
    std::string name;
    // The node the event belongs to; empty for the root.
    std::string target;
};

struct AnimationInfo {
    std::string name;
    int startIndex = 0;
    int endIndex = 0;
    // Used when the animation is played without a loop flag.
    bool loop = false;
    // Multiplies the timeline's speed while the animation plays.
    float speed = 1.0f;
};

// The parsed, immutable content of a file's timeline, shared by every
// Timeline made from it.
struct TimelineData {
    // The last frame index of the whole timeline.
    int duration = 0;
    float fps = 60.0f;
    std::vector<TimelineTrack> tracks;
    // Sorted by frame (stable: file order within a frame).
    std::vector<TimelineEvent> events;
    std::vector<AnimationInfo> animations;
};

// An event frame as the callback sees it.
class EventFrame {
public:
    EventFrame(int frame, const std::string& event, Node* node) : _frame(frame), _event(event), _node(node) {}
    const std::string& getEvent() const { return _event; }
    int getFrameIndex() const { return _frame; }
    // The node the event belongs to; valid during the callback.
    Node* getNode() const { return _node; }

private:
    int _frame;
    const std::string& _event;
    Node* _node;
};

class Timeline : public Action {
public:
    using FrameEventCallback = std::function<void(const EventFrame& frame)>;
    using LastFrameCallback = std::function<void()>;
    // Sets the texture of a node that is neither a sprite nor one of the engine's image widgets; true when it could.
    using TextureSetter = std::function<bool(Node& node, const std::string& image, TextureResType type)>;

    explicit Timeline(std::shared_ptr<const TimelineData> data);
    ~Timeline() override;
    static std::shared_ptr<Timeline> create(std::shared_ptr<const TimelineData> data) {
        return std::make_shared<Timeline>(std::move(data));
    }

    // ---- playing ----

    // Plays the named animation; false (and a warning) when there is none.
    bool play(std::string_view name, bool loop);
    // With the animation's own loop flag.
    bool play(std::string_view name);
    // Plays from `start` to the end of the timeline.
    void gotoFrameAndPlay(int start, bool loop);
    void gotoFrameAndPlay(int start, int end, bool loop);
    // Plays the range from the frame `current` within it.
    void gotoFrameAndPlay(int start, int end, int current, bool loop);
    // Shows the frame and stops there.
    void gotoFrameAndPause(int frame);
    void pause();
    void resume();
    // Stops playing; the nodes keep the current frame's look.
    void stopPlaying();
    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _paused; }

    void setTimeSpeed(float speed);
    float getTimeSpeed() const { return _speed; }
    int getCurrentFrame() const { return _current; }
    int getStartFrame() const { return _start; }
    int getEndFrame() const { return _end; }
    bool isLoop() const { return _loop; }
    // The last frame index of the whole timeline.
    int getDuration() const { return _data->duration; }
    float getFps() const { return _data->fps; }
    // The animation being played; empty for a plain frame range.
    const std::string& getCurrentAnimationName() const { return _animation; }

    bool isAnimationInfoExists(std::string_view name) const { return getAnimationInfo(name) != nullptr; }
    const AnimationInfo* getAnimationInfo(std::string_view name) const;
    std::vector<std::string> getAnimationNames() const;
    const TimelineData& data() const { return *_data; }

    // ---- callbacks (a new one replaces the old) ----

    void setFrameEventCallFunc(FrameEventCallback callback) { _frameEvent = std::move(callback); }
    void clearFrameEventCallFunc() { _frameEvent = nullptr; }
    void setLastFrameCallFunc(LastFrameCallback callback) { _lastFrame = std::move(callback); }
    void clearLastFrameCallFunc() { _lastFrame = nullptr; }
    // Runs whenever that animation reaches its last frame.
    void setAnimationEndCallFunc(std::string name, LastFrameCallback callback);

    // For nodes of kinds the engine does not know (set by the application).
    static void setTextureSetter(TextureSetter setter);

    // ---- action ----

    std::shared_ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void abort() override;

private:
    struct Bound;
    void startRange(int start, int end, int current, bool loop, std::string animation, float animationSpeed);
    void applyFrame(int frame);
    void fireEvents(int frame, std::uint64_t generation);
    void fireEnd(std::uint64_t generation);
    Node* resolve(const std::string& target) const;

    std::shared_ptr<const TimelineData> _data;
    std::vector<Bound> _bound;
    FrameEventCallback _frameEvent;
    LastFrameCallback _lastFrame;
    std::vector<std::pair<std::string, LastFrameCallback>> _animationEnd;
    std::string _animation;
    double _pos = 0.0;
    std::uint64_t _generation = 0;
    float _speed = 1.0f;
    float _animationSpeed = 1.0f;
    int _start = 0;
    int _end = 0;
    int _next = 0;
    int _current = 0;
    bool _playing = false;
    bool _paused = false;
    bool _loop = false;
};

using TimelinePtr = std::shared_ptr<Timeline>;

}  // namespace engine
