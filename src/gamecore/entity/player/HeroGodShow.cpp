/*
 * Walks the start events of a god skill and turns each into an effect on the hero's node or a
 * camera shake, at once or after a delay. The two lists keep effects and waiting shakes alive
 * after the call returns, and each later god skill first sweeps out what has ended.
 */
#include "gamecore/entity/player/HeroGodShow.h"

#include <algorithm>

#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/scene/SceneCamera.h"

void HeroGodShow::play(int skillId) {
    const auto& table = SkillConfig::getActionEvent();
    auto entry = table.find(skillId);
    if (entry == table.end() || !entry->second.isGodSkill) return;
    // Swept here and not by the shake itself, which would destroy its own callback while it runs.
    std::erase_if(shakes_, [](const std::unique_ptr<Callback>& cb) { return cb->isIdle(); });
    std::erase_if(effects_, [](const std::shared_ptr<CsbFileEffect>& file) { return !file->getNode(); });
    for (const SkillEvent& event : entry->second.startEvent) {
        if (event.type == CsbFileEffect::EventName::Effect) {
            // An effect without an id, or a hero without a root node, skips this event only; later
            // shakes still run.
            if (!event.id || !hero_.getRoot()) continue;
            auto [path, action] = SkillConfig::getEffectCsbPath(*event.id);
            effects_.push_back(CsbFileEffect::create(hero_.getRoot().get(), path,
                                                     [action](const std::shared_ptr<CsbFileEffect>& file, int) {
                                                         if (!file) return;
                                                         // The action name is captured by value, so it is
                                                         // still valid if this runs after the loop has moved
                                                         // on.
                                                         file->playByName(action, false);
                                                         file->removeOnFinish();
                                                     }));
        } else if (event.type == CsbFileEffect::EventName::Shake) {
            const float time = static_cast<float>(event.time.value_or(0.0));
            const float range = static_cast<float>(event.range.value_or(0.0));
            // The setting is read when the shake is due.
            auto shake = [time, range](float) {
                if (scalesScreen()) {
                    SceneCamera::instance().play_screen_jitter(0, time, range);
                }
            };
            // A missing, zero or negative delay shakes at once.
            if (event.delayShow && *event.delayShow > 0.0) {
                auto cb = std::make_unique<Callback>();
                cb->start(static_cast<float>(*event.delayShow), shake);
                // The list must own the callback, or it would be destroyed at the end of this
                // block before its delay is over.
                shakes_.push_back(std::move(cb));
            } else {
                shake(0.0f);
            }
        }
    }
}
