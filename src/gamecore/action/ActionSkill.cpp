#include "gamecore/action/ActionSkill.h"

#include "common/Log.h"
#include "gamecore/entity/Actor.h"

ActionSkill::ActionSkill(Args args) : args_(std::move(args)) {
    priority = ActionConfig::PRIORITY_TWO;
    can_break = args_.canBreak;
    actionName = "ActionSkill";
    if (args_.duration) {
        is_need_duration = true;
        duration = *args_.duration;
    }
}

void ActionSkill::_on_ready() {
    auto actor = liveEntity();
    if (!actor) return;
    if (!actor->isModelLoadFinish()) {
        Log::print("ActionSkill: no body model yet for", actor->getHandle(), "- skill", args_.skill.skillId);
        ready_fail();
        return;
    }
    std::function<void()> lastFrame;
    if (!args_.duration) {
        std::weak_ptr<ActionBase> weak = weak_from_this();
        lastFrame = [weak] {
            if (auto self = weak.lock()) self->end_action();
        };
    }
    actor->useSkill(args_.skill, args_.actionIndex, args_.movePos, std::move(lastFrame), args_.target, args_.hueShift);
    ready_sucess();
}

void ActionSkill::done() {
    if (auto actor = getEntity()) actor->onSkillDone(args_.skill.skillId);
}
