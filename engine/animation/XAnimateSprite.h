// An animated sprite that plays numbered actions from an action file and
// reports its frames to a listener.
//
// initWithActionJson(sheet, actions): `sheet` is a sprite-frame sheet (our
// JSON; a ".plist" name is read as ".json"), `actions` our action file:
//   { "actions": [ { "id": 0, "delay": 0.1,
//                    "frames": ["effect/7/00000.png", ...],
//                    "events": [ { "frame": 3, "name": "hit" } ] } ] }
// where "frames" may instead be "prefix", "start", "count", "digits" and
// "suffix": frame k is prefix + (start + k) written with at least `digits`
// digits + suffix.
//
// Events, always on a later frame step than the call that caused them and in
// this order: eFrameStart when a play (or a cycle of a looped play) begins,
// eFrameEvent for each frame with an event as it shows (none is skipped
// after a long frame), eFrameEnd when a play that does not loop has shown
// its last frame for its time. An action that is not in the file (or a file
// that is missing) plays as an empty action: start and end at once, so
// effects that remove themselves at the end still go. The listener may
// remove the sprite.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

enum class AnimateEvent { eFrameStart = 0, eFrameEvent = 1, eFrameEnd = 2 };

struct AnimateFrameEvent {
    int actionId = 0;
    int frameIndex = 0;
    std::string name;  // the event's name (eFrameEvent), else empty
};

class XAnimateSprite : public Sprite {
public:
    using Listener = std::function<void(AnimateEvent kind, const AnimateFrameEvent& event)>;

    struct Action {
        int id = 0;
        float delay = 0.1f;
        std::vector<std::string> frames;
        std::map<int, std::string> events;  // frame index -> event name
    };

    static std::shared_ptr<XAnimateSprite> create();

    // Loads the sheet and the action file; false (logged) when the action file
    // is missing or malformed (the sprite then plays every action as an empty one).
    bool initWithActionJson(std::string_view sheet, std::string_view actionFile);
    // The same from action text in memory.
    bool initWithActionText(std::string_view sheet, std::string_view actionJson);

    void playAction(int actionId, bool loop = false);
    void stopAction();
    bool isPlaying() const { return _playing; }
    int getCurrentActionId() const { return _actionId; }
    int getCurrentFrameIndex() const { return _frame; }
    bool hasAction(int actionId) const { return _actions.count(actionId) != 0; }
    const Action* getAction(int actionId) const;
    // Speeds the play up (2) or down (0.5); negative counts as 0.
    void setSpeed(float speed) { _speed = speed > 0 ? speed : 0.0f; }

    void setFrameEventListener(Listener listener) { _listener = std::move(listener); }

    void onEnter() override;
    void update(float dt) override;

private:
    void showFrame(int index);
    // Calls the listener; false when the sprite was stopped or removed by it.
    bool report(AnimateEvent kind, int frame, const std::string& name);

    std::map<int, Action> _actions;
    Listener _listener;
    const Action* _current = nullptr;
    int _actionId = -1;
    int _frame = -1;
    double _elapsed = 0;
    float _speed = 1.0f;
    bool _loop = false;
    bool _playing = false;
    bool _startPending = false;
    std::uint64_t _playSerial = 0;
};

}  // namespace engine
