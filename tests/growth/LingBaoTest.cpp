// The spirit treasures: ten treasures seeded on each list, the train answers,
// the treasure and class attributes and the class skill by the lowest stage.
#include "gamecore/systems/lingbao/config/LingBaoConfig.h"
#include "gamecore/systems/lingbao/model/LingBaoModel.h"
#include "tests/growth/GrowthTest.h"

namespace growthtest {
namespace {

using Model = LingBaoModel;

class LingBaoTest : public GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        Model::instance().fini();
    }
    void TearDown() override {
        Model::instance().fini();
        GrowthTest::TearDown();
    }
    void list(const std::vector<Model::Entry>& entries) {
        Body b;
        b.i16(static_cast<std::int16_t>(entries.size()));
        for (const auto& e : entries) b.i16(static_cast<std::int16_t>(e.id)).i16(static_cast<std::int16_t>(e.stage)).i32(e.exp);
        deliver(26, 144, b.bytes());
    }
};

TEST_F(LingBaoTest, AnEmptyListSeedsTenTreasuresAtStageZero) {
    list({});
    const auto& data = Model::instance().getLingBaoData();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->size(), 10u);
    for (const auto& e : *data) EXPECT_EQ(e.stage, 0);
    // The class attributes are the sum of the five zero rows, one line per type.
    const auto attack = Model::instance().getLingBaoAttrByClass(1);
    ASSERT_EQ(attack.size(), 2u);
    EXPECT_EQ(attack[0].value, 5 * LingBaoConfig::row(1)->zeroAttrs[0].value);
    EXPECT_EQ(attack[1].value, 5 * LingBaoConfig::row(1)->zeroAttrs[1].value);
}

TEST_F(LingBaoTest, EachListReseedsAndATrainChangesOneTreasure) {
    list({{101, 4, 10}, {999, 3, 0}});
    EXPECT_EQ(Model::instance().getLingBaoDataById(101), (Model::Entry{101, 4, 10}));
    list({{102, 1, 0}});
    EXPECT_EQ(Model::instance().getLingBaoDataById(101)->stage, 0) << "a treasure the answer leaves out is at 0";
    deliver(26, 145, Body().i16(102).i16(2).i32(5).bytes());
    EXPECT_EQ(Model::instance().getLingBaoDataById(102), (Model::Entry{102, 2, 5}));
    const auto [cur, next] = Model::instance().getLingBaoAttrById(102);
    EXPECT_EQ(cur, LingBaoConfig::row(2)->stageConf[1].attrs);
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, LingBaoConfig::row(2)->stageConf[2].attrs);
}

TEST_F(LingBaoTest, TheClassSkillFollowsTheLowestStage) {
    list({{101, 9, 0}, {102, 9, 0}, {103, 9, 0}, {104, 9, 0}, {105, 1, 0}});
    EXPECT_EQ(Model::instance().getLingBaoMinLevelByClass(1), 1);
    EXPECT_EQ(LingBaoConfig::getLingbaoSkillByTypeAndStage(1, 1), std::nullopt) << "below the first row";
    EXPECT_EQ(LingBaoConfig::getLBNextSkillByTypeAndStage(1, 1)->stage, 2);
    list({{101, 9, 0}, {102, 9, 0}, {103, 9, 0}, {104, 9, 0}, {105, 9, 0}});
    EXPECT_EQ(LingBaoConfig::getLingbaoSkillByTypeAndStage(1, Model::instance().getLingBaoMinLevelByClass(1))->skillLevel, 3);
    EXPECT_EQ(LingBaoConfig::getLBNextSkillByTypeAndStage(1, 9), std::nullopt) << "all active";
    EXPECT_EQ(Model::instance().getLingBaoMinLevelByClass(2), 0);
}

TEST_F(LingBaoTest, AStagePastTheTableReadsTheZeroRowAndNoNext) {
    list({{101, 40, 0}});
    const auto [cur, next] = Model::instance().getLingBaoAttrById(101);
    EXPECT_EQ(cur, LingBaoConfig::row(1)->zeroAttrs);
    EXPECT_FALSE(next);
}

}  // namespace
}  // namespace growthtest
