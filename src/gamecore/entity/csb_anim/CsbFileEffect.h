// The layout animation of a skill, scene or UI effect. Beyond CsbFile it
// finds the effect's sprite ("Sprite_1" under "Node"), plays effect
// animations by name with an optional visibility, tints the sprite by hue,
// and names the skill frame-event kinds that the skill configuration and the
// actors' skill use share. Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "gamecore/entity/csb_anim/CsbFile.h"

namespace engine {
class Sprite;
}

class CsbFileEffect : public CsbFile {
public:
    using LoadFinished = std::function<void(const std::shared_ptr<CsbFileEffect>& file, int code)>;

    // The one event-frame name that skills count.
    static constexpr std::string_view Event = "event";

    // The skill frame-event kinds.
    struct EventName {
        static constexpr std::string_view HitBack = "hitBack";
        static constexpr std::string_view HeavyHit = "heavyHit";
        static constexpr std::string_view SelfMove = "selfMove";
        static constexpr std::string_view Shake = "shake";
        static constexpr std::string_view ClientSelfMove = "clientSelfMove";
        static constexpr std::string_view Effect = "effect";
        static constexpr std::string_view Ballistic = "ballistic";
        static constexpr std::string_view JumpStart = "jumpStart";
        static constexpr std::string_view JumpEnd = "jumpEnd";
        static constexpr std::string_view Hide = "hide";
        static constexpr std::string_view Shadow = "shadow";
        static constexpr std::string_view SelfShadow = "selfShadow";
        static constexpr std::string_view SceneColor = "sceneColor";
        static constexpr std::string_view SceneJitter = "sceneJitter";
        static constexpr std::string_view SceneScale = "sceneScale";
        static constexpr std::string_view RandomEffect = "randomEffect";
        static constexpr std::string_view BSJ = "bsj";
        static constexpr std::string_view HitFloat = "hitFloat";
        static constexpr std::string_view FadeOut = "fadeOut";
        static constexpr std::string_view FadeIn = "fadeIn";
        static constexpr std::string_view StartMotionBlur = "startMotionBlur";
        static constexpr std::string_view EndMotionBlur = "endMotionBlur";

        // Every kind, in the order above.
        static constexpr std::string_view all[] = {
            HitBack, HeavyHit, SelfMove, Shake,      ClientSelfMove,  Effect,        Ballistic,  JumpStart,
            JumpEnd, Hide,     Shadow,   SelfShadow, SceneColor,      SceneJitter,   SceneScale, RandomEffect,
            BSJ,     HitFloat, FadeOut,  FadeIn,     StartMotionBlur, EndMotionBlur,
        };
    };

    static std::shared_ptr<CsbFileEffect> create(engine::Node* parent, std::string path, LoadFinished done = {});

    // Plays the animation (looped only with the flag) unless it is the one
    // that plays already.
    void playByName(std::string_view name, std::optional<bool> loop = std::nullopt) override;
    // The same, then the node takes the visibility (an effect of a hidden
    // entity plays invisibly).
    void playByName(std::string_view name, std::optional<bool> loop, bool visible);
    // The effect's sprite, looked up on first use when the load has not found it.
    const std::shared_ptr<engine::Sprite>& getSprite();
    // The hue-adjusting program with this hue offset in degrees.
    void setHSV(float hueOffset);

protected:
    using CsbFile::CsbFile;
    void onLoadAsynFinish(int code) override;

private:
    void play(std::string_view name, std::optional<bool> loop, std::optional<bool> visible);
    void findSprite();

    std::shared_ptr<engine::Sprite> sprite_;
};
