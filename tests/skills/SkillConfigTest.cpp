// The skill tables: kinds, the hero's base skills by sex, the record shards,
// cast conditions, effect paths and the displacement landing point.
#include <gtest/gtest.h>

#include "gamecore/config/SkillConfig.h"
#include "native/net/NetPacket.h"
#include "tests/common/LogLines.h"
#include "tests/skills/SkillsTest.h"

namespace skillstest {
namespace {

using SkillConfigTest = SkillsTest;

// Builds a record with exactly one sub-level holding the given conditions in list order, which is
// all the checkConds cases below vary.
SkillConfig::Record recordWith(std::vector<SkillConfig::SpellCond> conds) {
    SkillConfig::Record r;
    // The warning expected in the cast-condition test ends with this id, so the two change
    // together.
    r.id = 42;
    SkillConfig::SubLevel level;
    level.spellConds = std::move(conds);
    r.skillSubLevel.push_back(level);
    return r;
}

TEST_F(SkillConfigTest, CastConditionsGiveApproachTargetAndDistance) {
    testlog::LogLines log;
    // The pair {13, 300} supplies the distance. With {20, 1} a target is needed, while the {20, 0}
    // of the last case needs none.
    const auto both = SkillConfig::checkConds(recordWith({{13, 300}, {20, 1}}));
    EXPECT_TRUE(both.needApproach);
    EXPECT_TRUE(both.needTarget);
    EXPECT_DOUBLE_EQ(both.distance, 300);
    // The one log gathers output for the whole test, so this check has to come before the last
    // call, which does log the warning.
    EXPECT_FALSE(log.contains("need distance"));

    // Both pairs carry a distance: the 300 read first is replaced by the 120 that follows it in
    // the list.
    const auto later = SkillConfig::checkConds(recordWith({{13, 300}, {32, 120}}));
    EXPECT_DOUBLE_EQ(later.distance, 120) << "a later distance overrides";

    // Without a distance condition the result falls back to 1, and the warning names the record.
    const auto none = SkillConfig::checkConds(recordWith({{20, 0}}));
    EXPECT_FALSE(none.needApproach);
    EXPECT_FALSE(none.needTarget);
    EXPECT_DOUBLE_EQ(none.distance, 1);
    EXPECT_TRUE(log.contains("SkillConfig:checkConds warning:skillid-------------------------- 42 need distance"));
}

TEST_F(SkillConfigTest, TheBaseSkillsFollowTheHerosSex) {
    // These two checks run before walker() creates a hero. Without one the skills still default to
    // a set, but the icon path comes back empty.
    EXPECT_EQ(SkillConfig::getSkillsByPlayer().normalAttack, 11) << "no hero: the female set";
    EXPECT_FALSE(SkillConfig::getNormaIconPath());
    auto hero = walker(100, 100);
    hero->setSex(SEX::FEMALE);
    const auto female = SkillConfig::getSkillsByPlayer();
    EXPECT_EQ(female.normalAttack, 11);
    EXPECT_EQ(female.slots, (std::array<int, 4>{15, 16, 17, 18}));
    // Despite its name this returns the variant's id, not a yes or no: 5 gives 15. An id that is
    // already a variant, or a male hero, gives an empty result.
    EXPECT_EQ(SkillConfig::isFemaleSkill(5), 15);
    EXPECT_FALSE(SkillConfig::isFemaleSkill(15));
    EXPECT_EQ(SkillConfig::getNormaIconPath(), "icon/skill/n_2.png");
    // Changing the sex on the same hero shows that it is looked up on each call and not kept from
    // the first.
    hero->setSex(SEX::MALE);
    EXPECT_EQ(SkillConfig::getSkillsByPlayer().normalAttack, 1);
    EXPECT_FALSE(SkillConfig::isFemaleSkill(5));
    EXPECT_EQ(SkillConfig::getNormaIconPath(), "icon/skill/n_1.png");
    // The sequence is stored state: it is filled from the hero here and only read back by the
    // getter.
    SkillConfig::updateSkillUseSequence(hero);
    EXPECT_EQ(SkillConfig::getSkillUseSequence(), (std::vector<int>{5, 6, 7, 8}));
}

TEST_F(SkillConfigTest, RecordsComeFromTheShardOfTheirTwenty) {
    const auto* passive = SkillConfig::loadSkillConfig(701);  // shard 35
    ASSERT_NE(passive, nullptr);
    EXPECT_EQ(passive->id, 701);
    EXPECT_FALSE(passive->skillSubLevel.front().desc.empty());
    EXPECT_EQ(SkillConfig::loadSkillConfig(-20), nullptr) << "no shard for a negative id";
    // 719 / 20 is 35, the same shard as 701, so the null means a missing record in an existing
    // shard. The icon lookup then falls back to picture 1.
    EXPECT_EQ(SkillConfig::loadSkillConfig(719), nullptr);
    EXPECT_EQ(SkillConfig::get_skill_icon(719), "icon/skill/1.png");
    EXPECT_EQ(SkillConfig::getBeidongSkills(), (std::vector<int>{701, 702, 703, 704, 705, 706}));
    const auto* results = SkillConfig::getResultConfig(*passive, 2);
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->size(), 1u);
    EXPECT_DOUBLE_EQ(results->front().param2, 4);
    EXPECT_EQ(SkillConfig::getNormalAttackIndex(1003), 3);
    EXPECT_EQ(SkillConfig::getSkillIndex(22), 5);
    EXPECT_FALSE(SkillConfig::getSkillIndex(1));
}

TEST_F(SkillConfigTest, EffectFilesArePerDirectionOnlyForTheirTwoEffects) {
    // The direction 2 ends both the file name and the animation name. Effect 602, called without a
    // direction, uses the shared act_all file and an animation ending in 0.
    EXPECT_EQ(SkillConfig::getEffectCsbPath(10101, 2),
              (std::pair<std::string, std::string>{"frame_res/csb/effect/10101/10101_2.csb", "10101_2"}));
    EXPECT_EQ(SkillConfig::getEffectCsbPath(602),
              (std::pair<std::string, std::string>{"frame_res/csb/effect/602/act_all.csb", "602_0"}));
}

TEST_F(SkillConfigTest, TheLandingPointStaysWithinWalkableTiles) {
    auto hero = walker(100, 300);
    // The near figure stands 100 away, inside the reach of 200 used below, and the far one 600
    // away, beyond it.
    auto near = figure(50, EntityConfig::TYPE_MONSTER, hero->getPos()->x + 100, hero->getPos()->y);
    auto far = figure(51, EntityConfig::TYPE_MONSTER, hero->getPos()->x + 600, hero->getPos()->y);
    EXPECT_FALSE(SkillConfig::getSkillPos(*hero, *near, 200, 2)) << "a target within reach: no move";
    // Move type 2 goes the full 200 from the hero toward the target.
    const auto toward = SkillConfig::getSkillPos(*hero, *far, 200, 2);
    ASSERT_TRUE(toward);
    EXPECT_NEAR(toward->x, hero->getPos()->x + 200, 0.5);
    EXPECT_NEAR(toward->y, hero->getPos()->y, 0.5);
    // Move type 3 measures from the target instead, stopping 200 before it: 600 - 200 = 400 from
    // the hero.
    const auto shortOf = SkillConfig::getSkillPos(*hero, *far, 200, 3);
    ASSERT_TRUE(shortOf);
    EXPECT_NEAR(shortOf->x, hero->getPos()->x + 400, 0.5);
    EXPECT_FALSE(SkillConfig::getSkillPos(*hero, *far, 200, 1)) << "other move types do not move";

    // A blocked map: no walkable point toward the target.
    testsupport::showMap(testsupport::plainMap(63, 32, 0));
    // The same call gave a point on the earlier map, so only the map swap explains the empty
    // result. The swap stays last because the cases above need walkable ground.
    EXPECT_FALSE(SkillConfig::getSkillPos(*hero, *far, 200, 2));
}

// The wire form keeps the skill-book fields and writes the cooldown back in
// milliseconds, a negative one as ready.
TEST_F(SkillConfigTest, TheWireFormReadsAndWritesTheSameBytes) {
    // 4000000000 lies above the signed 32-bit maximum of 2147483647, so the unsigned field is
    // tested in its upper half.
    const auto bytes = Body().u16(501).u8(9).u16(12).i32(2500).i32(300).u32(4000000000u).u8(1).bytes();
    auto in = native::NetPacket::incoming(0, 5, 1, bytes);
    const UserSkill skill = UserSkill::read(in);
    EXPECT_DOUBLE_EQ(skill.cd, 2.5);
    native::NetPacket out;
    skill.write_pack(out);
    // Comparing whole buffers checks field order and widths as well as values, including the
    // cooldown going from 2500 to 2.5 and back.
    EXPECT_EQ(out.data(), bytes);

    auto negative = native::NetPacket::incoming(0, 5, 1, Body().u16(1).u8(1).u16(0).i32(-5).i32(0).u32(0).u8(0).bytes());
    EXPECT_DOUBLE_EQ(UserSkill::read(negative).cd, 0.0);
}

}  // namespace
}  // namespace skillstest
