// The cross-server arena: tiers by score, the replies of system 183 (104 to
// 110) and what they push into the hall's arena tab, the reward pages and
// bars, the match button and its matching panel on the game clock, the fight
// time and the result screen, and the tier details window.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "tests/crosshall/CrossHallFixture.h"

namespace {

using namespace crosshalltest;

// Helpers for the arena tab of the hall. The tests drive the tab through its press methods and the
// replies of system 183, then read the widgets by name.
class CrossArena : public CrossHallTest {
protected:
    // Opens the hall on the arena page through the model and returns the tab as a raw pointer. Use
    // it while the hall is open; the test that closes the hall keeps no copy.
    crossServerJJCWin* openArena() {
        ShenJieFengHuoModel::instance().OpenWin(ShenJieFengHuoIds::KuaFuJingJi);
        return arenaTab();
    }
    // Gives null both for an unknown name and for a widget of another type than T, so a caller
    // that dereferences the result relies on both being right.
    template <typename T = engine::Widget>
    static std::shared_ptr<T> widget(crossServerJJCWin* tab, std::string_view name) {
        return std::dynamic_pointer_cast<T>(tab->seekWidgetByName(name));
    }
    static std::string text(crossServerJJCWin* tab, std::string_view name) {
        auto t = widget<engine::Text>(tab, name);
        return t ? t->getString() : std::string("<none>");
    }
};

// The scores sit on the edges of the rows: 60 still belongs to row 1 and 61 begins row 2, 300 ends
// row 5 and 301 begins row 6. The last row has no upper limit in effect, as 99999 also maps to 25.
// Rows count from 1.
TEST(CrossArenaTiers, ScoresMapToTiersWithBothBoundsInclusive) {
    // These plain tests run without the fixture, so they load the tier table themselves.
    CrossContestConfig::reload();
    auto& m = crossServerJJCmodel::instance();
    struct Case {
        std::int64_t score;
        int row;
        const char* desc;
    };
    for (const auto& c : std::vector<Case>{{0, 1, "青铜一阶"},
                                           {60, 1, "青铜一阶"},
                                           {61, 2, "青铜二阶"},
                                           {300, 5, "青铜五阶"},
                                           {301, 6, "白银一阶"},
                                           {2000, 25, "钻石五阶"},
                                           {99999, 25, "钻石五阶"}}) {
        const auto tier = m.GetRankConf(c.score);
        ASSERT_TRUE(tier) << c.score;
        EXPECT_EQ(tier->first, c.row) << c.score;
        EXPECT_EQ(tier->second->desc, c.desc) << c.score;
    }
    EXPECT_FALSE(m.GetRankConf(-1)) << "below every row there is no tier";

    // Families count from 1 and hold five tiers each, so 25 rows make five families. 0 and 6 lie
    // just outside and give an empty list.
    const auto bronze = m.GetDuanweiData(1);
    ASSERT_EQ(bronze.size(), 5u);
    EXPECT_EQ(bronze.front()->desc, "青铜一阶");
    EXPECT_EQ(m.GetDuanweiData(5).back()->desc, "钻石五阶") << "the last family runs to the table's end";
    EXPECT_TRUE(m.GetDuanweiData(6).empty());
    EXPECT_TRUE(m.GetDuanweiData(0).empty());
}

// The lower figure is the score itself, not the part above the tier's start. 30 is measured
// against 60, but 60 has filled its tier and is measured against the next end, 120, giving 50%. At
// the top nothing lies above: 2000 stays the target and 2500 is capped at 100%.
TEST(CrossArenaTiers, TheBarIsMeasuredFromZeroAgainstTheTierAbove) {
    CrossContestConfig::reload();
    struct Case {
        std::int64_t score;
        const char* text;
        float percent;
    };
    for (const auto& c : std::vector<Case>{{60, "60/120", 50.0f}, {30, "30/60", 50.0f}, {2000, "2000/2000", 100.0f},
                                           {2500, "2500/2000", 100.0f}}) {
        const auto p = crossServerJJCWin::tierProgress(c.score);
        ASSERT_TRUE(p) << c.score;
        EXPECT_EQ(p->text, c.text) << c.score;
        EXPECT_FLOAT_EQ(p->percent, c.percent) << c.score;
    }
}

// Bars 2 and 3 fill in proportion between two win counts: 17 wins give (17 - 15) / (20 - 15) = 40%
// and 22 wins give (22 - 20) / (25 - 20) = 40%. With 12 wins the second bar is still empty,
// because its span starts at 15.
TEST(CrossArenaBars, ThreeBarsOverFiveWinCounts) {
    const std::vector<int> w{5, 10, 15, 20, 25};
    struct Case {
        int won;
        std::vector<float> bars;
    };
    for (const auto& c : std::vector<Case>{{3, {0, 0, 0}},
                                           {12, {100, 0, 0}},
                                           {17, {100, 40, 0}},
                                           {22, {100, 100, 40}},
                                           {25, {100, 100, 100}}}) {
        EXPECT_EQ(crossServerJJCWin::barPercents(w, c.won), c.bars) << c.won;
    }
    // Equal win counts never divide: a bar is part-filled only between two different ends.
    EXPECT_EQ(crossServerJJCWin::barPercents({5, 10, 10, 10, 10}, 10), (std::vector<float>{100, 100, 100}));
    // Nine wins lie between 5 and 10 and the first bar still reads 0: it does not fill in steps
    // but jumps to 100 when the second count is reached.
    EXPECT_EQ(crossServerJJCWin::barPercents({5, 10, 10, 10, 10}, 9), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(crossServerJJCWin::barPercents({5, 10}, 9), (std::vector<float>{0, 0, 0})) << "a short page fills nothing";
}

// Opening sends one request for the record and one for page 1 of the ranking. The labels are drawn
// when the record arrives.
TEST_F(CrossArena, OpeningTheTabAsksForTheDataAndTheRecordDrawsIt) {
    auto* tab = openArena();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(capture->sentOf(183, 105).size(), 1u);
    ASSERT_EQ(capture->bytesOf(183, 106), (std::vector<int>{1}));
    EXPECT_EQ(text(tab, "text_reward_title"), "胜利奖励");
    EXPECT_FALSE(widget(tab, "btn_left")->isVisible());

    // The first value is the former score, where -1 stands for none: the old tier reads 暂无 and its
    // picture is hidden. 60 is the present score, 7 the number of fights and 12 the wins that fill
    // the bars.
    myData(-1, 60, 7, 12, {1, 2, 0});
    EXPECT_EQ(text(tab, "text_pk_num"), "7");
    EXPECT_EQ(text(tab, "text_level"), "50级");
    EXPECT_EQ(text(tab, "text_now_duanwei"), "青铜一阶");
    EXPECT_EQ(text(tab, "text_old_duanwei"), "暂无");
    EXPECT_FALSE(widget(tab, "img_old_duanwei")->isVisible());
    EXPECT_EQ(text(tab, "text_duanwei_progress"), "60/120");
    EXPECT_EQ(text(tab, "text_time"), "20:00-20:30（周六除外）");
    EXPECT_EQ(text(tab, "text_box_1"), "胜5场");
    EXPECT_EQ(text(tab, "text_page"), "第1页");
    EXPECT_FLOAT_EQ(widget<engine::LoadingBar>(tab, "bar_1")->getPercent(), 100.0f) << "12 wins pass w2 = 10";
    EXPECT_FLOAT_EQ(widget<engine::LoadingBar>(tab, "bar_2")->getPercent(), 0.0f);

    myData(301, 400, 8, 12, {1, 2, 0});
    EXPECT_EQ(text(tab, "text_old_duanwei"), "白银一阶");
    EXPECT_TRUE(widget(tab, "img_old_duanwei")->isVisible());
}

// The states decide the button: 1 can be claimed, 2 has been claimed, and box 3, which has no
// entry in this record, counts as not claimable. The titles take the win count from the box's
// table row: 5, 10, then 20.
TEST_F(CrossArena, TheClaimPopupFollowsTheStateAndClaimsByWinCount) {
    auto* tab = openArena();
    myData(-1, 60, 7, 12, {1, 2});
    struct Case {
        int box;
        const char* title;
        const char* caption;
        bool enabled;
    };
    for (const auto& c : std::vector<Case>{{1, "胜利5场可领取", "领取", true},
                                           {2, "胜利10场可领取", "已领取", false},
                                           {3, "胜利20场可领取", "不可领取", false}}) {
        tab->pressBox(c.box);
        EXPECT_TRUE(widget(tab, "panel_treasure")->isVisible());
        EXPECT_EQ(text(tab, "text_treasure_title"), c.title);
        auto get = widget<engine::Button>(tab, "btn_get");
        EXPECT_EQ(get->getTitleText(), c.caption) << c.box;
        EXPECT_EQ(get->isTouchEnabled(), c.enabled) << c.box;
    }
    // The loop left box 3 open, so box 1 is chosen again: the claim is sent for the box last
    // pressed.
    tab->pressBox(1);
    capture->clearSent();
    tab->pressClaim();
    EXPECT_EQ(capture->bytesOf(183, 108), (std::vector<int>{5})) << "the claim carries the row's win count";
    EXPECT_FALSE(widget(tab, "panel_treasure")->isVisible());

    // The reply overwrites the first states only.
    send(108, Body().u8(1).u8(2));
    ASSERT_TRUE(crossServerJJCmodel::instance().getPlayerData());
    EXPECT_EQ(crossServerJJCmodel::instance().getPlayerData()->data, (std::vector<int>{2, 2}));
    send(108, Body().u8(3).u8(2).u8(2).u8(1));
    send(108, Body().u8(1).u8(0));
    EXPECT_EQ(crossServerJJCmodel::instance().getPlayerData()->data, (std::vector<int>{0, 2, 1}));
}

// Covers the tab without a record and with an empty one. Presses before the record are ignored,
// and with a record a box number beyond the five table rows opens nothing.
TEST_F(CrossArena, ABoxWithoutARowDoesNothingAndNothingWorksBeforeTheRecord) {
    auto* tab = openArena();
    tab->pressBox(1);
    tab->pressPage(1);
    EXPECT_FALSE(widget(tab, "panel_treasure")->isVisible()) << "no record yet";
    myData(-1, 0, 0, 0, {});
    tab->showTreasure(6);
    EXPECT_FALSE(widget(tab, "panel_treasure")->isVisible()) << "the table has five rows";
    EXPECT_EQ(tab->pageCount(), 1);
    EXPECT_FALSE(widget(tab, "btn_right")->isVisible()) << "one page: both arrows hidden";
    EXPECT_FALSE(widget(tab, "btn_left")->isVisible());
    send(108, Body().u8(1).u8(1));
    // Removing the record again shows that a claim reply updates an existing record but does not
    // create one.
    crossServerJJCmodel::instance().setPlayerData(std::nullopt);
    send(108, Body().u8(1).u8(1));
    EXPECT_FALSE(crossServerJJCmodel::instance().getPlayerData()) << "a claim reply before any record is ignored";
}

// The reply carries the own place and the rows. Place 0 means unranked and an empty list shows the
// placeholder; a filled list hides it and puts its first player into the large panel.
TEST_F(CrossArena, TheRankPageDrawsItsRowsAndTheFirstPlayer) {
    auto* tab = openArena();
    rankPage(0, {});
    EXPECT_EQ(text(tab, "text_my_rank"), "我的排名:未上榜");
    EXPECT_TRUE(widget<engine::ListView>(tab, "listview_rank")->getItems().empty());
    EXPECT_TRUE(widget(tab, "img_placeholder")->isVisible());

    rankPage(3, {900, 300, 61, 5});
    EXPECT_EQ(crossServerJJCmodel::instance().getMyRank(), 3);
    EXPECT_EQ(text(tab, "text_my_rank"), "我的排名:3");
    auto rows = widget<engine::ListView>(tab, "listview_rank")->getItems();
    ASSERT_EQ(rows.size(), 4u);
    // Reads a label inside one row, since all rows share the same names. A missing label gives an
    // empty string, which differs from the texts expected below.
    auto rowText = [&rows](std::size_t i, std::string_view name) {
        auto t = engine::seekWidgetByName<engine::Text>(rows[i].get(), name);
        return t ? t->getString() : std::string();
    };
    EXPECT_EQ(rowText(0, "text_name"), "[本服]高手900");
    EXPECT_EQ(rowText(1, "text_name"), "[外服]高手300");
    EXPECT_EQ(rowText(1, "text_duanwei"), "青铜五阶");
    EXPECT_EQ(rowText(3, "text_place"), "4");
    EXPECT_TRUE(engine::seekWidgetByName(rows[0].get(), "img_place")->isVisible());
    EXPECT_FALSE(engine::seekWidgetByName(rows[3].get(), "img_place")->isVisible());
    EXPECT_EQ(text(tab, "text_player_name"), "高手900");
    EXPECT_FALSE(widget(tab, "img_placeholder")->isVisible());
}

// The hero has not entered the city here, so the press ends in the teleport offer: no match
// request is sent and no matching state is left behind.
TEST_F(CrossArena, OutsideTheCityTheMatchButtonOffersTheTeleportAndNoGuard) {
    auto* tab = openArena();
    tab->pressMatch();
    EXPECT_NE(UIManager::instance().find_window(SkillResetTips::kWindowName), nullptr);
    EXPECT_TRUE(Popup::openPopups().empty()) << "no team guard";
    EXPECT_TRUE(capture->sentOf(183, 104).empty());
    EXPECT_FALSE(tab->matching());
}

// The sixty seconds are checked around their last two steps. After 58.5 the search text stands,
// after 59.5 the failure text has appeared at one second left, and after 60.5 the tab sends its
// cancel and closes the panel.
TEST_F(CrossArena, InTheCityMatchingCountsSixtySecondsOnTheGameClock) {
    enter(0, kCity);
    auto* tab = openArena();
    ASSERT_NE(tab, nullptr);
    tab->pressMatch();
    EXPECT_EQ(capture->bytesOf(183, 104), (std::vector<int>{1}));
    EXPECT_TRUE(widget(tab, "panel_pipei")->isVisible());
    EXPECT_EQ(text(tab, "text_pipei_status"), "正在匹配对手...");
    // The tab's container is lifted above the hall's tabs while the panel is open and must drop
    // back to 0 when it closes, or it would go on covering them.
    auto* container = tab->getView()->getParent();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->getLocalZOrder(), crossServerJJCWin::kPanelZOrder) << "above the hall's tabs";
    seconds(58.5);
    EXPECT_EQ(text(tab, "text_pipei_status"), "正在匹配对手...");
    seconds(1.0);
    EXPECT_EQ(text(tab, "text_pipei_status"), "匹配不成功，请重新匹配") << "at one second left";
    EXPECT_TRUE(capture->bytesOf(183, 104) == (std::vector<int>{1}));
    seconds(1.0);
    // The cancel is -1 in a signed byte, which reads as 0xff in the raw body.
    EXPECT_EQ(capture->bytesOf(183, 104), (std::vector<int>{1, 0xff})) << "-1 at 0";
    EXPECT_FALSE(widget(tab, "panel_pipei")->isVisible());
    EXPECT_FALSE(tab->matching());
    EXPECT_EQ(container->getLocalZOrder(), 0);
}

TEST_F(CrossArena, AReplyOfZeroClosesThePanelAndOthersLeaveIt) {
    enter(0, kCity);
    auto* tab = openArena();
    tab->pressMatch();
    // A reply other than 0 leaves the search running. A 0 ends it from the server's side, so the
    // client closes the panel without sending its own -1.
    send(104, Body().u8(3));
    EXPECT_TRUE(tab->matching());
    send(104, Body().u8(0));
    EXPECT_FALSE(tab->matching());
    EXPECT_FALSE(widget(tab, "panel_pipei")->isVisible());
    EXPECT_EQ(capture->bytesOf(183, 104), (std::vector<int>{1})) << "the reply sends no cancel";
}

TEST_F(CrossArena, TheHallClosedDuringMatchingSendsNoCancel) {
    enter(0, kCity);
    openArena()->pressMatch();
    UIManager::instance().closeWindow(ShenJieFengHuoWin::kWindowName);
    ASSERT_EQ(hall(), nullptr);
    // Longer than the sixty-second limit, so a countdown that outlived the hall would have sent
    // its -1 by now.
    seconds(65.0);
    EXPECT_EQ(capture->bytesOf(183, 104), (std::vector<int>{1}));
}

// State 2 of activity 7 enables the button. The later state 3 arrives while another tab is
// selected and is not passed on, so both the button and the tab's open flag keep their last
// values.
TEST_F(CrossArena, TheActivityListGatesTheMatchButtonOnlyOnTheArenaTab) {
    auto* tab = openArena();
    myData(-1, 0, 0, 0, {});
    auto match = widget(tab, "btn_match");
    EXPECT_FALSE(match->isTouchEnabled()) << "activity 7 not running";
    activities({{7, 2, 0}});
    EXPECT_TRUE(match->isTouchEnabled());
    hall()->SetSelectTab(2);
    activities({{7, 3, 0}});
    EXPECT_TRUE(match->isTouchEnabled()) << "the ring tab shows: the arena tab keeps its state";
    EXPECT_TRUE(tab->isOpen()) << "nor its flag";
}

// The fight time opens the duel display by itself, with 90 seconds shown as 01:30. The result
// follows after a short delay, hence the 1.5 seconds before the window is looked up.
TEST_F(CrossArena, TheFightTimeOpensTheDuelHudAndTheResultShowsTheHonour) {
    ASSERT_EQ(PkWin::find(), nullptr);
    send(110, Body().u16(90));
    auto pk = PkWin::find();
    ASSERT_NE(pk, nullptr);
    EXPECT_TRUE(pk->fightCounting());
    EXPECT_EQ(pk->timeText(), "01:30");

    send(109, Body().u8(1).str("对手甲").u16(25).u16(40));
    seconds(1.5);
    auto win = ResultWin::find();
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(win->slots().size(), 1u);
}

TEST_F(CrossArena, TheTierDetailsListAFamilyPerButton) {
    UIManager::instance().showWindow(duanweiDetailsWin::kWindowName);
    auto win = duanweiDetailsWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->selected(), 1);
    ASSERT_EQ(win->list()->getItems().size(), 5u);
    auto first = engine::seekWidgetByName<engine::Text>(win->list()->getItems()[0].get(), "text_desc");
    EXPECT_EQ(first->getString(), "青铜一阶");
    // Family 2 begins at table row 6, so index 1 in the list is row 7, 白银二阶. Its minimum of 371 is
    // one above the end of the tier that starts at 301.
    win->selectFamily(2);
    auto row = win->list()->getItems()[1];
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(row.get(), "text_desc")->getString(), "白银二阶");
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(row.get(), "text_min")->getString(), "371");
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(row.get(), "text_award")->getString(), "800");
    EXPECT_NE(engine::seekWidgetByName(win->view.get(), "btn_family_5"), nullptr);
}

}  // namespace
