// The building, forge, shop and job windows on their layouts, driven by taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/guild/view/GuildBuildWins.h"
#include "gamecore/systems/guild/view/GuildToolWins.h"
#include "tests/guild/GuildFixture.h"
#include "tests/support/Tap.h"

namespace {

using namespace guildtest;
using testsupport::tap;

// Opens the building, forge, shop and title windows for a hero in the scene and drives them by
// taps, direct calls and messages from a loopback server. The state sits in singletons, the sect
// model, the notice list and the window manager, which the base fixture resets around each case. A
// case therefore first supplies the sect information, members or contribution it relies on, then
// opens the window, and last checks widgets, notices and the bytes of captured requests.
class GuildBuildings : public GuildInScene {
protected:
    void SetUp() override {
        GuildInScene::SetUp();
    }
    static bool shown(const std::string& text) {
        const auto& all = CenterNotice::shown();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    template <typename W>
    static std::shared_ptr<W> open() {
        return UIManager::instance().showWindowAs<W>(W::kWindowName);
    }
};

TEST_F(GuildBuildings, ThePavilionLineIsRedAboveTheMainHall) {
    // Building 2's next level would be 4 while building 1 stands at 3, so the line asks for 4 and
    // is red; raising building 1 to 4 below meets it.
    model().setBuildingLevels(3, 3, 1);
    auto cond = GuildBuildingWin::conditionOf(2);
    EXPECT_EQ(cond.text, "需要主殿4级");
    EXPECT_TRUE(cond.red);
    model().setBuildingLevels(4, 3, 1);
    EXPECT_FALSE(GuildBuildingWin::conditionOf(2).red);
    model().setBuildingLevels(10, 10, 1);
    EXPECT_EQ(GuildBuildingWin::conditionOf(2).text, "已升到最高级");
}

TEST_F(GuildBuildings, TheExchangeBrightensAtZeroOnlyWithBoxesLeft) {
    info(77);
    members({{kHeroId, 3}});
    auto win = open<GuildBuildingWin>();
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->seekWidgetByName("upgradeBtn")->isVisible()) << "an elder";
    auto exchange = win->seekWidgetByName("exchangeBtn");
    // The arguments are contribution, seconds left and boxes left: 3 seconds keep the button off,
    // and it needs both 0 seconds and at least one box.
    win->updateBuildingInfo(100, 3, 2);
    EXPECT_FALSE(exchange->isEnabled());
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("countdownTxt")->getString(), "00:03");
    win->updateBuildingInfo(100, 0, 2);
    EXPECT_TRUE(exchange->isEnabled());
    win->updateBuildingInfo(100, 0, 0);
    EXPECT_FALSE(exchange->isEnabled()) << "no boxes left";
    tap(*win->seekWidgetByName("tag_2"));
    EXPECT_EQ(win->page(), 2);
    // The countdown text still holds 00:00 from before the page change; the 5 seconds arriving
    // while page 2 is open do not reach it.
    win->updateBuildingInfo(100, 5, 2);
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("countdownTxt")->getString(), "00:00") << "not on the pavilion's page";
}

TEST_F(GuildBuildings, TheForgeOpensOnTheHighestOpenStageOrAllLocked) {
    // Positions count from 1 and the stage shown is the position plus 2, so level 95 passes stage
    // 4's 90 and lands on position 2.
    hero()->setLevel(95);
    auto win = open<GuildWeaponWin>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->pageShown(), 2);
    EXPECT_EQ(win->openPosition(), 2) << "stage 4 opens at 90";
    EXPECT_TRUE(win->forgeEnabled());
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("stageNum")->getString(), "4阶");
    UIManager::instance().hide_window(GuildWeaponWin::kWindowName);
    // Level 20 is below the first stage's 70, so no stage is open; the window falls back to page 1
    // with forging disabled.
    hero()->setLevel(20);
    win = open<GuildWeaponWin>();
    EXPECT_EQ(win->pageShown(), 1);
    EXPECT_FALSE(win->forgeEnabled());
    EXPECT_FALSE(GuildWeaponWin::isOpen(1, 20));
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("stageNum")->getString(), "3阶");
}

TEST_F(GuildBuildings, TheShopCountsWithinContributionAndItsLimit) {
    info(77);
    model().setBuildingLevels(3, 2, 1);
    send(21, Body().i32(50));
    auto win = open<GuildZhenbaoWin>();
    ASSERT_NE(win, nullptr);
    send(103, Body().i32(3).i32(5).i32(42064).i32(0).i32(42065).i32(7).i32(42066));
    ASSERT_EQ(win->list()->getItems().size(), 2u) << "three goods: two rows";
    // A row holds two goods, so the third leaves the second cell of the last row unused, and that
    // cell has to be hidden.
    EXPECT_FALSE(engine::seekWidgetByName(win->list()->getItems()[1].get(), "item_2")->isVisible());
    EXPECT_TRUE(engine::seekWidgetByName(win->list()->getItems()[0].get(), "soldOut") != nullptr);
    EXPECT_EQ(win->selectedItem(), 42064) << "the first good is selected";
    // One piece costs 100 and the contribution is 50, so not even one is affordable: the count
    // drops to 0 with a notice, while the total stays at the 100 of the opening count of 1.
    win->plus();
    EXPECT_EQ(win->count(), 0);
    EXPECT_TRUE(shown("贡献不足"));
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("consumNum")->getString(), "100")
        << "a count of 0 leaves the last total";
    capture->clearSent();
    win->buy();
    EXPECT_TRUE(shown("请选择购买数量"));
    EXPECT_TRUE(capture->sentOf(10, 104).empty());
}

TEST_F(GuildBuildings, TheShopTotalKeepsItsLastValueAtACountOfZero) {
    info(77);
    model().setBuildingLevels(3, 2, 1);
    send(21, Body().i32(1000));
    auto win = open<GuildZhenbaoWin>();
    ASSERT_NE(win, nullptr);
    send(103, Body().i32(1).i32(5).i32(42064));
    auto total = win->seekWidgetByName<engine::Text>("consumNum");
    tap(*win->seekWidgetByName("addBtn"));
    EXPECT_EQ(total->getString(), "200");
    // The two taps take the count from 2 to 1 to 0: the first brings the total to 100, the second
    // leaves it, and adding one again gives 1 x 100, the same figure.
    tap(*win->seekWidgetByName("minusBtn"));
    tap(*win->seekWidgetByName("minusBtn"));
    EXPECT_EQ(win->count(), 0);
    EXPECT_EQ(total->getString(), "100") << "the total before the count reached 0";
    tap(*win->seekWidgetByName("addBtn"));
    EXPECT_EQ(total->getString(), "100");
}

TEST_F(GuildBuildings, AnotherGoodsStockChangeShowsWhenThatGoodIsSelected) {
    info(77);
    model().setBuildingLevels(3, 2, 1);
    send(21, Body().i32(1000));
    auto win = open<GuildZhenbaoWin>();
    ASSERT_NE(win, nullptr);
    send(103, Body().i32(3).i32(5).i32(42064).i32(4).i32(42065).i32(7).i32(42066));
    ASSERT_EQ(win->list()->getItems().size(), 2u);
    auto left = win->seekWidgetByName<engine::Text>("itemLeftNum");
    auto second = engine::seekWidgetByName(win->list()->getItems()[0].get(), "item_2");
    auto third = engine::seekWidgetByName(win->list()->getItems()[1].get(), "item_1");
    ASSERT_TRUE(second && third);
    EXPECT_EQ(left->getString(), "5");
    // Another member buys the third good out, then some of the second.
    send(102, Body().i32(0).i32(42066));
    // Message 102 carries the new stock and then the item id; neither id sent here is the selected
    // 42064, so the label keeps its 5.
    send(102, Body().i32(2).i32(42065));
    EXPECT_EQ(left->getString(), "5") << "the selected good's stock stays";
    EXPECT_FALSE(engine::seekWidgetByName(third.get(), "soldOut")->isVisible()) << "nothing else changes at once";
    // Selecting a good reads its stock from the model, which already holds the 0, and that is when
    // its label and sold-out mark catch up.
    tap(*third);
    EXPECT_EQ(win->selectedItem(), 42066);
    EXPECT_EQ(left->getString(), "0");
    EXPECT_TRUE(engine::seekWidgetByName(third.get(), "soldOut")->isVisible());
    tap(*second);
    EXPECT_EQ(left->getString(), "2");
    EXPECT_FALSE(engine::seekWidgetByName(second.get(), "soldOut")->isVisible());
}

TEST_F(GuildBuildings, TitlesSaveOneEntryPerRowWithGroupRows) {
    Body b;
    b.i32(5).i32(0);
    member(b, kHeroId, 5, "宗主");
    member(b, 2, 3, "长老甲");
    member(b, 3, 2, "精英甲");
    member(b, 4, 2, "精英乙");
    member(b, 5, 1, "弟子");
    send(2, b);
    auto win = open<GuildNickNameEditWin>();
    ASSERT_NE(win, nullptr);
    const auto& rows = win->titleRows();
    // Five members make four rows: the leader and the elder have their own, while the two of job 2
    // share one whose member id is 0.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].name, "全体精英成员");
    EXPECT_EQ(rows[2].memberId, 0);
    EXPECT_EQ(rows[3].text, "成员");
    capture->clearSent();
    win->save();
    settle();
    const auto sent = capture->sentOf(10, 20);
    ASSERT_EQ(sent.size(), 1u);
    Body expected;
    // The request is the row count, then job, member id and title for each row; an id of 0
    // addresses a whole job.
    expected.i32(4).i8(5).i32(kHeroId).str("宗主").i8(3).i32(2).str("长老").i8(2).i32(0).str("精英").i8(1).i32(0).str("成员");
    EXPECT_EQ(sent[0].body, expected.bytes());
    EXPECT_TRUE(shown("更改称谓成功"));
}

TEST_F(GuildBuildings, UntickingEveryViceLeaderSendsOnlyDismissals) {
    info(77, 5);
    members({{kHeroId, 5}, {2, 4}, {3, 1}});
    auto win = open<GuildNickNameEditWin>();
    ASSERT_NE(win, nullptr);
    win->changeMode(2);
    win->changeSubMode(2);
    EXPECT_EQ(win->selection(), std::vector<std::int32_t>{2});
    const auto& list = model().getMemberListData();
    const auto at = std::find_if(list.begin(), list.end(), [](const MemberStruct& m) { return m.memberId == 2; });
    // tick() takes a position in the member list, which the model sorts by job, so the index is
    // looked up rather than assumed.
    win->tick(static_cast<std::size_t>(at - list.begin()));
    EXPECT_TRUE(win->selection().empty());
    capture->clearSent();
    win->applyJobs();
    settle();
    const auto sent = capture->sentOf(10, 12);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, (Body().i32(2).i32(1).bytes()));
}

TEST_F(GuildBuildings, TheHandOverNoticesFollowTheServersAnswer) {
    info(77);
    members({{kHeroId, 5}, {2, 4}});
    auto win = open<GuildNickNameEditWin>();
    ASSERT_NE(win, nullptr);
    GuildCC::instance().reqChangeJobToOther(2, 1);
    EXPECT_FALSE(shown("将于1天0小时禅让成功")) << "nothing when the request goes out";
    // The first byte is the result, with 0 for yes; the second tells a hand-over (1) from its
    // cancellation (2).
    send(5, Body().i8(1).i8(1));
    EXPECT_FALSE(shown("将于1天0小时禅让成功")) << "a refusal";
    send(5, Body().i8(0).i8(1));
    EXPECT_TRUE(shown("将于1天0小时禅让成功"));
    send(5, Body().i8(0).i8(2));
    EXPECT_TRUE(shown("取消禅让成功"));
}

}  // namespace
