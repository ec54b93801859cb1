// The tables the player figures read: mounts, transformations, guard
// equipment and the worn-part scales.
#include <gtest/gtest.h>

#include "tests/player/PlayerTest.h"
#include "gamecore/entity/player/AvatarMounts.h"

namespace playertest {
namespace {

using Tables = PlayerTest;

TEST_F(Tables, MountsAnswerTheirMaskAndOffsetsAndNothingWithoutARow) {
    EXPECT_FALSE(MountsConfig::getNeedMask(1001));
    EXPECT_TRUE(MountsConfig::getNeedMask(1002));
    EXPECT_TRUE(MountsConfig::getChildMountNeedMask(1002));
    EXPECT_EQ(MountsConfig::getMountOffset(1001), 30);
    EXPECT_EQ(MountsConfig::getFlyingMountOffset(1001), 60);
    // The mask query returns a plain bool, so a missing row looks like a mount without a mask. The
    // offsets are optional and keep a missing row apart from an offset of 0.
    EXPECT_FALSE(MountsConfig::getNeedMask(4242));
    EXPECT_EQ(MountsConfig::getMountOffset(4242), std::nullopt);
    EXPECT_EQ(MountsConfig::getFlyingMountOffset(4242), std::nullopt);
}

TEST_F(Tables, AMountWithoutAnOffsetKeepsTheFiguresOffset) {
    auto p = player(1);
    p->setMountModelId(1001);
    // The offset is taken when the id is set, before the model loads.
    EXPECT_EQ(p->mounts().mountBottomY(), 30);
    p->setMountModelId(4242);
    EXPECT_EQ(p->mounts().mountBottomY(), 30);
    p->setFaqiModelId(4242);
    // No flying mount was set before, so the figure's starting offset is what remains.
    EXPECT_EQ(p->mounts().flyingBottomY(), Avatar::kDefaultFlyingBottomY);
}

TEST_F(Tables, TransformationsGiveTheirModelAndTheSkillsOfTheHeldStar) {
    EXPECT_EQ(ShenBianConfig::getModelIDByTransId(5), 3005);
    EXPECT_EQ(ShenBianConfig::getModelIDByTransId(77), std::nullopt);
    EXPECT_TRUE(ShenBianConfig::getSkill(77).empty());
    // No transformation info has been set yet, so this is the list used without a held star.
    const auto star1 = ShenBianConfig::getSkill(1);
    ASSERT_EQ(star1.size(), 3u);
    EXPECT_TRUE(star1[2].isBeiDong);
    // The entry holds transformation 1 at star 2, and the same query now answers with that star's
    // skills.
    ShenBianModel::instance().setShenBianInfo(std::vector<ShenBianModel::InfoEntry>{{1, 2, 0, {}}});
    EXPECT_EQ(ShenBianConfig::getSkill(1)[2].skillId, 604);
    ShenBianModel::instance().setShenBianInfo(std::vector<ShenBianModel::InfoEntry>{{1, 9, 0, {}}});  // a star the table lacks
    // An unknown star gives an empty list and does not fall back to the first one.
    EXPECT_TRUE(ShenBianConfig::getSkill(1).empty());
}

TEST_F(Tables, WornPartScalesByAdvancementType) {
    const auto& scales = MonsterConfig::getEntitySizeConfig().upstepScaleModel;
    // at() throws on a missing key, so a lost row fails the test. Scales are kept per type: model
    // 1002 is 1.2 as a weapon and 0.9 as a wing.
    EXPECT_FLOAT_EQ(scales.at(UPSTEP_TYPE::WEAPON).at(1002), 1.2f);
    EXPECT_FLOAT_EQ(scales.at(UPSTEP_TYPE::WING).at(1002), 0.9f);
    EXPECT_EQ(scales.at(UPSTEP_TYPE::MOUNT).count(1001), 0u);
}

}  // namespace
}  // namespace playertest
