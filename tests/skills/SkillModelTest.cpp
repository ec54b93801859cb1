// The skill model against the loopback peer: the skill list shared with the
// hero, learning and raising, slots, forgetting, the cast warning, the server
// hit, the two cast requests and leaving the scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/ui/UIManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/effect/Effect.h"
#include "gamecore/entity/actor/ActorBubble.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/main/view/SkillOpenWin.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "tests/common/LogLines.h"
#include "tests/skills/SkillsTest.h"

namespace skillstest {
namespace {

// Feeds the skill model server frames and reads the result back through its getters. Most tests
// place a hero with walker(), push a (5, n) frame through deliver() and compare tables; the cast
// test goes the other way and compares the frames sent. The model is a singleton, so the base
// fixture empties it around each test, and the teardown here also removes the window and the
// effects a test may leave.
class SkillModelTest : public SkillsTest {
protected:
    void TearDown() override {
        ui().hide_window(SkillOpenWin::kWindowName);
        Effect::destroyAll();
        SkillsTest::TearDown();
    }
    // Whether the skill-open window shows or waits to show the slot.
    static bool announced(int slot) {
        // A slot can sit in either list, so both have to be searched.
        const auto& waiting = SkillOpenWin::waitingSlots();
        const auto& shows = SkillOpenWin::pendingShows();
        return std::find(waiting.begin(), waiting.end(), slot) != waiting.end() ||
               std::find(shows.begin(), shows.end(), slot) != shows.end();
    }
    // Tests compare this sum before and after a frame, which shows that nothing was announced
    // without naming a slot.
    static std::size_t announcements() {
        return SkillOpenWin::waitingSlots().size() + SkillOpenWin::pendingShows().size();
    }
};

TEST_F(SkillModelTest, TheListFillsRecordsThatTheHeroSharesWithTheModel) {
    auto hero = walker(200, 300);
    // Entries read id, level, cooldown in ms, exp. Skill 5 has 4500 ms left, which the record
    // holds as 4.5 seconds; {1} takes the defaults of level 1 and zeros.
    deliver(5, 1, skillList({{5, 3, 4500, 7}, {1}}));
    const auto& skills = model().getSkills();
    ASSERT_EQ(skills.count(5), 1u);
    const UserSkill& five = skills.at(5);
    EXPECT_DOUBLE_EQ(five.cd, 4.5);
    EXPECT_DOUBLE_EQ(five.maxCD, 8.0) << "skill 5's level 3 cools down in 8000 ms";
    EXPECT_EQ(five.skillIndex, 1);
    EXPECT_EQ(five.level, 3);
    EXPECT_EQ(five.exp, 7);
    EXPECT_EQ(&hero->getSkills(), &skills) << "the same table, not a copy";
    EXPECT_EQ(&hero->skills().getNormalAttackSkills(), &model().getNormalAttackSkills());

    // The hero's countdown runs on the model's record.
    hero->updateSkillCD(1.5);
    // 4.5 - 1.5 = 3.0, read through the reference taken from the model before the hero counted
    // down.
    EXPECT_DOUBLE_EQ(skills.at(5).cd, 3.0);

    // Leaving the scene gives the model new tables; the hero keeps the old.
    model().fini();
    model().reset();
    // The getter has to be called again: `skills` still names the old table, the one the hero
    // holds.
    EXPECT_TRUE(model().getSkills().empty());
    EXPECT_EQ(hero->getSkills().count(5), 1u);
}

TEST_F(SkillModelTest, LearningAndRaisingFileByKindAndAnnounceSlotsOneToFour) {
    walker(200, 300);
    deliver(5, 1, skillList({{5, 3, 4500}}));
    // This is the level 3 value. The raise to level 4 changes only the level, so the same number
    // is expected afterwards.
    const double maxCD = model().getSkills().at(5).maxCD;

    // A raise keeps the cooldowns of the record and announces nothing.
    const std::size_t before = announcements();
    deliver(5, 3, Body().u16(5).u8(4).bytes());
    EXPECT_EQ(model().getSkills().at(5).level, 4);
    EXPECT_DOUBLE_EQ(model().getSkills().at(5).maxCD, maxCD);
    EXPECT_DOUBLE_EQ(model().getSkills().at(5).cd, 4.5);
    EXPECT_EQ(announcements(), before);

    // A new active skill: cooldown 0, slot 2 announced.
    deliver(5, 2, Body().u16(6).u16(1).bytes());
    ASSERT_EQ(model().getSkills().count(6), 1u);
    EXPECT_DOUBLE_EQ(model().getSkills().at(6).cd, 0.0);
    EXPECT_TRUE(announced(2));

    // The anger skill (slot index 5) and a passive: filed, not announced.
    const std::size_t afterSix = announcements();
    deliver(5, 2, Body().u16(22).u16(1).bytes());
    // 701 has no record yet, so this raise frame must create one rather than update it.
    deliver(5, 3, Body().u16(701).u8(1).bytes());
    EXPECT_EQ(announcements(), afterSix);
    ASSERT_TRUE(model().getBsjSkill());
    EXPECT_EQ(model().getBsjSkill()->skillId, 22);
    EXPECT_EQ(model().getotherSkill().count(701), 1u);
    // The addresses match because the lookup returns a pointer into the passive table itself.
    EXPECT_EQ(model().getIsStudiedSkill(701), &model().getotherSkill().at(701));

    // A second normal attack of combo index 2 replaces the first.
    deliver(5, 2, Body().u16(2).u16(1).bytes());
    deliver(5, 2, Body().u16(12).u16(1).bytes());
    // The table is keyed by combo index, not by skill id, so skills 2 and 12 compete for key 2 and
    // the later one stays.
    EXPECT_EQ(model().getNormalAttackSkills().at(2).skillId, 12);
}

TEST_F(SkillModelTest, ASkillOrLevelWithoutARecordHasNoCooldownAndIsLoggedOnce) {
    // The capture must start before the first makeRecord(), which is the call expected to log.
    testlog::LogLines log;
    const UserSkill unknown = SkillModel::makeRecord(5, 99, 1000);
    const UserSkill again = SkillModel::makeRecord(5, 99, 0);
    EXPECT_DOUBLE_EQ(unknown.maxCD, 0.0);
    EXPECT_DOUBLE_EQ(again.maxCD, 0.0);
    // The remaining time comes from the argument, 1000 ms as 1.0 s, so it survives even when no
    // table row gives a maximum.
    EXPECT_DOUBLE_EQ(unknown.cd, 1.0);
    std::size_t lines = 0;
    for (const auto& l : log.lines()) {
        if (l.text.find("skill 5 level 99 has no record") != std::string::npos) ++lines;
    }
    EXPECT_EQ(lines, 1u);
    EXPECT_DOUBLE_EQ(SkillModel::makeRecord(1999, 1, 0).maxCD, 0.0) << "an id of a shard that is not shipped";
}

TEST_F(SkillModelTest, AShortListChangesNothing) {
    walker(200, 300);
    deliver(5, 1, skillList({{5}}));
    // Two entries announced, one and a half sent.
    Body body;
    // The second entry stops after its level, so its cooldown and exp, eight bytes, are absent.
    // The first entry, skill 6, is complete.
    body.u8(2).u16(6).u8(1).i32(0).i32(0).u16(7).u8(1);
    deliver(5, 1, body.bytes());
    // Skill 6 could be read in full, so its absence shows that entries are filed only once the
    // whole list has been read.
    EXPECT_EQ(model().getSkills().count(6), 0u) << "nothing of a list that was cut short";
    // Skill 5 from the earlier list is still there: a bad list does not empty the table either.
    EXPECT_EQ(model().getSkills().size(), 1u);
    EXPECT_EQ(errorBanners(5), 1u);
}

TEST_F(SkillModelTest, SlotsAndForgettingFollowTheServer) {
    walker(200, 300);
    deliver(5, 1, skillList({{5}, {6}}));
    // After the count come pairs of i16 skill id and i32 slot. A slot of -1 means none and is
    // stored as nullopt.
    deliver(5, 6, Body().u8(2).i16(5).i32(3).i16(6).i32(-1).bytes());
    EXPECT_EQ(model().getSkills().at(5).slotPos, 3);
    EXPECT_EQ(model().getSkills().at(6).slotPos, std::nullopt);
    EXPECT_EQ(model().getEquipedSkills().at(5).slotPos, 3);
    deliver(5, 6, Body().u8(1).i16(5).i32(-1).bytes());
    EXPECT_EQ(model().getSkills().at(5).slotPos, std::nullopt);
    EXPECT_EQ(model().getEquipedSkills().at(5).slotPos, std::nullopt);
    // A failed assignment changes nothing.
    deliver(5, 6, Body().u8(0).bytes());
    // Skills 5 and 6 both remain, since taking a skill out of its slot keeps its entry and only
    // empties slotPos.
    EXPECT_EQ(model().getEquipedSkills().size(), 2u);

    deliver(5, 11, Body().u16(6).bytes());
    EXPECT_EQ(model().getSkills().count(6), 0u);
    deliver(5, 11, Body().u16(1).bytes());  // a normal attack is not forgotten
    deliver(5, 1, skillList({{1}}));
    // By now skill 1 is filed, so this is the forget frame that could really remove it; the
    // earlier one came before its record existed.
    deliver(5, 11, Body().u16(1).bytes());
    EXPECT_EQ(model().getNormalAttackSkills().count(1), 1u);
}

TEST_F(SkillModelTest, LeavingTheSceneClearsEveryCollectionAndTheTransformation) {
    walker(200, 300);
    // The ids are spread over the different kinds so that the empty checks after the reset do not
    // pass on tables that were never filled.
    deliver(5, 1, skillList({{1}, {5}, {22}, {101}, {601}, {701}}));
    deliver(5, 6, Body().u8(1).i16(5).i32(1).bytes());
    // The list does not set these two values, so they are set by hand.
    model().setNormalSkillId(601);
    model().setCurUseSkillList(std::vector<int>{602});
    EXPECT_TRUE(model().getBsjSkill());
    EXPECT_FALSE(model().getFabaoSkills().empty());
    EXPECT_FALSE(model().getShenBianSkills().empty());

    model().fini();
    model().reset();
    EXPECT_TRUE(model().getSkills().empty());
    EXPECT_TRUE(model().getNormalAttackSkills().empty());
    EXPECT_TRUE(model().getotherSkill().empty());
    EXPECT_FALSE(model().getBsjSkill());
    EXPECT_TRUE(model().getFabaoSkills().empty());
    EXPECT_TRUE(model().getShenBianSkills().empty());
    EXPECT_TRUE(model().getEquipedSkills().empty());
    EXPECT_FALSE(model().getNormalSkillId());
    EXPECT_FALSE(model().getCurUseSkillList());
}

TEST_F(SkillModelTest, EveryCastRequestIsSentAtOnceByteForByte) {
    // Drops whatever was sent during setup, so that sent[0] is the first cast.
    forget();
    // All eight bytes of this id differ, so a swapped byte order or a truncated id would show in
    // the comparison.
    SkillModel::requestUseSkill(5, 0x0102030405060708, 300, 400, 3);
    SkillModel::requestUseSkill(5, 0x0102030405060708, 300, 400, 3);
    SkillModel::requestUseDisplacementSkill(7, 0, 10, 20, 1, 30, 40);
    // The frames travel over a socket, so the test pumps until three have arrived. The assertion
    // also guards the indexing below.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sentOf(5).size() >= 3; }));
    const auto sent = sentOf(5);
    const std::vector<std::uint8_t> use = Body().u16(5).i64(0x0102030405060708).u16(300).u16(400).u8(3).bytes();
    EXPECT_EQ(sent[0], (SentFrame{5, 2, use}));
    EXPECT_EQ(sent[1], (SentFrame{5, 2, use})) << "the second call of the frame is sent too";
    // The body follows the argument order, with a target of 0 sent as a full i64 and the second
    // point after the u8.
    EXPECT_EQ(sent[2], (SentFrame{5, 25, Body().u16(7).i64(0).u16(10).u16(20).u8(1).u16(30).u16(40).bytes()}));
}

// The start effects of the warned skill stand at every point, flipped into
// the scene's upward y; the caster says the warning name once.
TEST_F(SkillModelTest, ACastWarningShowsTheStartEffectsAtEveryPoint) {
    walker(200, 300);
    SettingModel::instance().setInfoByIndex(15, 1);
    auto caster = figure(77, EntityConfig::TYPE_MONSTER, 100, 100);
    // Map y grows downward and scene y upward, so map y 0 lands at the full map height.
    const float mapHeight = SceneManager::instance().mapPosToGLPos(0, 0).y;
    auto* layer = SceneManager::instance().getSceneEffectRoot();
    ASSERT_NE(layer, nullptr);
    // New effects are appended to the layer, so the first new one is at index `before`.
    const std::size_t before = layer->getChildren().size();

    // Skill, caster and point count come first, then two i32 values, then an x, y pair per point:
    // (320, 100) and (640, 260).
    deliver(5, 26,
            Body().i32(207).i64(77).u8(2).i32(150).i32(2000).i32(320).i32(100).i32(640).i32(260).bytes());
    const auto& children = layer->getChildren();
    ASSERT_EQ(children.size(), before + 2);
    EXPECT_EQ(children[before]->getPosition(), (engine::Vec2{320, mapHeight - 100}));
    EXPECT_EQ(children[before + 1]->getPosition(), (engine::Vec2{640, mapHeight - 260}));
    ASSERT_NE(caster->bubble().panel(), nullptr);
    EXPECT_TRUE(caster->bubble().panel()->isVisible());

    // Without a known caster the effects still show; no points, no effect.
    deliver(5, 26, Body().i32(207).i64(999).u8(1).i32(0).i32(0).i32(50).i32(60).bytes());
    // The two earlier effects still stand, so one more point makes three.
    EXPECT_EQ(layer->getChildren().size(), before + 3);
    // The caster is known here, so the point count of 0 alone keeps the layer unchanged.
    deliver(5, 26, Body().i32(207).i64(77).u8(0).i32(0).i32(0).bytes());
    EXPECT_EQ(layer->getChildren().size(), before + 3);
}

TEST_F(SkillModelTest, AServerHitWithUnknownEntitiesDoesNothing) {
    walker(200, 300);
    figure(77, EntityConfig::TYPE_MONSTER, 100, 100);
    const auto hit = [](std::int64_t hurt, std::int64_t attacker) {
        return Body().i64(hurt).i64(attacker).u16(5).u16(300).u16(2).u16(1).u8(1).u8(2).i32(10).i32(20).bytes();
    };
    deliver(5, 10, hit(77, 12345));
    deliver(5, 10, hit(77, *EntityManager::instance().get_player_avatar_handle()));
    // A frame that cannot be read raises a banner, as the short list does; none here means both
    // hits were read through.
    EXPECT_EQ(errorBanners(5), 0u);
}

}  // namespace
}  // namespace skillstest
