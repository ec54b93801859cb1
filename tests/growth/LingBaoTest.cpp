// The spirit treasures: ten treasures seeded on each list, the train answers,
// the treasure and class attributes and the class skill by the lowest stage;
// the treasure window's pages, attributes and class skill, and the level-up
// window's attributes, progress, cost and last stage.
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/lingbao/config/LingBaoConfig.h"
#include "gamecore/systems/lingbao/model/LingBaoModel.h"
#include "gamecore/systems/lingbao/view/LingBaoLevelUpWin.h"
#include "gamecore/systems/lingbao/view/LingBaoWin.h"
#include "gamecore/systems/role/view/SkillTips.h"
#include "tests/growth/GrowthTest.h"
#include "tests/support/Tap.h"
#include "tests/support/BagItems.h"
#include "tests/support/ScreenBox.h"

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
    // The class attributes are the sum of the five zero rows, one line per type:
    // each attack treasure's zero row is type 5 at 10 and type 3 at 100.
    const auto attack = Model::instance().getLingBaoAttrByClass(1);
    EXPECT_EQ(attack, (AttributeList{{5, 50}, {3, 500}}));
}

TEST_F(LingBaoTest, EachListReseedsAndATrainChangesOneTreasure) {
    list({{101, 4, 10}, {999, 3, 0}});
    EXPECT_EQ(Model::instance().getLingBaoDataById(101), (Model::Entry{101, 4, 10}));
    list({{102, 1, 0}});
    EXPECT_EQ(Model::instance().getLingBaoDataById(101)->stage, 0) << "a treasure the answer leaves out is at 0";
    deliver(26, 145, Body().i16(102).i16(2).i32(5).bytes());
    EXPECT_EQ(Model::instance().getLingBaoDataById(102), (Model::Entry{102, 2, 5}));
    // 白虎's stage rows 2 and 3.
    const auto [cur, next] = Model::instance().getLingBaoAttrById(102);
    EXPECT_EQ(cur, (AttributeList{{5, 130}, {3, 900}}));
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, (AttributeList{{5, 190}, {3, 1300}}));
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
    EXPECT_EQ(cur, (AttributeList{{5, 10}, {3, 100}})) << "青龙's zero row";
    EXPECT_FALSE(next);
}

class LingBaoWinTest : public LingBaoTest {
protected:
    void SetUp() override {
        LingBaoTest::SetUp();
        useShippedLayouts("res/ui/role");
    }
    LingBaoWin* open() {
        UIManager::instance().showWindow(LingBaoWin::kWindowName);
        return LingBaoWin::find();
    }
};

TEST_F(LingBaoWinTest, OpeningAsksAndDrawsNothingUntilTheAnswer) {
    auto* win = open();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(sentOf(26), (std::vector<SentFrame>{{26, 144, {}}}));
    EXPECT_EQ(text(win, "Text_name1"), "");
    testsupport::tap(*win->seekWidgetByName("Panel_lb1"));
    EXPECT_FALSE(isOpen(LingBaoLevelUpWin::kWindowName)) << "no level-up window before the list";
    list({});
    EXPECT_EQ(text(win, "Text_name1"), "青龙");
    EXPECT_EQ(text(win, "Text_stage5"), "0阶");
    // The attack page's sum of its five zero rows: 50 of type 5 and 500 of
    // type 3, worth 50 * 1.05 + 500 * 0.1 by the valuation table.
    EXPECT_EQ(text(win, "Text_attrValue1"), "50");
    EXPECT_EQ(text(win, "Text_attrValue2"), "500");
    EXPECT_EQ(text(win, "Text_attrValue3"), "") << "a line without a record";
    EXPECT_EQ(text(win, "fightValue"), "102");
}

TEST_F(LingBaoWinTest, BelowTheFirstSkillTheFirstSkillShowsAtLevelZero) {
    auto* win = open();
    list({});
    // The attack class's first skill row: skill 780 at level 1 from stage 2.
    EXPECT_EQ(text(win, "Text_skill"), "攻之灵全部2阶可激活");
    EXPECT_EQ(text(win, "Text_skillLv"), "Lv 0");
    ASSERT_TRUE(win->shownSkill());
    EXPECT_EQ(*win->shownSkill(), (LingBaoConfig::Skill{2, 780, 1}));
    testsupport::tap(*win->seekWidgetByName("Button_skill"));
    EXPECT_TRUE(isOpen(SkillTips::kWindowName));
}

TEST_F(LingBaoWinTest, TheDefencePageAndAClassAtItsLastSkill) {
    auto* win = open();
    const auto last = LingBaoConfig::getLingbaoSkillConfByType(LingBaoWin::kDefence).back();
    std::vector<Model::Entry> entries;
    for (int id = 106; id <= 110; ++id) entries.push_back({id, last.stage + (id == 108 ? 1 : 0), 0});
    entries.push_back({101, 9, 0});
    list(entries);
    EXPECT_TRUE(visible(win, "Panel_1"));
    testsupport::tap(*win->seekWidgetByName("Button_2"));
    EXPECT_EQ(win->page(), LingBaoWin::kDefence);
    EXPECT_FALSE(visible(win, "Panel_1"));
    EXPECT_TRUE(visible(win, "Panel_2"));
    // The defence class's last skill row is stage 8, skill level 3.
    EXPECT_EQ(text(win, "Text_stage_3"), "9阶");
    EXPECT_EQ(text(win, "Text_skill"), "已激活");
    EXPECT_EQ(text(win, "Text_skillLv"), "Lv 3");
    // One raised attack treasure leaves the attack skill where the lowest is.
    testsupport::tap(*win->seekWidgetByName("Button_1"));
    EXPECT_EQ(text(win, "Text_skillLv"), "Lv 0");
}

TEST_F(LingBaoWinTest, TheLevelUpWindowShowsTheNextStageAndTrains) {
    auto* win = open();
    list({{103, 1, 10}});
    testsupport::holdItems(LingBaoConfig::row(3)->stageConf[1].needItem, 4);
    testsupport::tap(*win->seekWidgetByName("Panel_lb3"));
    auto* up = LingBaoLevelUpWin::find();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->position(), 3);
    // 朱雀 at stage 1: its row 1 gives 70 of type 5, row 2 130; row 2 needs 30
    // experience and one 灵宝精华 (item 50045).
    EXPECT_EQ(text(up, "Text_name"), "朱雀");
    EXPECT_EQ(text(up, "Text_stage"), "1阶");
    EXPECT_EQ(text(up, "Text_value1"), "70");
    EXPECT_EQ(text(up, "Text_up1"), "60");
    EXPECT_FALSE(visible(up, "Text_attr3")) << "two attributes, three lines";
    EXPECT_EQ(text(up, "Text_progress"), "10/30");
    EXPECT_FLOAT_EQ(up->seekWidgetByName<engine::LoadingBar>("LoadingBar")->getPercent(), 100.0f * 10 / 30);
    {
        // The bar lies in its track, so that a short fill reads as a part of the whole.
        auto bar = up->seekWidgetByName("LoadingBar");
        auto track = up->seekWidgetByName("Image_barBg");
        ASSERT_TRUE(bar && track && track->isVisible());
        EXPECT_TRUE(testsupport::inside(testsupport::screenBox(*bar), testsupport::screenBox(*track)));
    }
    EXPECT_EQ(text(up, "Text_need_count"), "4/1");
    EXPECT_EQ(text(up, "Text_need_count_0"), "灵宝精华");
    EXPECT_TRUE(visible(up, "panel_consume"));
    forget();
    testsupport::tap(*up->seekWidgetByName("xiulian"));
    EXPECT_EQ(sentOf(26), (std::vector<SentFrame>{{26, 145, Body().i16(103).bytes()}}));
    deliver(26, 145, Body().i16(103).i16(2).i32(0).bytes());
    EXPECT_EQ(text(up, "Text_stage"), "2阶");
    EXPECT_EQ(text(win, "Text_stage3"), "2阶") << "both windows follow a train answer";
    testsupport::tap(*up->seekWidgetByName("Panel_1"));
    EXPECT_FALSE(isOpen(LingBaoLevelUpWin::kWindowName));
}

TEST_F(LingBaoWinTest, AtTheLastStageTheCostGivesWayToTheMaxMark) {
    const int last = static_cast<int>(LingBaoConfig::row(1)->stageConf.size());
    list({{101, last, 0}});
    Model::instance().openLevelUpWin(1);
    auto* up = LingBaoLevelUpWin::find();
    ASSERT_NE(up, nullptr);
    EXPECT_FALSE(visible(up, "panel_consume"));
    EXPECT_TRUE(visible(up, "showMax"));
    EXPECT_FALSE(visible(up, "Text_up1"));
    EXPECT_EQ(Model::instance().getLingBaoNeedConfById(101), std::nullopt);
}

}  // namespace
}  // namespace growthtest
