// The layout animation of a figure model: the bodies of players, monsters,
// NPCs, pets and children, their weapons, wings and mounts, and the display
// models of windows.
//
// Beyond CsbFile it finds the body sprite (the sprite "Sprite_1" under the
// node "Node" of the loaded file), plays figure animations by name with the
// built-in table of the names that loop, counts the "event" frames of an
// attack for the actor, and changes the body sprite's look: motion blur, the
// hurt highlight, fades, opacity, colour and the light-in and light-out flash.
//
// The object is valid only while it is loaded, has its body sprite and has not
// gone into the cache; before and after that its play and look operations do
// nothing. Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "common/helpers/Timer.h"
#include "engine/base/Types.h"
#include "engine/render/GLProgram.h"
#include "gamecore/entity/csb_anim/CsbFile.h"

namespace engine {
class Sprite;
}

class CsbFileAction : public CsbFile {
public:
    using LoadFinished =
        std::function<void(const std::shared_ptr<CsbFileAction>& file, int code, std::optional<int> modelId)>;
    // (the object, the number of the "event" frame: 1 for the first since registration).
    using EventFunction = std::function<void(const std::shared_ptr<CsbFileAction>& file, int index)>;

    static std::shared_ptr<CsbFileAction> create(engine::Node* parent, std::string path, LoadFinished done = {},
                                                 bool freshLoad = false, bool queue = false,
                                                 std::optional<int> modelId = std::nullopt);

    // Whether a figure animation loops when played without a loop flag.
    static bool isLoop(std::string_view name);

    bool isValid() const override;
    // Stops the light animation, then removes as CsbFile does.
    void remove() override;

    // Sets the event index back to 1 and stores the function (none clears it).
    void registerEventFunc(EventFunction fn);
    // Plays the animation unless it is the one that plays already; without a
    // loop flag the loop table decides.
    void playByName(std::string_view name, std::optional<bool> loop = std::nullopt) override;
    // The same, restarting an animation that plays already.
    void resetAction(std::string_view name, std::optional<bool> loop = std::nullopt);

    // The body sprite's current frame size in pixels; 1 x 1 when not valid.
    engine::Size getContentSize() const;
    const std::shared_ptr<engine::Sprite>& getSprite() const { return bodySprite_; }

    void motionBlur(float speed = 4000.0f);
    void stopMotionBlur() { resumeGLProgramState(); }
    void highLightAdd();
    void resumeGLProgramState();
    void fadeOut(float seconds);
    void fadeIn(float seconds);
    void fadeTo(float seconds, std::uint8_t opacity);
    bool isFadeOut() const;
    bool isFadeIn() const;
    // Stops the body sprite's tweens.
    void stopAllActions();
    void setOpacity(std::uint8_t opacity);
    void setColor(engine::Color3B color);
    void setSpriteVisible(bool visible);
    void setVisible(bool visible) override;
    // Back to the plain look: no tweens, shown, opaque, no light animation.
    void resetModel();
    // The flash from full white down to the normal look over the time, then fn.
    void lightIn(float seconds, std::function<void()> fn = {});
    // Brightening to full white over the time, then the normal look and fn.
    void lightOut(float seconds, std::function<void()> fn = {});

protected:
    using CsbFile::CsbFile;
    void onLoadAsynFinish(int code) override;
    void setEventFrameFunc() override;

private:
    void findBodySprite();
    void onFrameEvent(const std::string& name);
    void light(bool in, float seconds, std::function<void()> fn);

    std::shared_ptr<engine::Sprite> bodySprite_;
    EventFunction eventFn_;
    int eventIndex_ = 1;
    std::uint64_t eventRegistration_ = 0;
    std::unique_ptr<Timer> lightTimer_;
    double lightElapsed_ = 0.0;
};
