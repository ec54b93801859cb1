// The chaos treasure: the view request at entry and its label, the HUD
// button and the free draw's red dot, the board, the draws through the
// roulette (also when the window closes first), the result window by the
// last paid button, the two histories, the exchange tiers and the tear
// labels.
#include <gtest/gtest.h>

#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/hundunmibao/control/HunDunMiBaoCtrl.h"
#include "tests/draws/DrawsTest.h"
#include "tests/support/FirstRowPage.h"

namespace drawstest {
namespace {

class Chaos : public DrawsTest {
protected:
    void SetUp() override {
        DrawsTest::SetUp();
        // Replaces chance by a counter, so that the roulette's choices are repeatable. The counter
        // is wrapped into the range before use: for 1 to 3 it gives 1, 2, 3 and then 1 again. The
        // range has to be ordered, because a high of low - 1 would make the modulo divide by zero.
        DrawRoulette::setRandomSource([this](int low, int high) {
            seq_ = seq_ % (high - low + 1);
            return low + seq_++;
        });
    }
    static HunDunMiModel& model() { return HunDunMiModel::instance(); }
    static HunDunMiBaoCtrl& ctrl() { return HunDunMiBaoCtrl::instance(); }
    // The view (161, 23): label, seconds to the free draw, paid draws left, 14 prizes, tears.
    void view(int free, int paidLeft = 50, int label = 1, int tears = 7) {
        Body b;
        b.u8(static_cast<std::uint8_t>(label)).i32(free).u16(static_cast<std::uint16_t>(paidLeft)).u8(14);
        for (int i = 1; i <= 14; ++i) {
            // Slot 8 is the one prize without an item id: 50 of type 15, which the history rows
            // name as a currency. Slot 14 holds item 104 and the other slots 38001, each with its
            // slot number as the count.
            if (i == 8) {
                award(b, 0, 50, 15);
            } else {
                award(b, i == 14 ? 104 : 38001, i);
            }
        }
        deliver(161, 23, b.i32(tears).bytes());
    }
    // The message names slots of the board, not items, so a view has to come first to give the
    // slots their prizes. Behind the slots follow the tears and the seconds to the next free draw.
    void drawn(const std::vector<int>& positions, int tears = 9, int freeTime = 300) {
        Body b;
        b.u8(static_cast<std::uint8_t>(positions.size()));
        for (int p : positions) b.u16(static_cast<std::uint16_t>(p));
        deliver(161, 24, b.i32(tears).i32(freeTime).bytes());
    }
    void allHistory(const std::vector<std::string>& names) {
        Body b;
        b.u8(static_cast<std::uint8_t>(names.size()));
        for (const auto& n : names) b.i32(38001).i32(1).str(n).i32(0);
        deliver(161, 31, b.bytes());
    }
    // The order of the entries matters: an exchange request names an entry by its place in this
    // list, counted from 1. Item 426 is the fourth, which is why the exchange test expects a 4.
    // The leading 500 is the number of tears owned.
    void shop() {
        Body b;
        b.i32(500).u16(6);
        for (auto [id, need] : {std::pair{322, 60}, {102, 20}, {325, 80}, {426, 120}, {427, 150}, {104, 300}}) {
            b.i16(static_cast<std::int16_t>(id)).i16(1).i8(0).i16(static_cast<std::int16_t>(need));
        }
        deliver(161, 25, b.bytes());
    }
    std::shared_ptr<HunDunMiBaoWin> openChaos() {
        running(HunDunMiModel::kActivityId);
        UIManager::instance().showWindow(winnames::HunDunMiBaoWin);
        return windowOf<HunDunMiBaoWin>(winnames::HunDunMiBaoWin);
    }
    static std::vector<std::string> rows(const engine::ListView& list) {
        std::vector<std::string> out;
        for (const auto& r : list.getItems()) {
            if (auto t = r->getChildByName<engine::Text>("text_content")) out.push_back(t->getString());
        }
        return out;
    }
    int seq_ = 0;
};

TEST_F(Chaos, TheViewRequestCarriesTheLabelOfTheVariantInUse) {
    ctrl().init();
    EXPECT_EQ(sentNow(161, 1).back(), (SentFrame{161, 23, Body().u8(1).bytes()})) << "label 1 without the activity";
    running(HunDunMiModel::kActivityId, 2);
    forget();
    ctrl().init();
    EXPECT_EQ(sentNow(161, 1).back(), (SentFrame{161, 23, Body().u8(2).bytes()})) << "variant 2's label";
    EXPECT_EQ(HunDunMiModel::getConsumeValue(), (std::pair{80, 720}));
}

TEST_F(Chaos, TheFreeDrawsCounterOwnsTheRedDot) {
    hudUp();
    RoleInfoModel::instance().init();
    running(HunDunMiModel::kActivityId);
    heroLevel(150);
    auto btn = MainPanel::find()->getBtnHunBao();
    ASSERT_NE(btn, nullptr);
    // The grown hero's first row shows a page at a time.
    ASSERT_NO_FATAL_FAILURE(testsupport::turnFirstRowTo(*MainPanel::find(), *btn));
    EXPECT_TRUE(btn->isVisible()) << "shown by the level hook";
    view(0);
    EXPECT_TRUE(btn->getNoticeVisibleState()) << "a due free draw lights the dot at once";
    // No window is open up to here, so the dot depends on the model's own countdown. The checks at
    // 2.1 s and 3.1 s stand on either side of the third one-second tick, which lights the dot and
    // ends the countdown.
    view(3);
    EXPECT_FALSE(btn->getNoticeVisibleState());
    run(2.1f);
    EXPECT_FALSE(btn->getNoticeVisibleState());
    run(1.0f);
    EXPECT_TRUE(btn->getNoticeVisibleState()) << "on again after three ticks";
    EXPECT_FALSE(model().downCounting());
    // The button opens the window.
    forget();
    testsupport::tap(*btn);
    EXPECT_NE(windowOf<HunDunMiBaoWin>(winnames::HunDunMiBaoWin), nullptr);
    const auto sent = sentNow(161, 2);
    EXPECT_EQ(sent[0], (SentFrame{161, 23, Body().u8(1).bytes()}));
    EXPECT_EQ(sent[1], (SentFrame{161, 25, {}}));
}

TEST_F(Chaos, TheBoardLeavesTheMiddleOfTheSecondRowEmpty) {
    // Cells are 100 wide and 120 high, five to a row, and slots from 7 on skip three cells. Slot 7
    // therefore sits in cell 10, the fifth of row two, at x = 4 x 100 and y = -120; slot 12 sits
    // in cell 15, one row lower at y = -240.
    EXPECT_EQ(HunDunMiBaoWin::ringOffset(1), (engine::Vec2{0, 0}));
    EXPECT_EQ(HunDunMiBaoWin::ringOffset(6), (engine::Vec2{0, -120})) << "slot 6 opens the second row";
    EXPECT_EQ(HunDunMiBaoWin::ringOffset(7), (engine::Vec2{400, -120})) << "cells 7 to 9 stay empty";
    EXPECT_EQ(HunDunMiBaoWin::ringOffset(12), (engine::Vec2{400, -240}));
    auto win = openChaos();
    ASSERT_NE(win, nullptr);
    view(10);
    EXPECT_EQ(win->legendMarks(14), 0) << "a plain item has no legend marks";
    EXPECT_FALSE(win->seekWidgetByName<engine::Button>("btn_get_free")->isTouchEnabled());
    EXPECT_TRUE(win->seekWidgetByName("layout_free_time")->isVisible());
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("text_free_remain_time")->getString(), "00:00:10");
    run(1.05f);
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("text_free_remain_time")->getString(), "00:00:09");
    // Free and paid draws are judged apart: with 0 seconds to wait and 5 paid draws left, the free
    // and the single button work, while ten would need more draws than remain.
    view(0, 5);
    EXPECT_TRUE(win->seekWidgetByName<engine::Button>("btn_get_free")->isTouchEnabled());
    EXPECT_TRUE(win->seekWidgetByName<engine::Button>("btn_get_1")->isTouchEnabled());
    EXPECT_FALSE(win->seekWidgetByName<engine::Button>("btn_get_10")->isTouchEnabled()) << "fewer than ten paid draws left";
}

TEST_F(Chaos, ADrawRunsOverTheBoardAndIsSentAlsoWhenTheWindowCloses) {
    auto win = openChaos();
    ASSERT_NE(win, nullptr);
    view(0);
    forget();
    testsupport::tap(*win->seekWidgetByName("btn_get_free"));
    EXPECT_TRUE(win->drawing());
    EXPECT_FALSE(win->seekWidgetByName<engine::Button>("btn_get_1")->isTouchEnabled());
    run(2.0f);
    EXPECT_TRUE(sentSettled(161).empty());
    // The draw is sent once, by whichever comes first: the end of the animation or the closing of
    // the window. Here the window goes at 2 s; the 2 s after it pass the 3 s mark and show that
    // the abandoned animation sends nothing more.
    UIManager::instance().hide_window(winnames::HunDunMiBaoWin);
    EXPECT_EQ(sentNow(161, 1), (std::vector<SentFrame>{{161, 24, Body().u8(1).u8(1).bytes()}}))
        << "closing within 3 s still sends the draw";
    run(2.0f);
    EXPECT_EQ(sentSettled(161).size(), 1u) << "once";

    win = openChaos();
    ASSERT_NE(win, nullptr);
    view(0);
    forget();
    win->PlayLotteryAnim(1, 1);
    run(2.9f);
    EXPECT_TRUE(sentSettled(161).empty()) << "a little over 3 s";
    run(0.5f);
    EXPECT_EQ(sentNow(161, 1), (std::vector<SentFrame>{{161, 24, Body().u8(1).u8(1).bytes()}}));
    EXPECT_FALSE(win->drawing());
    EXPECT_EQ(win->pendingKind(), std::nullopt);
}

TEST_F(Chaos, AFreeDrawAfterATenDrawOffersTheTenAgain) {
    auto hero = registry().create_player_avatar(4242);
    hero->purse().setNoBindYuanBao(100000);
    auto win = openChaos();
    ASSERT_NE(win, nullptr);
    view(0);
    win->OnClickBtnGetTen();
    run(3.5f);
    drawn({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    auto shown = result();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->buyItem, (AwardRecord{0, 38120, 10, 1}));
    EXPECT_EQ(shown->moneyValue, 540);
    EXPECT_EQ(shown->rewards.size(), 10u);
    EXPECT_EQ(win->selectedSlot(), 1) << "the frame on the result's first position";
    ActRewardDisplayWin::hideIfOpen();
    win->PlayLotteryAnim(1, 1);
    run(3.5f);
    // Slot 8 lies on the board, 0 and 15 do not. The type 15 checked below belongs to slot 8's
    // prize in view() and has nothing to do with position 15. The result holds one reward but
    // still offers ten for 540, since a free draw does not replace the remembered paid button.
    drawn({8, 0, 15});
    shown = result();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->againCaption, "再买10个") << "the last paid button";
    EXPECT_EQ(shown->buyItem.count, 10);
    EXPECT_EQ(shown->moneyValue, 540);
    ASSERT_EQ(shown->rewards.size(), 1u) << "positions outside 1 to 14 are skipped";
    EXPECT_EQ(shown->rewards[0].type, 15);
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("text_hdzl_num")->getString(), "9");
}

TEST_F(Chaos, TooLittleGoldOffersRechargeAndDrawsNothing) {
    auto hero = registry().create_player_avatar(4242);
    hero->purse().setNoBindYuanBao(10);
    auto win = openChaos();
    ASSERT_NE(win, nullptr);
    view(0);
    win->OnClickBtnGetOne();
    EXPECT_FALSE(win->drawing());
    auto box = popup();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->content(), "您的元宝不足，是否前往充值？");
}

TEST_F(Chaos, TheHistoriesFollowTheirLists) {
    auto first = registry().create_player_avatar(4242);
    first->setName("勇者");
    first->setID(4242);
    auto win = openChaos();
    ASSERT_NE(win, nullptr);
    view(0);
    allHistory({"甲", "乙", "丙"});
    auto all = win->seekWidgetByName<engine::ListView>("list_all_history");
    EXPECT_EQ(rows(*all), (std::vector<std::string>{"恭喜甲获得洗炼石", "恭喜乙获得洗炼石", "恭喜丙获得洗炼石"}));
    allHistory({"丁"});
    EXPECT_EQ(rows(*all), (std::vector<std::string>{"恭喜丁获得洗炼石"})) << "a shorter list leaves no old tail";
    EXPECT_EQ(model().GetAllServerLotteryHistory().size(), 1u);

    // Even rounds draw slot 1, an item, and odd rounds slot 8, the currency. Once the list is past
    // 20 entries, each result first drops the oldest one and then adds its own: single draws stay
    // at 21 - 1 + 1 = 21, and the ten draws below give 21 - 1 + 10 = 30.
    for (int i = 0; i < 25; ++i) drawn({i % 2 ? 8 : 1});
    EXPECT_EQ(model().GetMyLotteryHistory().size(), 21u) << "single draws hold it at 21";
    drawn({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(model().GetMyLotteryHistory().size(), 30u) << "the oldest goes once per result, then ten come";
    EXPECT_EQ(model().GetMyLotteryHistory().back().id, 38001);
    auto mine = win->seekWidgetByName<engine::ListView>("list_my_reward");
    run(1.1f);
    const auto shownRows = rows(*mine);
    ASSERT_EQ(shownRows.size(), 30u);
    // Index 18 is round 23 of the loop above: after the drops, rounds 5 to 24 are left at indexes
    // 0 to 19, followed by the ten new entries. Round 23 is odd, so it drew slot 8.
    EXPECT_EQ(shownRows[18], "恭喜勇者获得元宝") << "a currency names its currency";
    EXPECT_EQ(shownRows.back(), "恭喜勇者获得洗炼石");

    // Leaving the scene keeps the history for the role's return.
    model().fini();
    EXPECT_EQ(model().GetMyLotteryHistory().size(), 30u);
    // Another role sees none of it, and its first draw starts its own.
    auto next = registry().create_player_avatar(4343);
    next->setName("新人");
    next->setID(4343);
    EXPECT_TRUE(model().GetMyLotteryHistory().empty());
    drawn({2});
    ASSERT_EQ(model().GetMyLotteryHistory().size(), 1u);
    EXPECT_EQ(model().GetMyLotteryHistory().front().player_name, "新人");
}

TEST_F(Chaos, TheExchangeTabsFollowTheHerosLevel) {
    struct Case {
        int level;
        std::string tab1, tab2;
    };
    for (const Case& c : {Case{100, "四阶", "五阶"}, Case{130, "六阶", "七阶"}, Case{310, "十五阶", "十六阶"},
                          Case{400, "十五阶", "十六阶"}}) {
        SCOPED_TRACE(c.level);
        heroLevel(c.level);
        auto win = openChaos();
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(win->seekWidgetByName<engine::Button>("btn_sijie")->getTitleText(), c.tab1);
        EXPECT_EQ(win->seekWidgetByName<engine::Button>("btn_wujie")->getTitleText(), c.tab2);
        UIManager::instance().hide_window(winnames::HunDunMiBaoWin);
    }
    // Level 135 lies between the tiers 130 and 150. The first tab takes the tier already reached
    // and the second the next one, so 426 and 427 are listed and the other four entries of shop()
    // appear in neither tab.
    heroLevel(135);
    auto win = openChaos();
    ASSERT_NE(win, nullptr);
    shop();
    // Tiers of the table: 322 and 102 at 90, 325 at 110, 426 at 130, 427 at 150, 104 at 170.
    auto ids = [&](int tab) {
        std::vector<int> out;
        for (const auto& e : model().GetExchangeDataList(tab)) out.push_back(e.id);
        return out;
    };
    EXPECT_EQ(ids(1), (std::vector<int>{426}));
    EXPECT_EQ(ids(2), (std::vector<int>{427}));
    auto list = win->seekWidgetByName<engine::ListView>("list_exchange");
    ASSERT_EQ(list->getItems().size(), 1u);
    // A list row has room for two entries, Panel_1 and Panel_2, so a single entry must leave the
    // second panel hidden.
    EXPECT_FALSE(list->getItems()[0]->getChildByName("Panel_2")->isVisible()) << "an odd entry stands alone";
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("text_hdzl")->getString(), "500");
    forget();
    testsupport::tap(*win->seekWidgetByName("btn_goto_exchange"));
    EXPECT_TRUE(win->seekWidgetByName("panel_exchange")->isVisible());
    EXPECT_FALSE(win->seekWidgetByName("panel_mibao")->isVisible());
    auto btn = std::dynamic_pointer_cast<engine::Widget>(
        list->getItems()[0]->getChildByName("Panel_1")->getChildByName("btn_exchange"));
    ASSERT_NE(btn, nullptr);
    testsupport::tap(*btn);
    // The 4 is the place of item 426 in the whole list sent by shop(), not its place in the tab,
    // which would be 1. A new request for the exchange list follows the exchange.
    EXPECT_EQ(sentNow(161, 2), (std::vector<SentFrame>{{161, 26, Body().u16(4).bytes()}, {161, 25, {}}}));
}

}  // namespace
}  // namespace drawstest

namespace drawstest {
namespace {

TEST_F(Chaos, TheDaysEndHidesTheWindowAndTheButton) {
    hudUp();
    heroLevel(150);
    // Two seconds before the server's midnight, on the advancing clock.
    GameModel::instance().setServerTime(serverTimeOf(2027, 3, 5, 23) + 59 * 60 + 58);
    // The activity has two and a half days left, so what ends in this test is the day, not the
    // activity.
    running(HunDunMiModel::kActivityId, 1, -3600, 2.5 * 86400);
    ctrl().ShowActivity();
    auto btn = MainPanel::find()->getBtnHunBao();
    ASSERT_NE(btn, nullptr);
    EXPECT_TRUE(btn->isVisible());
    UIManager::instance().showWindow(winnames::HunDunMiBaoWin);
    auto win = windowOf<HunDunMiBaoWin>(winnames::HunDunMiBaoWin);
    ASSERT_NE(win, nullptr);
    auto label = win->seekWidgetByName<engine::Text>("text_remain_time");
    // The label joins the activity's full days left with the time to midnight: at 23:59:58 with
    // 2.5 days to go it reads 2 days and 2 seconds, not 2 days and 12 hours.
    EXPECT_EQ(label->getString(), "2天 00:00:02");
    run(1.05f);
    EXPECT_EQ(label->getString(), "2天 00:00:01");
    // Gives up the test's own references before midnight, so that they do not keep the window and
    // its label alive after the closing. btn is kept because its visibility is still asked below.
    win.reset();
    label.reset();
    run(1.0f);
    EXPECT_EQ(UIManager::instance().find_window(winnames::HunDunMiBaoWin), nullptr) << "midnight closes the window";
    EXPECT_FALSE(btn->isVisible()) << "and hides the button";
}

}  // namespace
}  // namespace drawstest
