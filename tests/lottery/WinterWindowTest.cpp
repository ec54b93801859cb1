// The winter contest's window: rank and distance texts, the bar (full at
// the last stage, empty below the first), the pool and stage slots, the free
// button and its countdown, the roulette past 3 s and its frame, the skip
// choice, the result's again rule, the rank rows and reward bands.
#include <gtest/gtest.h>

#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/qiuwangzhengba/view/QiuwangzhengbaWin.h"
#include "tests/lottery/LotteryTest.h"
#include "tests/support/ScreenBox.h"

namespace lotterytest {
namespace {

// Opens QiuwangzhengbaWin, sends it standings, draws and rank lists as server frames, and reads
// its widgets and the requests it makes. The server time is set before a window opens, because the
// free button and its countdown depend on the free time in the frame measured against that clock.
// A press runs the roulette, which ends in a (151, 250) request; the reply opens the result
// window, whose again() starts another draw. With the skip choice on, the request goes out without
// the roulette.
class WinterWindow : public LotteryTest {
protected:
    void SetUp() override {
        LotteryTest::SetUp();
        GameModel::instance().setServerTime(drawstest::serverTimeOf(2027, 1, 10));
        DrawRoulette::setRandomSource([this](int low, int high) {
            // The sequence wraps at the size of the range asked for, so the values repeat from run
            // to run and stay between low and high.
            seq_ = seq_ % (high - low + 1);
            return low + seq_++;
        });
    }
    std::shared_ptr<QiuwangzhengbaWin> openWinter() {
        running(QiuwangzhengbaModel::activityId);
        UIManager::instance().showWindow(winnames::QiuwangzhengbaWin);
        return windowOf<QiuwangzhengbaWin>(winnames::QiuwangzhengbaWin);
    }
    // freeIn is in seconds from the server's present time; 0 makes the free draw available at
    // once.
    void standing(unsigned rank, unsigned score, int freeIn) {
        const auto t = static_cast<std::uint32_t>(now() + freeIn);
        deliver(151, 248, Body().u32(rank).u32(score).u32(t).bytes());
    }
    static std::string text(const GUIWindow& w, const char* name) {
        return w.seekWidgetByName<engine::Text>(name)->getString();
    }
    int seq_ = 0;
};

TEST_F(WinterWindow, TheBarAndTheDistance) {
    struct Case {
        int score;
        QiuwangzhengbaModel::PoolResult pool;
        float percent;
        const char* need;
    };
    // The first row is half way, 250 of 500, with 500 - 250 = 250 still to go. The third lies
    // below the first stage: the bar is empty and the distance runs to that stage, 100 - 10 = 90.
    // In the fourth the current and next values are both 100, a span of zero, which has to give 0
    // percent and not a division by zero.
    const Case cases[] = {
        {250, {true, 0, 0, 500, 2000, {}, {}}, 50, "距离下次奖励:250米"},
        {2500, {true, 0, 2000, -1, 2000, {}, {}}, 100, "距离下次奖励:距离已"},
        {10, {false, 100, 0, 0, 2000, {}, {}}, 0, "距离下次奖励:90米"},
        {100, {true, 0, 100, 100, 100, {}, {}}, 0, "距离下次奖励:0米"},
    };
    for (const auto& c : cases) {
        const auto bar = QiuwangzhengbaWin::barFor(c.score, c.pool);
        EXPECT_EQ(bar.percent, c.percent) << c.score;
        EXPECT_EQ(bar.needText, c.need) << c.score;
    }
    // Ranks 1 to 10 are shown as numbers; 11 is past the list and 0 means no rank, and both give
    // the same text.
    EXPECT_EQ(QiuwangzhengbaWin::rankText(11), "我的排名:未上榜");
    EXPECT_EQ(QiuwangzhengbaWin::rankText(0), "我的排名:未上榜");
    EXPECT_EQ(QiuwangzhengbaWin::rankText(10), "我的排名:10");
    // A band whose two ends are equal names one rank instead of a range.
    EXPECT_EQ(QiuwangzhengbaWin::bandText(1, 1), "第1名奖励");
    EXPECT_EQ(QiuwangzhengbaWin::bandText(4, 10), "第4-10名奖励");
}

TEST_F(WinterWindow, StandingDrawsTheWindow) {
    auto win = openWinter();
    ASSERT_NE(win, nullptr);
    // 2200 is past the last stage at 2000, so the bar is full and there is no next reward to show.
    standing(11, 2200, 0);
    EXPECT_EQ(text(*win, "myRankText"), "我的排名:未上榜");
    EXPECT_EQ(text(*win, "currentPointText"), "当前滑雪距离:2200");
    EXPECT_EQ(text(*win, "needPointText"), "距离下次奖励:距离已");
    EXPECT_FLOAT_EQ(win->seekWidgetByName<engine::LoadingBar>("currentBar")->getPercent(), 100);
    EXPECT_FLOAT_EQ(win->seekWidgetByName("currentBarPoint")->getPosition().x, 622);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(win->stageSlot(i)->view->isVisible()) << "the last stage hides the stage slots";
    EXPECT_FALSE(win->poolSlot(11)->isEmpty());
    EXPECT_TRUE(win->seekWidgetByName("btn_free")->isTouchEnabled());
    EXPECT_FALSE(win->seekWidgetByName("layout_free_time")->isVisible());

    // Going back to a lower stage checks that the window shows the stage slots again after hiding
    // them, and the free time 3 s ahead starts the countdown.
    standing(2, 250, 3);
    EXPECT_EQ(text(*win, "myRankText"), "我的排名:2");
    EXPECT_EQ(text(*win, "needPointText"), "距离下次奖励:250米");
    EXPECT_TRUE(win->stageSlot(1)->view->isVisible());
    EXPECT_FALSE(win->seekWidgetByName("btn_free")->isTouchEnabled());
    EXPECT_EQ(text(*win, "text_free_remain_time"), "00:00:03");
    run(3.05f);
    EXPECT_TRUE(win->seekWidgetByName("btn_free")->isTouchEnabled()) << "the countdown frees the button";
}

// The three stage slots stand on the window's snowy half, clear of the pool's
// slots and of the rank column beside it.
TEST_F(WinterWindow, TheStageSlotsStayOnTheirHalf) {
    auto win = openWinter();
    ASSERT_NE(win, nullptr);
    // The score of 250 is below the last stage; at the last stage the slots would be hidden and
    // there would be nothing to measure.
    standing(2, 250, 0);
    const auto half = testsupport::screenBox(*win->seekWidgetByName("bg"));
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(win->stageSlot(i)->view->isVisible()) << i;
        // Boxes are taken in screen space, so slots can be compared whatever their parents are.
        const auto box = testsupport::screenBox(*win->stageSlot(i)->view);
        EXPECT_TRUE(testsupport::inside(box, half)) << "stage slot " << i << " runs out at x " << box.getMaxX()
                                                    << " past " << half.getMaxX();
        for (int k = 1; k <= 11; ++k) {
            EXPECT_FALSE(testsupport::covers(box, testsupport::screenBox(*win->poolSlot(k)->view)))
                << "stage slot " << i << " and pool slot " << k;
        }
    }
}

TEST_F(WinterWindow, TheRouletteSendsPastThreeSecondsAndTheResultOffersATenDraw) {
    auto hero = registry().create_player_avatar(4242);
    hero->purse().setNoBindYuanBao(100000);
    auto win = openWinter();
    ASSERT_NE(win, nullptr);
    standing(1, 0, 0);
    forget();
    testsupport::tap(*win->seekWidgetByName("btn_free"));
    EXPECT_TRUE(win->animating());
    EXPECT_FALSE(win->seekWidgetByName("btn_ten")->isTouchEnabled());
    // The request is bracketed: nothing has gone out at 2.9 s, and it is there by 3.2 s.
    run(2.9f);
    EXPECT_TRUE(sentSettled(151).empty());
    run(0.3f);
    // The body numbers the kind of draw from 1: 1 is the free draw, 2 the ten draw and 3 the fifty
    // draw, one more than the button's index.
    EXPECT_EQ(sentNow(151, 1).back(), (SentFrame{151, 250, Body().i8(1).bytes()}));
    EXPECT_TRUE(win->seekWidgetByName("btn_ten")->isTouchEnabled()) << "back before the result";
    EXPECT_NE(win->selected(), std::nullopt);

    Body draw;
    draw.u8(1);
    award(draw, 38001, 2);
    deliver(151, 250, draw.u32(static_cast<std::uint32_t>(now() + 60)).u32(300).u32(4).bytes());
    auto shown = result();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->buyItem.count, 1) << "the free pack";
    EXPECT_EQ(shown->moneyValue, 280) << "the ten-draw price after a free draw";
    EXPECT_EQ(shown->againCaption, "再买10个");
    forget();
    shown->again();
    EXPECT_TRUE(win->animating()) << "again buys a ten draw";
    EXPECT_EQ(win->curBtnIndex(), 1);
    // Closing in mid-roulette cancels the draw, unlike the machine's window, which sends its hunt
    // when it closes.
    UIManager::instance().hide_window(winnames::QiuwangzhengbaWin);
    // Longer than the roulette's run of just over 3 s, so a timer still alive would have sent by
    // now.
    run(4.0f);
    EXPECT_TRUE(sentSettled(151).empty()) << "a draw dropped with its window";
}

TEST_F(WinterWindow, WithSkipOnTheButtonsNeverDim) {
    auto hero = registry().create_player_avatar(4242);
    hero->purse().setNoBindYuanBao(100000);
    winter().setSkipAnimation(true);
    auto win = openWinter();
    ASSERT_NE(win, nullptr);
    forget();
    // With no roulette to wait for, the second press goes through right after the first, and both
    // requests leave in the order pressed.
    win->OnClickBtnGetTen();
    win->OnClickBtnGetFifty();
    EXPECT_TRUE(win->seekWidgetByName("btn_ten")->isTouchEnabled());
    EXPECT_TRUE(win->seekWidgetByName("btn_fifty")->isTouchEnabled());
    const auto sent = sentNow(151, 2);
    EXPECT_EQ(sent[0], (SentFrame{151, 250, Body().i8(2).bytes()}));
    EXPECT_EQ(sent[1], (SentFrame{151, 250, Body().i8(3).bytes()}));
    // 10 is below the ten-draw price of 280, so the purse check still holds back the request when
    // the animation is skipped.
    hero->purse().setNoBindYuanBao(10);
    forget();
    win->OnClickBtnGetTen();
    EXPECT_TRUE(popup()) << "too little gold: the recharge offer";
    EXPECT_TRUE(sentSettled(151).empty());
}

TEST_F(WinterWindow, RankRowsAndBands) {
    deliver(151, 251, ranks(5).bytes());
    auto win = openWinter();
    ASSERT_NE(win, nullptr);
    const auto& rows = win->seekWidgetByName<engine::ListView>("firstRankList")->getItems();
    ASSERT_EQ(rows.size(), 5u) << "a list that came before the window is drawn on opening";
    // The first row shows its rank as a picture and hides the number; the fourth shows the number
    // instead.
    EXPECT_TRUE(rows[0]->getChildByName<engine::Widget>("rankImg")->isVisible());
    EXPECT_FALSE(rows[0]->getChildByName<engine::Widget>("rankIndexText")->isVisible());
    EXPECT_EQ(rows[3]->getChildByName<engine::Text>("rankIndexText")->getString(), "4");
    EXPECT_EQ(rows[3]->getChildByName<engine::Text>("nameText")->getString(), "n4");
    const auto& bands = win->seekWidgetByName<engine::ListView>("rewardList")->getItems();
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[1]->getChildByName<engine::Text>("indexText")->getString(), "第2-3名奖励");
    // This list arrives while the window is open, so it has to be redrawn by the frame itself.
    deliver(151, 249, ranks(12).bytes());
    EXPECT_EQ(win->seekWidgetByName<engine::ListView>("allRankList")->getItems().size(), 12u);
}

}  // namespace
}  // namespace lotterytest
