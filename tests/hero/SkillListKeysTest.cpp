// The server's skill list (5, 1) as the skill model files it and hands it to
// the hero, and the desktop attack keys: 1 to 4 cast the hero's skills of
// those slots, J the next normal-attack step; none while the hero cannot be
// controlled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionSkill.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/state/SceneState.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "tests/hero/HeroTest.h"

namespace herotest {
namespace {

class SkillListAndKeys : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        showMap();
        SkillModel::instance().reset();
        SkillModel::instance().fini();
    }
    void TearDown() override {
        SkillModel::instance().reset();
        SkillModel::instance().fini();
        HeroTest::TearDown();
    }

    struct Entry {
        int id;
        int level = 1;
        std::int32_t cdMs = 0;
    };
    static std::vector<std::uint8_t> skillList(const std::vector<Entry>& entries) {
        testsupport::Body body;
        body.u8(static_cast<std::uint8_t>(entries.size()));
        for (const Entry& e : entries) {
            body.u16(static_cast<std::uint16_t>(e.id)).u8(static_cast<std::uint8_t>(e.level)).i32(e.cdMs).i32(0);
        }
        return body;
    }
    // The combo steps 1 to 4, skills 5 to 7 (slots 1 to 3), level 1.
    static std::vector<std::uint8_t> skillList() { return skillList({{1}, {2}, {3}, {4}, {5}, {6}, {7}}); }

    // The skill of the cast the key queued, none when it queued none.
    std::optional<int> castOf(engine::KeyCode key) {
        hero->stopAllActions();
        SceneState::instance().onKeyPressed(key);
        auto cast = std::dynamic_pointer_cast<ActionSkill>(hero->getActionManager().getWaitingAction());
        if (!cast) return std::nullopt;
        return cast->getSkillId();
    }

    std::shared_ptr<PlayerAvatar> hero;
};

// The kinds of the shipped skill table: 5 active (slot 1, cooldown 8 s), 22
// anger, 601 transformation, 1001 a normal attack of combo step 1, 701 none.
TEST_F(SkillListAndKeys, TheSkillListFilesEachKindAndLaterListsReplaceOnlyWhatTheyName) {
    hero = heroAt(200, 400);
    deliver(5, 1, skillList({{1}, {5, 1, 4500}, {22}, {601}, {701}}));
    auto& model = SkillModel::instance();
    ASSERT_EQ(model.getSkills().count(5), 1u);
    const UserSkill& five = model.getSkills().at(5);
    EXPECT_DOUBLE_EQ(five.cd, 4.5);
    EXPECT_DOUBLE_EQ(five.maxCD, 8.0);
    EXPECT_EQ(five.skillIndex, 1);
    EXPECT_EQ(model.getSkills().size(), 1u);
    EXPECT_EQ(model.getNormalAttackSkills().size(), 1u);
    EXPECT_EQ(model.getNormalAttackSkills().at(1).skillId, 1);
    EXPECT_EQ(model.getShenBianSkills().count(601), 1u);
    ASSERT_TRUE(model.getBsjSkill());
    EXPECT_EQ(model.getBsjSkill()->skillId, 22) << "the anger skill";
    EXPECT_EQ(model.getotherSkill().count(701), 1u) << "a skill without a kind";
    EXPECT_EQ(hero->getSkills().count(5), 1u) << "the hero holds the active skills";
    EXPECT_EQ(hero->skills().getNormalAttackSkills().count(1), 1u);

    // A later list replaces the records it names (by id, a normal attack by
    // its step) and keeps the others.
    deliver(5, 1, skillList({{5, 1, 0}, {1001}}));
    EXPECT_DOUBLE_EQ(model.getSkills().at(5).cd, 0.0);
    EXPECT_EQ(model.getNormalAttackSkills().at(1).skillId, 1001);
    EXPECT_EQ(model.getotherSkill().count(701), 1u);
    EXPECT_EQ(hero->skills().getNormalAttackSkills().at(1).skillId, 1001);

    // Leaving the scene empties the skills, the normal attacks and the others.
    model.fini();
    model.reset();
    EXPECT_TRUE(model.getSkills().empty());
    EXPECT_TRUE(model.getNormalAttackSkills().empty());
    EXPECT_TRUE(model.getotherSkill().empty());
}

TEST_F(SkillListAndKeys, DigitsCastTheSkillsOfTheirSlotsAndJTheComboStep) {
    hero = heroAt(200, 400);
    const auto at = scenePos(260, 400);
    auto wolf = figure(600, EntityConfig::TYPE_MONSTER, at.x, at.y);
    hero->setTarget(wolf);
    deliver(5, 1, skillList());
    ASSERT_EQ(hero->getSkills().size(), 3u) << "the skill list reached the hero";

    struct Case {
        engine::KeyCode key;
        std::optional<int> skill;
    };
    const Case cases[] = {
        {engine::KeyCode::Digit1, 5}, {engine::KeyCode::Digit2, 6},
        {engine::KeyCode::Digit3, 7}, {engine::KeyCode::Digit4, std::nullopt},  // no skill in slot 4
        {engine::KeyCode::J, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.key));
        EXPECT_EQ(castOf(k.key), k.skill);
    }

    hero->setCanControl(false);
    for (const auto& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.key));
        EXPECT_EQ(castOf(k.key), std::nullopt) << "not while the hero cannot be controlled";
    }
}

// Each J press casts the step the combo stands on, and the cast moves the
// combo on: four presses send the four steps' skills, the fifth starts over.
TEST_F(SkillListAndKeys, JPressesWalkTheComboStepByStep) {
    hero = heroAt(200, 400);
    const auto at = scenePos(260, 400);
    auto wolf = figure(600, EntityConfig::TYPE_MONSTER, at.x, at.y);
    hero->setTarget(wolf);
    // The list names the steps out of order; the table files skill n as step n.
    deliver(5, 1, skillList({{3}, {1}, {4}, {2}}));
    ASSERT_EQ(hero->skills().getNormalAttackSkills().size(), 4u);
    forget();

    for (int press = 0; press < 5; ++press) {
        SCOPED_TRACE(press + 1);
        ASSERT_TRUE(hero->getCanControl());
        SceneState::instance().onKeyPressed(engine::KeyCode::J);
        // The cast starts, ends and hands control back.
        const auto busy = [&] {
            return hero->getActionManager().getCurrAction() || hero->getActionManager().getWaitingAction() ||
                   !hero->getCanControl();
        };
        ASSERT_TRUE(busy()) << "the key queued a cast";
        for (int frame = 0; frame < 300 && busy(); ++frame) run(kFrame);
        ASSERT_TRUE(hero->getCanControl());
    }
    // The cast request, (5, 2) or, with the point the hero casts from, (5, 25),
    // leads with the skill id.
    std::vector<int> sent;
    for (const SentFrame& f : capture->sent()) {
        if (f.sys != 5 || (f.sub != 2 && f.sub != 25)) continue;
        ASSERT_GE(f.body.size(), 2u);
        sent.push_back(f.body[0] | f.body[1] << 8);
    }
    EXPECT_EQ(sent, (std::vector<int>{1, 2, 3, 4, 1}));
}

}  // namespace
// F is the HUD's fight button: auto fight on, then back to manual.
TEST_F(SkillListAndKeys, FSwitchesTheAutoFightOnAndOff) {
    hero = heroAt(200, 400);
    openMainHud();
    SceneState::instance().onKeyPressed(engine::KeyCode::F);
    EXPECT_TRUE(hero->isAutoFight());
    EXPECT_TRUE(MainPanel::shown().autoFight);
    SceneState::instance().onKeyPressed(engine::KeyCode::F);
    EXPECT_FALSE(hero->isAutoFight());
    EXPECT_FALSE(MainPanel::shown().autoFight);
}

}  // namespace herotest
