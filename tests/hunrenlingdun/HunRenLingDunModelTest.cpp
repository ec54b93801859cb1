// The twins' model fed by the server's system-17 messages: stage and quality of real grades, the change flags,
// the red pushes, totals, fight values and gains, costs, skills, grades beyond the table and malformed replies.
#include "gamecore/config/SkillConfig.h"
#include "tests/hunrenlingdun/HunRenLingDunTest.h"
#include "tests/support/BagItems.h"

namespace hrldtest {
namespace {

TEST(HrldRules, RealGradesGiveStageAndQualityWithATrueFloor) {
    struct Case {
        int grade, stage;
        const char* quality;
    };
    // The stage is floor((grade - 1) / 3) + 1. Grade 4 gives floor(3 / 3) + 1 = 2, and grade 0
    // gives floor(-1 / 3) + 1 = 0. A division that truncates towards zero would put grade 0 into
    // stage 1.
    for (const Case c : {Case{0, 0, "上品"}, Case{1, 1, "下品"}, Case{2, 1, "中品"}, Case{3, 1, "上品"},
                         Case{4, 2, "下品"}, Case{7, 3, "下品"}, Case{9, 3, "上品"}}) {
        SCOPED_TRACE(c.grade);
        const auto [stage, quality] = Model::ConvertRealGradeToGradeAndQuality(c.grade);
        EXPECT_EQ(stage, c.stage);
        EXPECT_EQ(Model::GetQualityText(quality), c.quality);
    }
    EXPECT_EQ(Model::GetQualityText(3), "");
    EXPECT_EQ(Model::GetQualityText(-1), "");
}

TEST(HrldRules, TheTablesReadAsShipped) {
    // These plain tests have no fixture to load the tables, so this one reads them itself.
    HunRenLingDunConfig::reload();
    // Real grades count rows and the other maximum counts stages. With three qualities to a stage,
    // 12 rows make 4 stages.
    EXPECT_EQ(Model::GetRealMaxGrade(kBlade), 12);
    EXPECT_EQ(Model::GetMaxGrade(kShield), 4);
    EXPECT_EQ(Model::GetName(kBlade, 1), "青锋");
    EXPECT_EQ(Model::GetName(kShield, 2), "青鸾");
    EXPECT_EQ(Model::GetName(kBlade, 5), "") << "no row for stage 5";
    EXPECT_EQ(Model::GetStarAttr(kBlade, 3, 6), Model::GetStarAttr(kBlade, 3, 7)) << "entry 7 caps the stars";
    // Rows run from 1 to 12, so 13 and the 0 below both miss. A miss gives nullopt, which callers
    // must check before they dereference.
    EXPECT_EQ(Model::GetStarAttr(kBlade, 13, 0), std::nullopt);
    EXPECT_EQ(Model::GetGradeAttr(kBlade, 0), std::nullopt);
    EXPECT_EQ(Model::GetSkillId(kBlade, 1), 751);
    EXPECT_EQ(Model::GetSkillId(kBlade, 3), std::nullopt) << "stage 3's first row brings no skill";
    EXPECT_EQ(Model::GetSkillId(kBlade, 9), std::nullopt) << "a stage beyond the table";
    EXPECT_EQ(Model::GetSkillActiveGrade(kBlade, 752), 4);
    // An unknown skill answers 0 here, not nullopt as the other lookups do; no row has real grade
    // 0.
    EXPECT_EQ(Model::GetSkillActiveGrade(kBlade, 999), 0);
    EXPECT_EQ(Model::GetGradeBySkillIdAndLevel(kBlade, 751, 2), 2);
    EXPECT_EQ(Model::GetGradeBySkillIdAndLevel(kBlade, 751, 3), std::nullopt);
}

class HrldModelTest : public HrldTest {};

TEST_F(HrldModelTest, InitAsksTheBladeThenTheShield) {
    forget();
    model().Init();
    // The vectors are compared in order, so swapping the two requests would fail as well as
    // dropping one.
    EXPECT_EQ(sent17(), (std::vector<SentFrame>{{17, 6, {}}, {17, 3, {}}}));
}

TEST_F(HrldModelTest, BeforeAnyReplyATwinIsNotActivatedAndCostsNothing) {
    EXPECT_EQ(model().GetCurGrade(kBlade), 0);
    EXPECT_EQ(model().GetCurQuality(kBlade), 0);
    EXPECT_EQ(model().GetCurStarNum(kBlade), 0);
    EXPECT_TRUE(model().GetCurTotalAttr(kBlade).empty());
    EXPECT_EQ(model().GetCapability(kBlade), 0);
    EXPECT_EQ(model().GetNextUpCapability(kBlade), 0);
    EXPECT_EQ(model().GetUpStarNeedCount(kBlade), 0);
    EXPECT_EQ(model().GetTuPoNeedCount(kBlade), 0);
    EXPECT_EQ(model().GetLingDanLimitCount(kBlade), 0);
    EXPECT_FALSE(model().GetIsCanActive(kBlade));
    testsupport::holdItems(kBladeActive, 1);
    // No reply came in between: the answer is worked out from the bag at the time of the call.
    EXPECT_TRUE(model().GetIsCanActive(kBlade));
    EXPECT_FALSE(model().GetIsCanActive(kShield)) << "the shield has its own activation item";
}

TEST_F(HrldModelTest, ChangeFlagsRiseOnlyForAStepOfExactlyOne) {
    sendInfo(kBlade, {1, 6, 6});
    EXPECT_FALSE(model().GetIsGradeUp(kBlade)) << "the first reply sets both flags false";
    EXPECT_FALSE(model().GetIsStarNumUp(kBlade));
    sendInfo(kBlade, {1, 7, 0});
    // The grade goes from 6 to 7, a step of one. The stars fall from 6 to 0 in the same reply,
    // which is no rise, so their flag stays down.
    EXPECT_TRUE(model().GetIsGradeUp(kBlade));
    EXPECT_FALSE(model().GetIsStarNumUp(kBlade));
    sendInfo(kBlade, {1, 7, 1});
    // Both flags are set afresh by each reply. The grade stayed at 7, so its flag drops again
    // without anyone clearing it.
    EXPECT_FALSE(model().GetIsGradeUp(kBlade));
    EXPECT_TRUE(model().GetIsStarNumUp(kBlade));
    sendInfo(kBlade, {1, 7, 3});
    EXPECT_FALSE(model().GetIsStarNumUp(kBlade)) << "two stars at once";
    // This is the stage, not the real grade: floor((7 - 1) / 3) + 1 = 3.
    EXPECT_EQ(model().GetCurGrade(kBlade), 3);
    EXPECT_EQ(model().GetCurGrade(kShield), 0) << "the shield is apart";
}

TEST_F(HrldModelTest, ARedPushSetsTheFlagWhateverItsKind) {
    sendRed(kShield, 2);
    // The kind is kept as sent, while the has-red-point getters reduce it to yes or no.
    EXPECT_EQ(model().GetRedPointInfo(kShield), 2);
    EXPECT_TRUE(model().GetLingDunHasRedPoint());
    EXPECT_FALSE(model().GetHunRenHasRedPoint());
    EXPECT_TRUE(model().GetHasRedPoint()) << "only the shield's flag is set";
    sendInfo(kShield, {1, 3, 2});
    EXPECT_TRUE(model().GetLingDunHasRedPoint()) << "the info reply leaves the flag";
}

TEST_F(HrldModelTest, TotalAndFightValueAddTheStarsByPositionAndThePillsApart) {
    sendInfo(kBlade, {1, 4, 2, 10, 3});
    const auto grade = *Model::GetGradeAttr(kBlade, 4);
    const auto star = *Model::GetStarAttr(kBlade, 4, 2);
    const auto total = model().GetCurTotalAttr(kBlade);
    ASSERT_EQ(total.size(), grade.size());
    for (std::size_t i = 0; i < total.size(); ++i) {
        EXPECT_EQ(total[i].type, grade[i].type);
        EXPECT_EQ(total[i].value, grade[i].value + star[i].value);
    }
    // The value of one pill is multiplied by the three taken, the last number sent above. Pills
    // count towards the fight value but do not appear in the total attributes.
    const auto pill = ItemModel::countFightValue(HunRenLingDunConfig::table(kBlade).lingdanAttr);
    EXPECT_EQ(model().GetCapability(kBlade), ItemModel::countFightValue(total) + pill * 3);
    const auto next = *Model::GetStarAttr(kBlade, 4, 3);
    // The gain of the next star is the difference between star rows 3 and 2. The grade row and the
    // pills are the same on both sides and cancel out.
    AttributeList diff;
    for (std::size_t i = 0; i < next.size(); ++i) diff.push_back({next[i].type, next[i].value - star[i].value});
    EXPECT_EQ(model().GetNextUpCapability(kBlade), ItemModel::countFightValue(diff));
    EXPECT_EQ(model().GetMaxProgress(kBlade), 70) << "stage 2's progress";
    EXPECT_EQ(model().GetUpStarNeedCount(kBlade), 3);
    EXPECT_EQ(model().GetTuPoNeedCount(kBlade), 3);
}

TEST_F(HrldModelTest, TheLastRowAtSixStarsIsFullyRaisedWithNoGain) {
    sendInfo(kBlade, {1, 12, 6});
    EXPECT_TRUE(model().IsFullyRaised(kBlade));
    EXPECT_EQ(model().GetNextUpCapability(kBlade), 0);
    sendInfo(kBlade, {1, 12, 5});
    EXPECT_FALSE(model().IsFullyRaised(kBlade));
    // Being fully raised needs both the last row and six stars: 12 with 5 fails on the stars, 11
    // with 6 on the row.
    sendInfo(kBlade, {1, 11, 6});
    EXPECT_FALSE(model().IsFullyRaised(kBlade)) << "a 中品 row";
    // With a row still above, the gain is a difference and stays below the whole fight value.
    EXPECT_LT(model().GetNextUpCapability(kBlade), model().GetCapability(kBlade));
}

TEST_F(HrldModelTest, SkillLevelsFollowTheRowsAtOrBelowTheGrade) {
    sendInfo(kBlade, {1, 1});
    EXPECT_EQ(model().GetSkillCurLevel(kBlade, 751), 1);
    EXPECT_EQ(model().GetSkillCurLevel(kBlade, 752), 0);
    EXPECT_FALSE(model().GetSkillIsActived(kBlade, 752));
    sendInfo(kBlade, {1, 10});
    EXPECT_EQ(model().GetSkillCurLevel(kBlade, 751), 2);
    EXPECT_EQ(model().GetSkillCurLevel(kBlade, 752), 2);
    EXPECT_TRUE(model().GetSkillIsActived(kBlade, 752));
    EXPECT_EQ(model().GetSkillNextLevelCfg(kBlade, 752), std::nullopt) << "752 has two levels";
    // The grade goes back from 10 to 4. Skill levels are derived from the current grade and not
    // accumulated, so 752 is at level 1 again and has a next level.
    sendInfo(kBlade, {1, 4});
    EXPECT_EQ(model().GetSkillNextLevelCfg(kBlade, 752), "暴击伤害提升6%") << "752's second level";
}

TEST_F(HrldModelTest, AGradeBeyondTheTablePicksNoRow) {
    sendInfo(kBlade, {1, 200, 3});
    // floor((200 - 1) / 3) + 1 = 66 + 1 = 67. The conversion has no upper limit; the lookups by
    // row are what come back empty.
    EXPECT_EQ(model().GetCurGrade(kBlade), 67) << "the stage follows the server";
    EXPECT_TRUE(model().GetCurTotalAttr(kBlade).empty());
    EXPECT_EQ(model().GetUpStarNeedCount(kBlade), 0);
    EXPECT_EQ(model().GetLingDanLimitCount(kBlade), 0);
    EXPECT_EQ(model().GetSkillCurLevel(kBlade, 752), 2) << "only the table's rows are walked";
}

TEST_F(HrldModelTest, AShortInfoReplyIsLoggedAndChangesNothing) {
    sendInfo(kBlade, {1, 5, 2});
    // The body ends after two bytes. The reply has to be read in full before anything is stored,
    // otherwise the old grade 5 and 2 stars would be partly overwritten.
    deliver(17, 4, Body().u8(1).u8(9).bytes());
    EXPECT_EQ(errorBanners(17), 1u);
    EXPECT_EQ(model().GetRealGrade(kBlade), 5);
    EXPECT_EQ(model().GetCurStarNum(kBlade), 2);
}

}  // namespace
}  // namespace hrldtest
