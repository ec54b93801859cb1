// The skill action ("ActionSkill", priority 2, not breakable unless the
// caller says so): one use of one skill by one actor. The server decides
// every hit; this action shows the cast and times its end.
//
// Its time: the caller's duration, else the skill's cast time in the action
// table; without either it ends at the last frame of the attack animation.
//
// Its start, in order: a player's normal attack advances the figure's combo
// (1, 2, 3, 4, 1, ...); the animation index and self effect come from the
// skill's first action of level 1; a normal attack of a weapon model above
// 1006 tints the self effect by the weapon's hue; the hero takes its control
// away and sends (5, 25) with the move point, or (5, 2) without one; a
// caster that is not hidden plays the skill (Actor::useSkill); the self
// effect (not on pets and children), the start events (of the female
// variant for a female player; none for the skills that show none at the
// caster) and, for players, the skill sound.
//
// A hidden caster plays no animation: with a time it ends by time, without
// one it ends at once (no last frame would end it).
//
// Its end: the caster idles unless this was a combo step (the next step
// follows without the idle pose), forgets the skill's hits, and the hero has
// its control back; a failure does the same but for the idle. An actor whose
// body model has not loaded fails the action at once.
// Game thread only.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/Types.h"
#include "gamecore/action/Action.h"
#include "gamecore/struct/UserSkill.h"
#include "gamecore/entity/ActorTypes.h"

class ActionSkill : public ActionBase {
public:
    struct Args {
        UserSkill skill;
        // The caster; the manager hands over its owner when none is given.
        std::shared_ptr<Actor> player;
        // Where the caster stands when the skill is done (map pixels).
        std::optional<engine::Vec2> movePos;
        // The aim point (scene position) and the aimed entity.
        std::optional<TargetInfo> target;
        // Seconds; none or 0: the skill's cast time in the action table.
        std::optional<float> duration;
        bool canBreak = false;
    };

    explicit ActionSkill(Args args);
    int getSkillId() const { return args_.skill.skillId; }
    const Args& getArgs() const { return args_; }
    // Set at the start: this cast is a step of a player's normal-attack combo.
    bool isNormalAttack() const { return isNormalAttack_; }
    // The hue the self effect was tinted with, none when it keeps its colours.
    std::optional<float> getHue() const { return hue_; }
    // Whether the caster was hidden at the start (it played no animation).
    bool isCasterHidden() const { return hidden_; }

protected:
    void _on_ready() override;
    void _on_end() override;
    void _on_fail() override { done(); }

private:
    void sendRequest(const Actor& hero) const;
    void showStart(const std::shared_ptr<Actor>& caster, std::optional<int> selfEffect);
    void done();

    Args args_;
    bool isNormalAttack_ = false;
    bool hidden_ = false;
    bool tookControl_ = false;
    bool settled_ = false;
    std::optional<float> hue_;
};
