// The cross-server hall and the ring contest: the hall's tabs, pages and red
// dots; the bracket reading, cheer counts and cheers; the fight result and
// its window; the match state on the duel HUD; the reminder and its auto-go
// on the game clock; the waiting-area panel; the ring tab, the history and
// the reward windows.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/fuben/view/FbNameLayer.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "tests/crosshall/CrossHallFixture.h"
#include "tests/support/ScreenBox.h"

namespace {

using namespace crosshalltest;
using Result = KuaFuLeiTaiModel::FightResult;

// Adds nothing to the fixture; it gives the hall's tests a suite name apart from the contest's.
class CrossHall : public CrossHallTest {};
class Ring : public CrossHallTest {
protected:
    // In the waiting area with a fight due in 90 s, the HUD as a player
    // has it: the login screens this fixture went through, which stay open
    // under the game, are gone.
    auto enterTheWaitingArea() {
        // The match notice carries the list, the round, the start time, an id and the opponent's
        // name. It goes out before the scene change so that the panel finds a fight to show when
        // it opens.
        send(126, Body().u8(1).u8(2).i32(static_cast<std::int32_t>(arenatest::kNow) + 90).i32(123456).str("对手乙"));
        enter(kRingWaitFb, kRingWaitScene);
        // A login screen left open could take the taps that the layout tests aim at the panel.
        for (const char* login : {"loginWin", "enterWin"}) UIManager::instance().hide_window(login);
        settle();
        return FbLeiTaiSaiInfoWin::find();
    }
    static std::string text(const engine::WidgetPtr& root, std::string_view name) {
        auto t = root ? engine::seekWidgetByName<engine::Text>(root.get(), name) : nullptr;
        return t ? t->getString() : std::string("<none>");
    }
    static bool centreNotice(std::string_view msg) {
        for (const auto& item : CenterNotice::items()) {
            if (item->text() == msg) return true;
        }
        return false;
    }
    // A popup whose content starts as given.
    static std::shared_ptr<Popup> popupWith(std::string_view start) {
        for (const auto& p : Popup::openPopups()) {
            // rfind() with position 0 looks at the start alone, so this is a prefix test. The
            // first match wins, which is why tests clear old popups before they look for a new
            // one.
            if (p->content().rfind(start, 0) == 0) return p;
        }
        return nullptr;
    }
    static int remindPopups() {
        int n = 0;
        // The comparison binds tighter than the +=, so each popup with the prefix adds 1.
        for (const auto& p : Popup::openPopups()) n += p->content().rfind("跨服擂台赛", 0) == 0;
        return n;
    }
};

// ---- the hall ----

TEST_F(CrossHall, OpenWinPassesTheTabPositionAndAnUnknownIdOpensNothing) {
    // The hall tells a tab's position from its activity id: the arena is position 1 with id 7, the
    // ring position 2 with id 1. Mixing them up would open the wrong page.
    auto& hallModel = ShenJieFengHuoModel::instance();
    EXPECT_EQ(hallModel.OpenWin(5), nullptr);
    EXPECT_EQ(hall(), nullptr);
    ASSERT_NE(hallModel.OpenWin(), nullptr);
    EXPECT_EQ(hall()->GetCurSelectId(), ShenJieFengHuoIds::KuaFuJingJi);
    EXPECT_EQ(hall()->GetCurSelectIndex(), 1);
    // The hall is closed here so that the next call shows the tab chosen while opening, not a
    // switch in an open window.
    UIManager::instance().closeWindow(ShenJieFengHuoWin::kWindowName);
    ASSERT_NE(hallModel.OpenWin(ShenJieFengHuoIds::KuaFuLeiTai), nullptr);
    EXPECT_EQ(hall()->GetCurSelectIndex(), 2);
    EXPECT_EQ(hall()->GetCurSelectId(), 1);
    EXPECT_EQ(hallModel.GetActIndex(7), 1);
    EXPECT_EQ(hallModel.GetActIndex(3), std::nullopt);

    // The tab buttons: 166 x 62, overlapping by 15.
    auto panel = hall()->tabPanel();
    // Two buttons of 166 with an overlap of 15 give 166 + 166 - 15 = 317, and the second one
    // starts at 166 - 15 = 151.
    EXPECT_FLOAT_EQ(panel->getContentSize().width, 317.0f);
    EXPECT_FLOAT_EQ(panel->getContentSize().height, 62.0f);
    ASSERT_EQ(hall()->tabButtons().size(), 2u);
    EXPECT_FLOAT_EQ(hall()->tabButtons()[1]->getPosition().x, 151.0f);
    EXPECT_EQ(hall()->tabButtons()[1]->getName(), "tab_2");
    EXPECT_EQ(hall()->tabButtons()[1]->getTitleText(), "跨服擂台");
}

// A page sends its requests when it is built, so the number of requests shows how often that
// happened: choosing a tab again must show the kept page and ask for nothing.
TEST_F(CrossHall, PagesAreBuiltOnFirstChoiceAndKeptUntilTheHallGoes) {
    ShenJieFengHuoModel::instance().OpenWin(ShenJieFengHuoIds::KuaFuLeiTai);
    EXPECT_NE(ringTab(), nullptr);
    EXPECT_EQ(arenaTab(), nullptr) << "only the chosen page is built";
    // 105 belongs to the arena and 124 to the ring, so the pair shows which page was built.
    EXPECT_TRUE(capture->sentOf(183, 105).empty());
    EXPECT_EQ(capture->sentOf(183, 124).size(), 1u);
    auto* ringPage = ringTab();
    hall()->SetSelectTab(1);
    ASSERT_NE(arenaTab(), nullptr);
    // Leaving a tab hides its page without destroying it, so the raw pointer taken above can still
    // be used.
    EXPECT_FALSE(ringPage->getView()->isVisible());
    hall()->SetSelectTab(2);
    EXPECT_EQ(ringTab(), ringPage) << "the same page shows again";
    EXPECT_TRUE(ringPage->getView()->isVisible());
    EXPECT_EQ(capture->sentOf(183, 124).size(), 1u) << "its requests went once";
    // The hall has two tabs, so index 3 leaves the ring, id 1, selected.
    hall()->SetSelectTab(3);
    EXPECT_EQ(hall()->GetCurSelectId(), 1) << "an index without a tab selects nothing new";
}

TEST_F(CrossHall, TheRingDotLightsItsTabAndTheHud) {
    ShenJieFengHuoModel::instance().OpenWin();
    // The dot is set on the model, and the hall and the HUD follow without a further call from the
    // test.
    ring().SetRedPointState(true);
    // One flag for each tab in order of position: the arena first, the ring second.
    EXPECT_EQ(ShenJieFengHuoModel::instance().GetTabRedPoints(), (std::vector<bool>{false, true}));
    EXPECT_FALSE(hall()->tabButtons()[0]->getNoticeVisibleState());
    EXPECT_TRUE(hall()->tabButtons()[1]->getNoticeVisibleState());
    EXPECT_EQ(HudNoticeStore::instance().state(MenuSysNames::cross), true);
    // 17 is the ring contest's activity id, the same one the auto-go asks to enter, and state 2
    // means it is running.
    activities({{17, 2, 0}});
    EXPECT_FALSE(hall()->tabButtons()[1]->getNoticeVisibleState()) << "the running contest puts the dot out";
    EXPECT_EQ(HudNoticeStore::instance().state(MenuSysNames::cross), false);
}

TEST_F(CrossHall, ARingReplyWhileTheArenaTabShowsRefreshesNothing) {
    ShenJieFengHuoModel::instance().OpenWin(ShenJieFengHuoIds::KuaFuLeiTai);
    hall()->SetSelectTab(1);
    auto* page = ringTab();
    // List 2, place 5 and no showcase players. The model takes the reply while the page is hidden,
    // so the new standing appears without a second reply once the tab is chosen.
    send(124, Body().u8(2).u8(5).u8(0));
    auto standing = engine::seekWidgetByName<engine::Text>(page->getView().get(), "text_my_rank");
    EXPECT_EQ(standing->getString(), "未上榜") << "the layout's text stays";
    hall()->SetSelectTab(2);
    EXPECT_EQ(standing->getString(), "地榜-8强") << "the tab refreshes when it is chosen";
}

// ---- the bracket ----

TEST_F(Ring, TheBracketSplitsEachStageIntoHeavenAndEarth) {
    // The server sends a stage as one run of entries, and the model cuts it in the middle: heaven
    // gets the first half, earth the second.
    bracket(1, {seats(32, "甲"), seats(16, "乙"), seats(8, "丙"), seats(4, "丁"), seats(2, "戊")});
    for (int stage = 1; stage <= 5; ++stage) {
        // Stages count from 1 but the array from 0. A full stage holds 16, 8, 4, 2 and 1 seats for
        // each list.
        const std::size_t half = static_cast<std::size_t>(KuaFuLeiTaiModel::RankChangMaxCount[stage - 1]);
        ASSERT_EQ(ring().GetRankList(1, stage)->size(), half) << stage;
        ASSERT_EQ(ring().GetRankList(2, stage)->size(), half) << stage;
    }
    // Heaven takes 甲1 to 甲16 of the 32, so earth begins with 甲17.
    EXPECT_EQ(ring().GetRankList(2, 1)->front().name, "甲17");
    EXPECT_EQ(ring().GetCurCompetitionType(), 1);

    // With an odd count the extra entry goes to earth: 3 / 2 = 1 for heaven, which leaves 2. This
    // reply also replaces the whole first bracket, so the second stage is empty again.
    bracket(2, {seats(3, "甲")});
    ASSERT_EQ(ring().GetRankList(1, 1)->size(), 1u);
    EXPECT_EQ(ring().GetRankList(1, 1)->front().name, "甲1");
    ASSERT_EQ(ring().GetRankList(2, 1)->size(), 2u);
    EXPECT_EQ(ring().GetRankList(2, 1)->back().name, "甲3");
    EXPECT_TRUE(ring().GetRankList(1, 2)->empty());
    // An unknown list gives null, while a known list without entries gives an empty one. Callers
    // have to tell the two apart.
    EXPECT_EQ(ring().GetRankList(3, 1), nullptr) << "no third list";
}

// The reply names a stage and a position counted across both lists, so the model has to turn that
// position back into a list and a seat.
TEST_F(Ring, ACheerCountAddressesOneEntryAndBadStagesAreIgnored) {
    send(121, Body().u8(1).u8(1).i32(50));
    EXPECT_EQ(ring().GetRankInfo(1), nullptr) << "before a bracket nothing changes";
    bracket(1, {seats(32, "甲"), seats(16, "乙")});
    // Stage 2 has 8 seats for each list, so position 9 is earth's first seat and position 8, sent
    // next, heaven's last. The pair pins the border from both sides.
    send(121, Body().u8(2).u8(9).i32(77));
    EXPECT_EQ(ring().GetRankList(2, 2)->front().zhuwei_num, 77);
    send(121, Body().u8(2).u8(8).i32(66));
    EXPECT_EQ(ring().GetRankList(1, 2)->back().zhuwei_num, 66);
    // Stages run from 1 to 5, so these lie just below, just above and at the byte's upper end.
    for (int stage : {0, 6, 255}) send(121, Body().u8(static_cast<std::uint8_t>(stage)).u8(1).i32(99));
    // Position 40 lies past the stage's 16 entries and 0 lies before the first, as positions count
    // from 1.
    send(121, Body().u8(2).u8(40).i32(99));
    send(121, Body().u8(2).u8(0).i32(99));
    EXPECT_EQ(ring().GetRankList(1, 2)->front().zhuwei_num, 0);
}

TEST_F(Ring, CheersAddTheEarthOffsetBelowStageFour) {
    // The arguments are list, stage and position within the list, while the request carries just
    // the stage and a position across both lists.
    ring().RequestZhuWei(2, 1, 3);
    EXPECT_TRUE(cheersSent().empty()) << "no bracket yet";
    bracket(1, {seats(32, "甲")});
    // Earth's seat 3 in stage 1 lies behind heaven's 16, so 19 goes out. Heaven's seat 4 stays 4,
    // and in stage 5 earth's seat goes out unchanged.
    ring().RequestZhuWei(2, 1, 3);
    ring().RequestZhuWei(1, 2, 4);
    ring().RequestZhuWei(2, 5, 1);
    EXPECT_EQ(cheersSent(), (std::vector<std::pair<int, int>>{{1, 19}, {2, 4}, {5, 1}}));
}

// The window turns the selected tab, the clicked seat and the current round into a request, and
// asks for the price of 20 before it sends one.
TEST_F(Ring, TheBracketWindowCheersBySelectionAndRound) {
    bracket(3, {seats(32, "甲", 1), seats(16, "乙", 1), seats(8, "丙")});
    UIManager::instance().showWindow(KuaFuLeiTaiRankWin::kWindowName);
    auto win = KuaFuLeiTaiRankWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(capture->sentOf(183, 127).size(), 1u);
    win->SetSelectTab(2);
    // Nothing is selected yet, so the press ends in a notice and no popup opens.
    win->pressZhuWei();
    EXPECT_TRUE(centreNotice("请选择要助威的选手"));
    win->OnClickItem(3, 3);
    win->pressZhuWei();
    auto popup = popupWith("是否花费20");
    ASSERT_NE(popup, nullptr);
    popup->clickOk();
    // In round 3 the pick of stage 3, seat 3 goes out as stage 4, position 6. The round 1 pick
    // further down keeps its stage and gets the 16 heaven seats added: 5 + 16 = 21.
    EXPECT_EQ(cheersSent(), (std::vector<std::pair<int, int>>{{4, 6}}));

    // Without this the list of cheers would still hold the one from round 3.
    capture->clearSent();
    bracket(1, {seats(32, "甲")});
    // The earth tab is chosen again before the click, since the tab decides which list the seat
    // belongs to.
    win->SetSelectTab(2);
    win->OnClickItem(1, 5);
    win->pressZhuWei();
    popupWith("是否花费20")->clickOk();
    EXPECT_EQ(cheersSent(), (std::vector<std::pair<int, int>>{{1, 21}}));

    bracket(5, {seats(32, "甲"), {}, {}, {}, seats(2, "冠")});
    win->OnClickItem(1, 2);
    // The popups of the earlier cheers share the prefix searched for below, so one left open would
    // make the last check fail.
    Popup::destroyAll();
    win->pressZhuWei();
    EXPECT_TRUE(centreNotice("现在不是助威时间"));
    EXPECT_EQ(popupWith("是否花费"), nullptr);
}

// The flag for advancing drives two things at once: the line that leads on from a pair of seats,
// and the colour of the seats themselves.
TEST_F(Ring, TheBracketMarksWhoAdvancedAndDimsTheOthers) {
    std::vector<Body> first = seats(16, "甲");
    first[3] = entry(1004, "甲4", 100, 0, 1);  // position 4 of stage 1 advanced
    std::vector<Body> earth = seats(16, "乙");
    // The lambda joins the two lists into one stage of 32, heaven first, because that is the order
    // the model splits by.
    bracket(2, {[&] {
                    auto all = first;
                    all.insert(all.end(), earth.begin(), earth.end());
                    return all;
                }(),
                seats(16, "丙")});
    UIManager::instance().showWindow(KuaFuLeiTaiRankWin::kWindowName);
    auto win = KuaFuLeiTaiRankWin::find();
    ASSERT_NE(win, nullptr);
    // A branch serves two neighbouring seats, so position 4 belongs to the second: 4 / 2 = 2.
    // Seats 1 and 2 did not advance, which leaves the first branch hidden.
    auto b2 = std::dynamic_pointer_cast<engine::ImageView>(win->branch(1, 2));
    ASSERT_NE(b2, nullptr);
    EXPECT_TRUE(b2->isVisible());
    EXPECT_TRUE(b2->isFlippedY()) << "position 4 is even";
    EXPECT_FALSE(win->branch(1, 1)->isVisible());
    EXPECT_EQ(win->slot(1, 1)->getColor(), KuaFuLeiTaiRankWin::kDimmed) << "round 2: stage 1 without is_up dims";
    EXPECT_EQ(win->slot(1, 4)->getColor(), engine::Color3B(255, 255, 255));
    // Seat 1 of stage 2 carries no advance flag either, and in round 2 it is dimmed as well.
    EXPECT_EQ(win->slot(2, 1)->getColor(), KuaFuLeiTaiRankWin::kDimmed);
    EXPECT_EQ(text(win->slot(1, 4), "text_zhuwei"), "助威:0");
    EXPECT_EQ(text(win->slot(1, 4), "text_name"), "甲4");
}

// The lock is worked out for each list on its own, from the number of stage 1 seats, the empty
// ones among them, and whether stage 5 has a champion.
TEST_F(Ring, AListWithoutAChampionAndAnEmptySeatIsLocked) {
    std::vector<Body> heaven = seats(16, "甲");
    // Seat 6 has neither a name nor a level. The list still has 16 entries, so it is the empty
    // seat that locks it and not the count.
    heaven[5] = entry(1006, "", 0);
    auto all = heaven;
    for (auto& e : seats(16, "乙")) all.push_back(e);
    bracket(1, {all});
    EXPECT_TRUE(ring().GetIsRankLock(1));
    EXPECT_FALSE(ring().GetIsRankLock(2));
    // Two entries in stage 5 give one champion to each list. Heaven's seat 6 is still empty here,
    // so the champion outweighs it.
    bracket(1, {all, {}, {}, {}, seats(2, "冠")});
    EXPECT_FALSE(ring().GetIsRankLock(1)) << "a champion unlocks it";
    // 20 entries split into 10 and 10.
    bracket(1, {seats(20, "甲")});
    EXPECT_TRUE(ring().GetIsRankLock(1)) << "fewer than 16";
}

// ---- the result ----

TEST_F(Ring, AResultOutsideTheFightAreaOpensThreeSecondsLater) {
    // Round 2, won, on the heaven list.
    fightResult(2, 1, 1);
    // The checks at 2.8 s and 3.2 s enclose the delay of 3 s, with room for the clock's steps on
    // both sides.
    seconds(2.8);
    EXPECT_EQ(LeiTaiSaiResultWin::find(), nullptr);
    seconds(0.4);
    ASSERT_NE(LeiTaiSaiResultWin::find(), nullptr);
    // Showing the window uses up the stored result; if it stayed, a later scene entry could show
    // it again.
    EXPECT_FALSE(ring().GetFightResult());
    EXPECT_EQ(text(LeiTaiSaiResultWin::find()->panel(1), "text_desc"), "少侠本轮挑战成功，恭喜进入下一轮4强赛");
}

TEST_F(Ring, InsideTheFightAreaTheResultWaitsForTheNextSceneEntry) {
    enter(kRingFightFb, kRingFightScene);
    fightResult(1, 1, 2);
    // 4 s is longer than the usual delay, so this shows that the result is held back and not
    // merely late.
    seconds(4.0);
    EXPECT_EQ(LeiTaiSaiResultWin::find(), nullptr);
    ASSERT_TRUE(ring().GetFightResult());
    // Leaving for the waiting area starts the 3 s delay; the wait inside the fight area does not
    // count towards it.
    enter(kRingWaitFb, kRingWaitScene);
    seconds(3.2);
    ASSERT_NE(LeiTaiSaiResultWin::find(), nullptr);
    EXPECT_FALSE(ring().GetFightResult());
}

TEST_F(Ring, TwoResultsWithinThreeSecondsGiveOneWindowWithTheLater) {
    // The results arrive at 0 s and 1 s. At 3.5 s the first would have opened already; at 4.1 s
    // the second is due, since it started its own 3 s.
    fightResult(1, 1, 1);
    seconds(1.0);
    fightResult(2, 1, 1);
    seconds(2.5);
    EXPECT_EQ(LeiTaiSaiResultWin::find(), nullptr) << "the first call was replaced";
    seconds(0.6);
    ASSERT_NE(LeiTaiSaiResultWin::find(), nullptr);
    EXPECT_EQ(text(LeiTaiSaiResultWin::find()->panel(1), "text_desc"), "少侠本轮挑战成功，恭喜进入下一轮4强赛");
}

TEST_F(Ring, TheResultPanelsByRoundAndOutcome) {
    // The braces hold round, outcome and list. A player who loses round 3 still goes on, to the
    // match for third place, which is why the text for a loss congratulates too.
    EXPECT_EQ(LeiTaiSaiResultWin::winnerText({1, 1, 1}), "少侠本轮挑战成功，恭喜进入下一轮8强赛");
    EXPECT_EQ(LeiTaiSaiResultWin::winnerText({3, 1, 1}), "少侠本轮挑战成功，恭喜进入下一轮冠军赛");
    EXPECT_EQ(LeiTaiSaiResultWin::winnerText({3, 0, 1}), "少侠本轮挑战失败，恭喜进入下一轮季军赛");
    EXPECT_EQ(LeiTaiSaiResultWin::finalText(2, 1), "恭喜少侠！本次擂台赛中荣获第二名！获得绝世称号");
    // A place exists only once a player's last match is over. Round 3 leads on and gives none,
    // losing the final in round 5 gives 2, and winning the round 4 match gives 3.
    EXPECT_EQ(KuaFuLeiTaiModel::GetMyRank({3, 1, 1}), std::nullopt);
    EXPECT_EQ(KuaFuLeiTaiModel::GetMyRank({5, 0, 1}), 2);
    EXPECT_EQ(KuaFuLeiTaiModel::GetMyRank({4, 1, 1}), 3);

    auto& ui = UIManager::instance();
    // Round 2 won: no claim.
    auto win = ui.showWindowAs<LeiTaiSaiResultWin>(LeiTaiSaiResultWin::kWindowName);
    ASSERT_NE(win, nullptr);
    win->updateView({2, 1, 1});
    EXPECT_FALSE(win->claimsReward());
    // The winner of round 2 plays on, so OK closes the window without the reward request 126.
    win->pressOk();
    EXPECT_TRUE(capture->sentOf(183, 126).empty());

    // Round 3 lost: the winner panel with the failure art.
    win = ui.showWindowAs<LeiTaiSaiResultWin>(LeiTaiSaiResultWin::kWindowName);
    win->updateView({3, 0, 1});
    // The panel is chosen by whether the player goes on and the title art by the outcome, so this
    // case mixes the two.
    EXPECT_TRUE(engine::seekWidgetByName(win->panel(1).get(), "panel_winner")->isVisible());
    EXPECT_EQ(engine::seekWidgetByName<engine::ImageView>(win->panel(1).get(), "img_title")->getRenderFile(), "ui/result/fail.png");
    EXPECT_EQ(text(win->panel(1), "text_desc"), "少侠本轮挑战失败，恭喜进入下一轮季军赛");
    ui.hide_window(LeiTaiSaiResultWin::kWindowName);

    // Round 1 lost on earth: row 6 of the earth rewards with its extras, and the claim.
    win = ui.showWindowAs<LeiTaiSaiResultWin>(LeiTaiSaiResultWin::kWindowName);
    win->updateView({1, 0, 2});
    // The earth list's row 6 (places 9 to 16): two awards and one extra shown.
    const auto row = KuaFuLeiTaiModel::GetCurRewardDisplayCfg({1, 0, 2});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->min, 9);
    EXPECT_EQ(row->award.size(), 3u);
    EXPECT_EQ(win->rewardSlots().size(), 3u);
    auto loser = engine::seekWidgetByName(win->panel(1).get(), "panel_loser");
    EXPECT_TRUE(loser->isVisible());
    EXPECT_NE(text(loser, "text_desc").find("进入战区16强"), std::string::npos);
    // A loss in round 1 ends the contest for the player, so here OK sends the claim.
    win->pressOk();
    EXPECT_EQ(capture->sentOf(183, 126).size(), 1u);

    // The final won on earth: no fashion figure; on heaven the fashion.
    win = ui.showWindowAs<LeiTaiSaiResultWin>(LeiTaiSaiResultWin::kWindowName);
    // The final uses the second panel and hides the first. The next call feeds another result to
    // the same open window, which has to redraw fully.
    win->updateView({5, 1, 2});
    EXPECT_FALSE(win->showsFashion());
    EXPECT_EQ(text(win->panel(2), "text_desc"), "恭喜少侠！本次擂台赛中荣获第一名！获得冠军称号");
    EXPECT_FALSE(win->panel(1)->isVisible());
    win->updateView({5, 0, 1});
    EXPECT_FALSE(win->showsFashion()) << "place 2";
    EXPECT_EQ(KuaFuLeiTaiModel::GetRewardChengHaoId(1, 2), 54);
}

// Runs without the fixture: the functions are static and need just the contest's configuration,
// which is loaded on the next line.
TEST(RingRewards, RowsOfAResultAndMissingRows) {
    CrossContestConfig::reload();
    // The heaven list's rows start at places 1, 2, 3, 4, 5 and 9.
    struct Case {
        Result result;
        // The row number only labels a failure; what is compared is the first place the row
        // covers.
        int row;
        int min;
    };
    for (const auto& c : std::vector<Case>{
             {{1, 0, 1}, 6, 9}, {{2, 0, 1}, 5, 5}, {{3, 1, 1}, 3, 3}, {{4, 1, 1}, 1, 1}, {{5, 0, 1}, 2, 2}}) {
        const auto got = KuaFuLeiTaiModel::GetCurRewardDisplayCfg(c.result);
        ASSERT_TRUE(got) << c.row;
        EXPECT_EQ(got->min, c.min) << c.row;
    }
    EXPECT_FALSE(KuaFuLeiTaiModel::GetCurRewardDisplayCfg({0, 1, 1})) << "no round 0";
    // The reward list has six rows, so row 9 does not exist and its title id comes back as 0.
    EXPECT_EQ(KuaFuLeiTaiModel::GetRewardChengHaoId(1, 9), 0) << "a missing row grants nothing";
    // A range shows both ends, while a row for a single place shows the number once.
    EXPECT_EQ(LTSRewardDisplayWin::placeText(5, 8), "第\n5~8\n名");
    EXPECT_EQ(LTSRewardDisplayWin::placeText(1, 1), "第\n1\n名");
}

// ---- the match ----

TEST_F(Ring, TheMatchStateDrivesTheDuelHud) {
    // The first number is the time left and the second the whole time: 120 - 115 = 5 s have
    // passed, so the preparation is still running, and 115 s read as 01:55.
    send(123, Body().u16(115).u16(120).u8(1).u8(0));
    auto pk = PkWin::find();
    ASSERT_NE(pk, nullptr);
    EXPECT_EQ(pk->banner()->getRenderFile(), "ui/jingjichang/huihe_2.png");
    EXPECT_EQ(pk->timeText(), "01:55");
    // The lambda holds pk by reference, so after the window is reopened it counts in the new one.
    // It needs pk to be non-null when called.
    auto digits = [&pk] {
        int n = 0;
        for (const auto& child : pk->view->getChildren()) n += child->getName() == "countDigit";
        return n;
    };
    EXPECT_EQ(digits(), 1) << "a 5 s preparation count";
    // The window is closed so that the next state has to build it from nothing, with no digit left
    // from the first count.
    UIManager::instance().closeWindow(PkWin::kWindowName);
    send(123, Body().u16(110).u16(120).u8(0).u8(0));
    pk = PkWin::find();
    ASSERT_NE(pk, nullptr);
    EXPECT_EQ(digits(), 0) << "ten seconds passed: no count";
}

// In the fight area the round banner and the dungeon-name banner of the
// area's first seconds stand apart, and the round banner keeps clear of the
// fight clock.
TEST_F(Ring, TheRoundBannerStandsClearOfTheDungeonNameBanner) {
    // The scene comes first because entering it puts up the name banner, which the round banner
    // has to meet on screen for the test to mean anything.
    enter(kRingFightFb, kRingFightScene);
    send(123, Body().u16(115).u16(120).u8(1).u8(0));
    auto pk = PkWin::find();
    ASSERT_NE(pk, nullptr);
    ASSERT_TRUE(pk->banner() && pk->banner()->isVisible());
    auto* root = UIManager::instance().get_ui_root();
    ASSERT_NE(root, nullptr);
    auto name = root->getChildByName(FbNameLayer::kNodeName);
    ASSERT_NE(name, nullptr) << "the fight area announces its name";
    auto plate = engine::seekWidgetByName(name.get(), "Image_bg");
    ASSERT_NE(plate, nullptr);
    // The banners hang under different parents, so their own positions can't be compared; the
    // screen boxes share one set of coordinates.
    const auto round = testsupport::screenBox(*pk->banner());
    // The name banner is checked twice, by its background and by its whole node, because either
    // box may reach further than the other.
    for (const auto& other : {testsupport::screenBox(*plate), testsupport::screenBox(*name)}) {
        // Two boxes are apart if there is a gap on at least one axis. The comparisons are strict,
        // so edges that touch count as meeting.
        const bool apart = round.getMinY() > other.getMaxY() || round.getMaxY() < other.getMinY() ||
                           round.getMinX() > other.getMaxX() || round.getMaxX() < other.getMinX();
        EXPECT_TRUE(apart) << "the round banner " << round.getMinX() << "," << round.getMinY() << " "
                           << round.size.width << "x" << round.size.height << " meets the name banner "
                           << other.getMinX() << "," << other.getMinY() << " " << other.size.width << "x"
                           << other.size.height;
    }
    EXPECT_FALSE(testsupport::covers(round, testsupport::screenBox(*pk->seekWidgetByName("timeBg"))));
    const auto win = engine::Director::instance().getWinSize();
    EXPECT_TRUE(testsupport::inside(round, engine::Rect(0, 0, win.width, win.height)));
}

// ---- the reminder ----

class RingReminder : public Ring {
protected:
    void SetUp() override {
        Ring::SetUp();
        // State 1 with the start 400 s ahead: the reminder at 300 s left falls 100 s into the
        // test, the one at 60 s left after 340 s.
        ring().SetActInfo(1, static_cast<std::int64_t>(arenatest::kNow) + 400);
    }
};

TEST_F(RingReminder, PopsAtEachReminderSecondAndGoesOnItsOwnAfterThirty) {
    // The empty message 128 starts the countdown; the start time it counts to was set in SetUp().
    send(128, Body());
    EXPECT_TRUE(ring().CheckRedPoint());
    EXPECT_TRUE(ring().reminding());
    // 99.5 s leave 300.5 s, just short of the mark, and one more second crosses it.
    seconds(99.5);
    EXPECT_EQ(remindPopups(), 0);
    seconds(1.0);
    ASSERT_EQ(remindPopups(), 1) << "at 300 s";
    auto popup = popupWith("跨服擂台赛");
    EXPECT_EQ(popup->content(), "跨服擂台赛5分0秒后开始。\n是否立即前往等候区？");
    EXPECT_EQ(popup->captions().front(), "立即前往(30)");
    seconds(10.0);
    EXPECT_EQ(popup->confirmBtn()->getTitleText(), "立即前往(20)");
    capture->clearSent();
    // With the 10 s before, the popup has been open for over 30 s, so its own count has run out
    // and it acts as if confirmed.
    seconds(20.5);
    EXPECT_FALSE(popup->isOpen());
    // Going on its own sends two requests: (19, 1) with a single 0 byte, and the entry to activity
    // 17.
    EXPECT_EQ(capture->bytesOf(19, 1), (std::vector<int>{0}));
    EXPECT_EQ(activityEntries(), (std::vector<int>{17}));
    // 131 s have passed so far, so this reaches 341 s, with 59 s left.
    seconds(210.0);
    EXPECT_EQ(remindPopups(), 1) << "at 60 s";
    popupWith("跨服擂台赛")->clickCancel();
    capture->clearSent();
    // 35 s is longer than the popup's count of 30, so an auto-go that survived the cancel would
    // show here.
    seconds(35.0);
    EXPECT_TRUE(capture->sentOf(19, 1).empty()) << "cancel stops the auto-go";
    // The time now stands at 406 s, past the start at 400.
    seconds(30.0);
    EXPECT_FALSE(ring().reminding()) << "the start ends the reminder";
}

TEST_F(RingReminder, NoneInsideTheWaitingAreaNorBelowTheLevel) {
    enter(kRingWaitFb, kRingWaitScene);
    send(128, Body());
    // 101 s cross the mark at 300 s left, so the missing popup is due to the scene and not to the
    // time.
    seconds(101.0);
    EXPECT_EQ(remindPopups(), 0);
    // The countdown from the first half is stopped, otherwise the check after the level change
    // would see it still running.
    ring().StopFightRemindDownCounter();

    hero()->setLevel(50);
    ring().StartFightRemindDownCounter();
    EXPECT_FALSE(ring().reminding());
}

TEST_F(RingReminder, AClosedPopupStillGoesOnAndFiniClosesAnOpenOne) {
    send(128, Body());
    seconds(100.5);
    ASSERT_EQ(remindPopups(), 1);
    // The popups are destroyed without a press on cancel. The auto-go belongs to the model, not to
    // the popup, so it keeps counting.
    Popup::destroyAll();
    capture->clearSent();
    seconds(30.5);
    EXPECT_EQ(capture->bytesOf(19, 1), (std::vector<int>{0})) << "closed otherwise than by its cancel";

    // The alert is opened directly, which spares the wait for the mark at 60 s. It gives fini() an
    // open popup and a running auto-go to end.
    ring().ShowFightRemindAlert("01:00");
    ASSERT_EQ(remindPopups(), 1);
    ring().fini();
    EXPECT_EQ(remindPopups(), 0) << "the reset closes the reminder";
    EXPECT_FALSE(ring().autoGoing());
    EXPECT_FALSE(ring().reminding());
}

// ---- the waiting area ----

TEST_F(Ring, TheWaitingPanelCountsToTheNextFight) {
    // List 2 and round 3 give the heading, and a start 90 s ahead gives the 1分30秒 checked below.
    send(126, Body().u8(2).u8(3).i32(static_cast<std::int32_t>(arenatest::kNow) + 90).i32(123456).str("对手乙"));
    enter(kRingWaitFb, kRingWaitScene);
    auto win = FbLeiTaiSaiInfoWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(text(std::dynamic_pointer_cast<engine::Widget>(win->view), "text_fight_type"), "地榜 半决赛");
    auto left = win->seekWidgetByName<engine::Text>("text_remain_time");
    EXPECT_TRUE(left->isVisible());
    EXPECT_EQ(left->getString(), "1分30秒");
    seconds(30.0);
    EXPECT_EQ(left->getString(), "1分0秒");
    // 30 + 60.5 = 90.5 s, just past the fight's start. The label and its caption have to go
    // together, or the caption would stand alone.
    seconds(60.5);
    EXPECT_FALSE(left->isVisible());
    EXPECT_FALSE(win->seekWidgetByName("text_remain_time_t")->isVisible());

    // The notice arrives while the panel is open, so the panel has to update itself; the label
    // held from before is still the one on screen.
    send(126, Body().u8(1).u8(1).i32(static_cast<std::int32_t>(arenatest::kNow) - 10).i32(1).str("对手丙"));
    EXPECT_FALSE(left->isVisible()) << "a fight in the past shows no count";
    EXPECT_FALSE(win->counting());
    EXPECT_EQ(FbLeiTaiSaiInfoWin::quitText(), "您是否要退出擂台赛？");
    // State 2 is a running contest, where leaving costs the player the next round, so the question
    // gains its warning.
    ring().SetActInfo(2, 0);
    EXPECT_EQ(FbLeiTaiSaiInfoWin::quitText(), "您是否要退出擂台赛？\n退出视为弃权，无缘下一轮。");
}

TEST_F(Ring, TheWaitingPanelsBracketShowsTheChampionsSeatClearOfTheEntries) {
    auto panel = enterTheWaitingArea();
    ASSERT_NE(panel, nullptr);
    // A real tap at the button's place is used instead of calling its handler, so a window lying
    // over the button would make this fail.
    const auto takers = engine::tapAt(engine::tapPoint(*panel->seekWidgetByName("btn_rank")));
    ASSERT_FALSE(takers.empty());
    ASSERT_NE(takers.front(), nullptr);
    EXPECT_EQ(takers.front()->getName(), "btn_rank");
    auto win = KuaFuLeiTaiRankWin::find();
    ASSERT_NE(win, nullptr) << "the bracket opens from the waiting panel";
    auto best = win->seekWidgetByName("img_best");
    ASSERT_TRUE(best && best->isVisible());
    const auto bestBox = testsupport::screenBox(*best);
    int entries = 0;
    for (int stage = 1; stage <= 3; ++stage) {
        // The three stages show 16, 8 and 4 entries for the chosen list, which makes the 28
        // counted at the end.
        for (int position = 1; position <= (stage == 1 ? 16 : stage == 2 ? 8 : 4); ++position) {
            auto entry = win->seekWidgetByName(fmt::format("rank_item_{}_{}", stage, position));
            ASSERT_NE(entry, nullptr) << stage << " " << position;
            ++entries;
            EXPECT_FALSE(testsupport::covers(bestBox, testsupport::screenBox(*entry)))
                << "the champion's picture runs under entry " << stage << "/" << position;
        }
    }
    EXPECT_EQ(entries, 28);
    // Keeping clear of the entries would also hold for a picture pushed off the window, so its box
    // must lie within the background.
    EXPECT_TRUE(testsupport::inside(bestBox, testsupport::screenBox(*win->seekWidgetByName("bg"))));
}

// The waiting area's five shortcuts lie beside the HUD's map corner, where
// the dungeon shows its mini map: a tap on each reaches the shortcut, and
// the mini map stays clear of them.
TEST_F(Ring, TheWaitingAreasShortcutsLieClearOfTheMiniMap) {
    auto panel = enterTheWaitingArea();
    ASSERT_NE(panel, nullptr);
    auto hud = UIManager::instance().find_window("mainWin");
    ASSERT_TRUE(hud && hud->view) << "the HUD shows in the waiting area";
    auto corner = hud->seekWidgetByName("rightMapPanel");
    ASSERT_TRUE(corner && corner->isVisible());
    auto map = engine::seekWidgetByName(corner.get(), "Panel_bg");
    ASSERT_TRUE(map && map->isVisible()) << "a dungeon shows the mini map";
    const auto cornerBox = testsupport::screenBox(*corner);
    const auto win = engine::Director::instance().getWinSize();
    // The names of the windows open before the first tap. The loop compares against them so that
    // it closes what a shortcut opened and leaves the HUD and the panel alone.
    const auto before = UIManager::instance().getCurAllActiveWinNameByOrder();
    for (int n = 1; n <= FbLeiTaiSaiInfoWin::kIcons; ++n) {
        auto icon = panel->seekWidgetByName(fmt::format("panel_icon_{}", n));
        ASSERT_NE(icon, nullptr) << n;
        // Each shortcut has a button of the same name, so the search starts at its own icon and
        // not at the panel.
        auto btn = engine::seekWidgetByName(icon.get(), "btn");
        ASSERT_NE(btn, nullptr) << n;
        const auto box = testsupport::screenBox(*btn);
        EXPECT_FALSE(testsupport::covers(box, cornerBox)) << "shortcut " << n << " lies over the map corner";
        EXPECT_TRUE(testsupport::inside(box, engine::Rect(0, 0, win.width, win.height))) << n;
        const auto takers = engine::tapAt(engine::tapPoint(*btn));
        ASSERT_FALSE(takers.empty()) << n;
        ASSERT_NE(takers.front(), nullptr) << n;
        // The widgets are compared by address, because the shared name would not tell one shortcut
        // from another.
        EXPECT_EQ(takers.front().get(), btn.get()) << "a tap on shortcut " << n << " reaches "
                                                    << takers.front()->getName();
        settle();
        // What the shortcut opened goes again, as the player closes it.
        for (const auto& opened : UIManager::instance().getCurAllActiveWinNameByOrder()) {
            if (std::find(before.begin(), before.end(), opened) == before.end()) {
                UIManager::instance().closeWindow(opened);
            }
        }
        // The closing has to finish before the next tap, or the window just closed could take it.
        settle();
    }
}

// ---- the ring tab, history and rewards ----

TEST_F(Ring, TheRingTabShowsStandingShowcaseAndTheEntryState) {
    EXPECT_EQ(KuaFuLeiTaiLayer::standingText(2, 5), "地榜-8强");
    EXPECT_EQ(KuaFuLeiTaiLayer::standingText(1, 0), "未上榜");
    // An unknown list or place leaves its part empty and keeps the dash, while place 0 on a known
    // list means no standing at all.
    EXPECT_EQ(KuaFuLeiTaiLayer::standingText(9, 1), "-第一名") << "an unknown list names none";
    EXPECT_EQ(KuaFuLeiTaiLayer::standingText(1, 9), "天榜-");

    ShenJieFengHuoModel::instance().OpenWin(ShenJieFengHuoIds::KuaFuLeiTai);
    auto* tab = ringTab();
    ASSERT_NE(tab, nullptr);
    std::vector<int> asked;
    // Other systems send requests too, so the list is cut down to group 183, in the order they
    // were sent.
    for (const auto& [sys, sub] : sentPairs()) {
        if (sys == 183) asked.push_back(sub);
    }
    EXPECT_EQ(asked, (std::vector<int>{124, 122, 120})) << "its three requests, in order";
    auto root = tab->getView();
    EXPECT_EQ(text(root, "Text_level_des"), "97级");
    EXPECT_EQ(text(root, "Text_time_des"), "20:30 - 21:30");
    EXPECT_FALSE(engine::seekWidgetByName(root.get(), "btn_history_rank")->isVisible());
    auto enterBtn = engine::seekWidgetByName(root.get(), "btn_enter");
    for (const auto& [state, on] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, true}, {3, false}}) {
        ring().SetActInfo(state, 0);
        // The button follows the activity state when the hall updates, so each state needs this
        // call before the check.
        hall()->update();
        EXPECT_EQ(enterBtn->isTouchEnabled(), on) << state;
    }

    // The heaven list lacks players: its vertical notice.
    auto all = seats(10, "甲");
    for (auto& e : seats(16, "乙")) all.push_back(e);
    // 10 + 16 = 26 entries split into 13 and 13, so the heaven list stays below the 16 it needs to
    // open.
    bracket(1, {all});
    EXPECT_TRUE(engine::seekWidgetByName(root.get(), "panel_act_tips_1")->isVisible());
    EXPECT_EQ(text(engine::seekWidgetByName(root.get(), "panel_act_tips_1"), "text_2"), "天\n榜\n不\n予\n开\n放");
    EXPECT_FALSE(engine::seekWidgetByName(root.get(), "img_rank_best_1")->isVisible());

    // List 2, place 5 and one showcase player, whose last number is the cheer count shown under
    // the figure.
    send(124, Body().u8(2).u8(5).u8(1).str("名人").i32(1001).i32(1001).i32(0).i32(88888).i32(12));
    EXPECT_EQ(text(root, "text_my_rank"), "地榜-8强");
    auto role = engine::seekWidgetByName(root.get(), "panel_role_1");
    EXPECT_TRUE(role->isVisible());
    EXPECT_EQ(text(role, "text_name"), "名人");
    EXPECT_EQ(text(role, "text_zhuwei"), "12");
    send(122, Body().str("心仪者").i32(0).i32(1001).i32(0));
    EXPECT_EQ(text(root, "text_zhuwei"), "心仪者");
}

TEST_F(Ring, TheHistoryListsNewestFirstAndFindsTheHero) {
    UIManager::instance().showWindow(LTSHistoryRankWin::kWindowName);
    auto win = LTSHistoryRankWin::find();
    ASSERT_NE(win, nullptr);
    // Opening the window asks for list 1 at once; list 2 is asked for when its tab is chosen.
    EXPECT_EQ(capture->bytesOf(183, 125), (std::vector<int>{1}));
    settle();
    // The name is read after the last settle(), because the hero's row is found by name and an
    // older one would no longer match.
    const std::string me = hero()->getName().value_or("");
    ASSERT_FALSE(me.empty());
    Body b;
    // Four editions, oldest first, each with a name and two numbers. A last number of 0 marks an
    // edition without a champion.
    b.u16(4).str("一届").i32(1).i32(100).str("二届").i32(2).i32(0).str(me).i32(33).i32(300).str("四届").i32(4).i32(400);
    // send() would settle and rename the hero, so that no row could match; the reply therefore
    // goes straight to the peer.
    capture->peer.send(183, 125, b.bytes());
    // settle() renames the hero: wait on the list instead.
    ASSERT_TRUE(testsupport::pumpUntil([] { return KuaFuLeiTaiModel::instance().GetHistoryBestList().has_value(); }));
    const auto& list = *ring().GetHistoryBestList();
    ASSERT_EQ(list.size(), 4u);
    // The model turns the list round, so the hero's edition, third on the wire, becomes second.
    // That is the 2 shown as the hero's rank, and 33 is the number sent with the name.
    EXPECT_EQ(list.front().index, 4);
    EXPECT_EQ(list.front().name, "四届");
    auto rows = win->list()->getItems();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(text(rows[0], "text_jie"), "第4届");
    EXPECT_TRUE(engine::seekWidgetByName(rows[2].get(), "text_null")->isVisible()) << "an edition without a champion";
    EXPECT_EQ(text(std::dynamic_pointer_cast<engine::Widget>(win->view), "Text_my_rank"), "2");
    EXPECT_EQ(text(std::dynamic_pointer_cast<engine::Widget>(win->view), "Text_my_cengshu"), "33");
    win->SetSelectTab(2);
    EXPECT_EQ(capture->bytesOf(183, 125), (std::vector<int>{1, 2}));
}

TEST_F(Ring, TheRewardWindowShowsEachListsRows) {
    UIManager::instance().showWindow(LTSRewardDisplayWin::kWindowName);
    auto win = LTSRewardDisplayWin::find();
    ASSERT_NE(win, nullptr);
    auto rows = win->list()->getItems();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(text(rows[0], "text_rank"), "第\n1\n名");
    // The fifth row covers several places, so it shows a range where the first row shows one
    // number.
    EXPECT_EQ(text(rows[4], "text_rank"), "第\n5~8\n名");
    auto slots = engine::seekWidgetByName<engine::ListView>(rows[0].get(), "listview");
    ASSERT_NE(slots, nullptr);
    // The slots of a row hold its awards and its extras together: 3 + 2 = 5.
    EXPECT_EQ(slots->getItems().size(), 5u) << "three awards and two extras";
    win->SetSelectTab(2);
    EXPECT_EQ(win->selectedTab(), 2);
}

}  // namespace
