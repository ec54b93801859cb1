#include "gamecore/action/ActionSkill.h"

#include "common/Log.h"
#include "gamecore/entity/Actor.h"

ActionSkill::ActionSkill(Args args) : Action("ActionSkill", PRIORITY_SKILL, args.canBreak), args_(std::move(args)) {}

void ActionSkill::onStart(Actor& actor) {
    if (!actor.isModelLoadFinish()) {
        Log::print("ActionSkill: no body model yet for", actor.getHandle(), "- skill", args_.skill.skillId);
        fail();
        return;
    }
    std::function<void()> lastFrame;
    if (!args_.duration) {
        std::weak_ptr<Action> weak = weak_from_this();
        lastFrame = [weak] {
            if (auto self = std::static_pointer_cast<ActionSkill>(weak.lock())) self->finish();
        };
    }
    actor.useSkill(args_.skill, args_.actionIndex, args_.movePos, std::move(lastFrame), args_.target, args_.hueShift);
}

void ActionSkill::onUpdate(Actor&, float) {
    if (args_.duration && elapsed() + 1e-6f >= *args_.duration) finish();
}

void ActionSkill::onEnd(Actor& actor) {
    actor.onSkillDone(args_.skill.skillId);
}
