// The skill action ("ActionSkill", priority 2, not breakable unless the
// caller says so): when it starts it has its actor show the skill
// (Actor::useSkill) with the skill record, the animation index, the move
// position, the target info and a hue shift for effects. It ends after its
// fixed duration (running steps only) or, without one, at the last frame of
// the attack animation; on end or failure the actor's onSkillDone runs. An
// actor whose body model has not loaded fails the action at once.
// Game thread only.
#pragma once

#include <optional>

#include "engine/base/Types.h"
#include "gamecore/action/Action.h"
#include "gamecore/entity/ActorSkill.h"
#include "gamecore/entity/ActorTypes.h"

class ActionSkill : public ActionBase {
public:
    struct Args {
        ActorSkill skill;
        int actionIndex = 1;
        std::optional<engine::Vec2> movePos;  // map pixels
        std::optional<TargetInfo> target;
        std::optional<float> hueShift;
        // Seconds; none: the action ends with the attack animation.
        std::optional<float> duration;
        bool canBreak = false;
    };

    explicit ActionSkill(Args args);
    int getSkillId() const { return args_.skill.skillId; }
    const Args& getArgs() const { return args_; }

protected:
    void _on_ready() override;
    void _on_end() override { done(); }
    void _on_fail() override { done(); }

private:
    void done();

    Args args_;
};
