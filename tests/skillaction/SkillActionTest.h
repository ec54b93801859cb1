// Fixture of the skill-action and hit-reaction tests: the hero fixture (the
// client's socket connected to a loopback game-server peer, every handler
// registered, a walkable map) with skill tables of its own: normal attacks
// 1 to 4 with self effect 800, skill 6 with self effect 800, and start events
// that each show one effect on the caster, so that which list ran can be
// read off the caster's effects. Frames are driven with a fixed step.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudio.h"
#include "engine/scene/Director.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionSkill.h"
#include "gamecore/action/Actions.h"
#include "gamecore/entity/actor/ActorEffects.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "tests/hero/HeroTest.h"

namespace skillactiontest {

// Records of the skills cast here: id, animation index, self effect.
inline constexpr const char* kSkills = R"({
"1": {"id": 1, "skillSubLevel": [{"actRange": [{"actions": [{"act": 1, "effect": 800}]}]}]},
"2": {"id": 2, "skillSubLevel": [{"actRange": [{"actions": [{"act": 2, "effect": 800}]}]}]},
"3": {"id": 3, "skillSubLevel": [{"actRange": [{"actions": [{"act": 1, "effect": 800}]}]}]},
"4": {"id": 4, "skillSubLevel": [{"actRange": [{"actions": [{"act": 2, "effect": 800}]}]}]},
"5": {"id": 5, "skillSubLevel": [{"actRange": [{"actions": [{"act": 1, "effect": 0}]}]}]},
"6": {"id": 6, "skillSubLevel": [{"actRange": [{"actions": [{"act": 1, "effect": 800}]}]}]},
"9": {"id": 9, "skillSubLevel": [{"actRange": [{"actions": [{"act": 1}]}]}]},
"15": {"id": 15, "skillSubLevel": [{"actRange": [{"actions": [{"act": 1, "effect": 0}]}]}]}
})";

inline constexpr const char* kSkillTypes = R"({"1": 1, "2": 1, "3": 1, "4": 1, "5": 2, "6": 2, "9": 2, "15": 2})";

// Start events: one effect on the caster per list (9 has no cast time in
// the action table).
inline constexpr const char* kEvents = R"({
"5": {"startEvent": [{"type": "effect", "id": 801, "effectType": "selfRootEffect", "rotateType": "self", "dir": 0}]},
"15": {"startEvent": [{"type": "effect", "id": 802, "effectType": "selfRootEffect", "rotateType": "self", "dir": 0}]},
"6": {"startEvent": [{"type": "effect", "id": 8001, "effectType": "selfRootEffect", "rotateType": "self", "dir": 0}]},
"9": {"startEvent": [{"type": "effect", "id": 2011, "effectType": "selfRootEffect", "rotateType": "self", "dir": 0}]},
"207": {"startEvent": [{"type": "effect", "id": 2005, "effectType": "selfRootEffect", "rotateType": "self", "dir": 0}]},
"209": {"startEvent": [{"type": "effect", "id": 2005, "effectType": "selfRootEffect", "rotateType": "self", "dir": 0}]},
"211": {"startEvent": [{"type": "effect", "id": 2005, "effectType": "selfRootEffect", "rotateType": "self", "dir": 0}]}
})";

class SkillActionTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        useTestTables("res/data/config/skill/SkillConfig0.json", kSkills);
        useTestTables(SkillConfig::kTypeFile, kSkillTypes);
        useTestTables(SkillConfig::kActionEventFile, kEvents);
        if (auto* a = audio()) a->clearCalls();
    }

    static engine::RecordingAudio* audio() {
        return dynamic_cast<engine::RecordingAudio*>(&engine::Director::instance().getAudioEngine());
    }

    // The sound effects played since the fixture started.
    static std::vector<std::string> soundsPlayed() {
        std::vector<std::string> out;
        if (auto* a = audio()) {
            for (const auto& c : a->calls()) {
                if (c.op == "playEffect") out.push_back(c.path);
            }
        }
        return out;
    }

    static const SkillConfig::Record& record(int id) {
        const auto* r = SkillConfig::loadSkillConfig(id);
        EXPECT_NE(r, nullptr) << "skill " << id;
        static const SkillConfig::Record none;
        return r ? *r : none;
    }

    // A cast through the facade, aimed at a scene point.
    static void cast(const std::shared_ptr<Actor>& a, int skillId, std::optional<engine::Vec2> movePos = std::nullopt,
                     engine::Vec2 aim = {}, std::int64_t target = 0) {
        TargetInfo info;
        info.x = aim.x;
        info.y = aim.y;
        if (target != 0) info.targetEntityHandle = target;
        ActionCommond::useSkill(a, record(skillId), movePos, info);
    }

    std::shared_ptr<Avatar> player(std::int64_t handle, int sex = SEX::MALE, float x = 300, float y = 500) {
        auto p = std::static_pointer_cast<Avatar>(figure(handle, EntityConfig::TYPE_AVATAR, x, y));
        p->setSex(sex);
        return p;
    }

    static std::shared_ptr<ActionSkill> currentCast(const Actor& a) {
        return std::dynamic_pointer_cast<ActionSkill>(a.getActionManager().getCurrAction());
    }

    // Whether an effect of the id shows on the caster (the hero keeps its own).
    static bool hasEffect(const Actor& a, int effectId) {
        if (const auto* hero = dynamic_cast<const PlayerAvatar*>(&a))
            return hero->keptEffects().find(effectId) != nullptr;
        return a.effects().get(std::to_string(effectId)) != nullptr;
    }

    // Frames until the predicate holds (at most the limit); the count.
    int framesUntil(const std::function<bool()>& done, int limit = 600) {
        int n = 0;
        while (!done() && n < limit) {
            run(kFrame);
            ++n;
        }
        return n;
    }
};

}  // namespace skillactiontest
