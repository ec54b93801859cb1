// The artifact tables as shipped and the accessor's rules: stone look-ups and fallbacks, the shown stage
// and star of a star count, the highest star of a stage and the combined skill in force.
#include "tests/ancient/AncientTest.h"

namespace ancienttest {
namespace {

// Checks the static look-ups of AncientConfig against the shipped tables, which the base fixture
// reloads around each test. Most tests only read the tables, while the combined skill also depends
// on the star counts in the model, so that test first delivers a divine list. A look-up that finds
// no row must give a null, an empty value, a zero or a default instead of failing.
class AncientConfigTest : public AncientTest {};

TEST_F(AncientConfigTest, TheShippedTablesHoldTheArtifactsAndDaFeng) {
    const auto& artifacts = AncientConfig::getArtifactsConf();
    ASSERT_EQ(artifacts.size(), 2u);
    EXPECT_EQ(artifacts[0].name, "定海珠");
    EXPECT_EQ(artifacts[1].activeCond.front().type, 1);
    EXPECT_EQ(AncientConfig::getArtifactsSkillById(1).size(), 5u);
    EXPECT_EQ(AncientConfig::getArtifactsSkillById(1)[4].artifactLevel, 400);
    const auto* dafeng = AncientConfig::getStoneById(1);
    ASSERT_TRUE(dafeng);
    EXPECT_EQ(dafeng->name, "大风");
    EXPECT_EQ(AncientConfig::getStonePosName(1), "乾");
    EXPECT_EQ(AncientConfig::getStoneQualityName(1), "良品");
    ASSERT_EQ(dafeng->levels.size(), 10u);
    EXPECT_EQ(dafeng->levels[9].needExp, 1690);
    EXPECT_EQ(dafeng->levels[9].attrs.front().value, 2559);
    // The second argument is a hole counted from 0, and artifact 0 selects the common stones: hole
    // 7 of artifact 0 is stone 8, and hole 0 of artifact 1 is its dedicated stone 21.
    EXPECT_EQ(AncientConfig::getStoneByArtifactId(1, 0)->id, 21);
    EXPECT_EQ(AncientConfig::getStoneByArtifactId(0, 7)->id, 8);
    EXPECT_FALSE(AncientConfig::getStoneByArtifactId(3, 0));
}

TEST_F(AncientConfigTest, LookUpsFallBackForIdsTheTablesDoNotHold) {
    EXPECT_EQ(AncientConfig::getIconById(999), "icon/artifacts/1.png");
    EXPECT_EQ(AncientConfig::getIconById(21), "icon/artifacts/21.png");
    EXPECT_EQ(AncientConfig::getStoneQuality(1), 1);
    EXPECT_EQ(AncientConfig::getColorByQuality(AncientConfig::getStoneQuality(1)), 0x12B91E);
    EXPECT_EQ(AncientConfig::getCanNotInlay(1), "0");
    EXPECT_EQ(AncientConfig::getCanNotInlay(41), "1");
    EXPECT_EQ(AncientConfig::getCanNotInlay(999), "") << "never the string \"0\" without a row";
    EXPECT_FALSE(AncientConfig::getStoneLevelInfo(1, 11)) << "the level above the last";
    EXPECT_EQ(AncientConfig::getSXShenqiName(9), "");
    EXPECT_TRUE(AncientConfig::getSXShenQiAttrs(1, 99).empty());
    EXPECT_EQ(AncientConfig::getArtifactsNameById(9), "");
}

TEST_F(AncientConfigTest, StarCountsShowTheirStageAndStar) {
    struct Case {
        int star, stage, shown;
    };
    // A count equal to a stage's top already shows as the next stage with no stars: 7 gives stage
    // 2 star 0, and 13 gives 13 - 7 = 6 stars in stage 2. The last top has no next stage, so 21
    // stays at stage 3 with 7. A count beyond the table, such as 30, falls back to stage 1 with
    // none.
    for (const auto& c : std::vector<Case>{{0, 1, 0}, {3, 1, 3}, {6, 1, 6}, {7, 2, 0}, {8, 2, 1}, {13, 2, 6},
                                           {14, 3, 0}, {15, 3, 1}, {21, 3, 7}, {30, 1, 0}}) {
        EXPECT_EQ(AncientConfig::getSXShenQiShowStarNum(1, c.star), std::make_pair(c.stage, c.shown)) << c.star;
    }
    EXPECT_EQ(AncientConfig::getShenQIStageMaxStarNum(1, 0), 0);
    EXPECT_EQ(AncientConfig::getShenQIStageMaxStarNum(1, 2), 14);
    EXPECT_EQ(AncientConfig::getShenQIStageMaxStarNum(1, 3), 21);
    EXPECT_EQ(AncientConfig::getShenQIStageMaxStarNum(1, 4), 0);
    EXPECT_EQ(AncientConfig::getShenQIStageMaxStarNum(9, 1), 0);
}

TEST_F(AncientConfigTest, TheLastCombinedSkillRowThatHoldsIsInForce) {
    struct Case {
        int first, second, level;
        bool active;
    };
    // Both artifacts must meet a row's need. With 21 and 30 stars the skill is at level 2, while 5
    // and 50 leave it inactive because the first falls short. An inactive result still carries the
    // level 1 row, so callers have to look at the flag and not only at the pointer.
    for (const auto& c : std::vector<Case>{{7, 7, 1, true}, {21, 30, 2, true}, {49, 49, 4, true}, {5, 50, 1, false},
                                           {0, 0, 1, false}}) {
        sendDivine({{1, 0, 0, c.first}, {2, 0, 0, c.second}});
        const auto [row, active] = AncientConfig::getSXNowSkillConf();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->skillId, 402);
        EXPECT_EQ(row->skillLevel, c.level) << c.first << "," << c.second;
        EXPECT_EQ(active, c.active) << c.first << "," << c.second;
    }
    // 40 stars would be plenty for the first artifact, so only the absent second one can keep the
    // skill inactive.
    sendDivine({{1, 0, 0, 40}});
    EXPECT_FALSE(AncientConfig::getSXNowSkillConf().second) << "an artifact without a record counts 0 stars";
}

}  // namespace
}  // namespace ancienttest
