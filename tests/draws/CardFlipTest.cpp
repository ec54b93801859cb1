// The card flip: the HUD button and its red dot, the deal and opened-card
// messages, the flip with its gold confirmation, the wash's timeline, the
// tip texts, the dates, the awards overview's won marks and the data
// request when the window goes.
#include <gtest/gtest.h>

#include "common/ui/WindowNames.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "tests/draws/DrawsTest.h"
#include "tests/support/ScreenBox.h"

namespace drawstest {
namespace {

// A card list: int8 count, then per card bind, count, id, type (and the won mark).
Body cards(Body b, const std::vector<int>& ids, bool withState, const std::vector<int>& won = {}) {
    // The body comes in by value with its head fields already written, so the list lands right
    // after them. The count is taken from ids and matches what is carried; a test of a broken
    // count has to write its body by hand.
    b.i8(static_cast<std::int8_t>(ids.size()));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        award(b, ids[i], 1);
        // Deals carry a won mark behind each card, opened-card lists do not. A won list shorter
        // than ids is filled up with 0, so a deal without marks says that nothing is won.
        if (withState) b.u8(i < won.size() ? static_cast<std::uint8_t>(won[i]) : 0);
    }
    return b;
}

const std::vector<int> kEight = {38001, 38051, 38052, 38053, 38054, 38055, 60000, 326};

class CardFlip : public DrawsTest {
protected:
    std::shared_ptr<LimitFanFanWin> openFlip() {
        running(LimitFanFanModel::kActivityId);
        UIManager::instance().showWindow(winnames::LimitFanFanWin);
        return windowOf<LimitFanFanWin>(winnames::LimitFanFanWin);
    }
    // The flag picks what happens: 0 lays the cards out in the window, 1 goes to the awards
    // overview and 2 starts the wash.
    void deal(int flag, const std::vector<int>& ids, const std::vector<int>& won = {}) {
        deliver(151, 75, cards(Body().i8(static_cast<std::int8_t>(flag)), ids, true, won).bytes());
    }
    // The ids stand in card order, and id 0 means a card that is still closed. free is the number
    // of free flips left.
    void opened(int free, const std::vector<int>& ids) {
        deliver(151, 77, cards(Body().u8(static_cast<std::uint8_t>(free)), ids, false).bytes());
    }
    // Compares exact positions, so a card counts as gathered from the moment it leaves home until
    // it is fully back. The wash test relies on the spread ending exactly at home.
    static bool gathered(const LimitFanFanWin& w, int i) {
        const auto& c = w.card(i);
        return c.panel->getPosition() != c.home;
    }
};

TEST_F(CardFlip, TheButtonFollowsTheRecordAndTheFeatureAndItsDotTheFreeFlips) {
    hudUp();
    RoleInfoModel::instance().init();
    heroLevel(140);
    running(LimitFanFanModel::kActivityId);
    heroLevel(141);
    EXPECT_FALSE(LimitFanFanModel::instance().hasButton()) << "the feature opens at 149";
    yunyingtimemodel::instance().setRunning(LimitFanFanModel::kActivityId, false);
    heroLevel(160);
    EXPECT_FALSE(LimitFanFanModel::instance().hasButton()) << "no record 41";
    running(LimitFanFanModel::kActivityId);
    EXPECT_TRUE(LimitFanFanModel::instance().hasButton()) << "the activity's start runs the check";
    heroLevel(150);
    heroLevel(151);
    ASSERT_TRUE(LimitFanFanModel::instance().hasButton());
    EXPECT_EQ(MainPanel::find()->thirdRowMenus().size(), 1u) << "one button";
    const auto& btn = LimitFanFanModel::instance().button().widget();
    EXPECT_FALSE(btn->getNoticeVisibleState());
    opened(3, {0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(btn->getNoticeVisibleState());
    // An empty card list is a valid message: its free count still applies and puts the dot out.
    opened(0, {});
    EXPECT_FALSE(btn->getNoticeVisibleState());
    EXPECT_EQ(LimitFanFanModel::instance().getFreeCount(), 0);
    // The HUD opens the card flip.
    testsupport::tap(*btn);
    EXPECT_NE(windowOf<LimitFanFanWin>(winnames::LimitFanFanWin), nullptr);
}

TEST_F(CardFlip, ADealShowsItsCardsAndOpenedCardsTurnTheRestDown) {
    auto win = openFlip();
    ASSERT_NE(win, nullptr);
    const auto asked = sentNow(151, 1);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), (SentFrame{151, 75, {}})) << "the window asks for its data";
    deal(0, kEight);
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(win->card(i).faceUp()) << i;
    EXPECT_EQ(win->card(1).name->getString(), "洗炼石");
    opened(2, {38001, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(win->card(1).faceUp());
    for (int i = 2; i <= 8; ++i) EXPECT_FALSE(win->card(i).faceUp()) << i;
    EXPECT_EQ(win->freeTime(), 2);
    // A list of nine: the ninth is read and dropped.
    deal(0, {38001, 38001, 38001, 38001, 38001, 38001, 38001, 38001, 38051});
    EXPECT_EQ(errorBanners(151), 0u);
    EXPECT_EQ(win->card(8).name->getString(), "洗炼石");
    // A list that claims more cards than it carries fails as a whole.
    deliver(151, 77, Body().u8(1).i8(8).bytes());
    EXPECT_EQ(errorBanners(151), 1u);
    // The broken message starts with a free count of 1, so the 2 from before proves that nothing
    // is applied until the whole list has been read.
    EXPECT_EQ(win->freeTime(), 2) << "the broken message changed nothing";
}

// The two rows of cards stand in the card area under the tip strip: no
// card's top runs into the strip that tells the free flips.
TEST_F(CardFlip, TheCardsStandUnderTheTipStrip) {
    auto win = openFlip();
    ASSERT_NE(win, nullptr);
    deal(0, kEight);
    auto tip = win->seekWidgetByName<engine::Widget>("panel_tip");
    ASSERT_NE(tip, nullptr);
    const auto strip = testsupport::screenBox(*tip);
    for (int i = 1; i <= 8; ++i) {
        const auto card = testsupport::screenBox(*win->card(i).panel);
        // The y axis grows upwards: a card's upper edge is its maxY and the strip's lower edge its
        // minY. Half a unit of overlap is tolerated.
        EXPECT_LE(card.getMaxY(), strip.getMinY() + 0.5f) << "card " << i << " reaches into the tip strip";
    }
}

TEST_F(CardFlip, FreeFlipsGoAtOnceAndPaidOnesAskUntilTheBoxIsTicked) {
    auto win = openFlip();
    ASSERT_NE(win, nullptr);
    deal(0, kEight);
    opened(2, {0, 0, 0, 0, 0, 0, 0, 0});
    forget();
    testsupport::tap(*win->card(3).back);
    auto sent = sentNow(151, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (SentFrame{151, 76, Body().i8(3).bytes()}));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(win->selectedCard(), 3);

    opened(0, {0, 0, 38052, 0, 0, 0, 0, 0});
    // The answer for card 3 starts its turn, during which the cards take no touch. Without this
    // wait the tap on card 4 would find it locked.
    run(0.6f);
    forget();
    testsupport::tap(*win->card(4).back);
    auto box = popup();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->content(), "是否花费20元宝翻一次牌");
    EXPECT_EQ(box->captions(), (std::vector<std::string>{"确定", "取消"}));
    EXPECT_TRUE(box->hasTickBox());
    box->clickCancel();
    EXPECT_TRUE(sentSettled(151).empty()) << "cancel sends nothing";
    testsupport::tap(*win->card(4).back);
    box = popup();
    ASSERT_NE(box, nullptr);
    // The tick is set before OK, since OK ends the question. From then on a paid flip goes out
    // without a box, as card 5 shows.
    box->clickTickBox();
    box->clickOk();
    sent = sentNow(151, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (SentFrame{151, 76, Body().i8(4).bytes()}));
    forget();
    testsupport::tap(*win->card(5).back);
    EXPECT_EQ(popup(), nullptr) << "the ticked box asks no more";
    EXPECT_EQ(sentNow(151, 1).size(), 1u);
}

TEST_F(CardFlip, TheSelectedCardTurnsWithEveryCardLocked) {
    auto win = openFlip();
    ASSERT_NE(win, nullptr);
    deal(0, kEight);
    opened(2, {0, 0, 0, 0, 0, 0, 0, 0});
    testsupport::tap(*win->card(3).back);
    // Card 3 was tapped, so its opening is animated; card 1 was not, so it turns without a wait,
    // although both come in the same message.
    opened(1, {38001, 0, 38052, 0, 0, 0, 0, 0});
    EXPECT_TRUE(win->card(1).faceUp()) << "another opened card shows at once";
    run(0.1f);
    for (int i = 1; i <= 8; ++i) EXPECT_FALSE(win->card(i).back->isTouchEnabled()) << i;
    run(0.5f);
    EXPECT_TRUE(win->card(3).faceUp());
    EXPECT_FLOAT_EQ(win->card(3).face->getScaleX(), 1.0f);
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(win->card(i).back->isTouchEnabled()) << i;
}

TEST_F(CardFlip, AWashGathersTheCardsOneByOneAndSpreadsThemBack) {
    auto win = openFlip();
    ASSERT_NE(win, nullptr);
    // The times below count from this message. Card 1 leaves at 0.7 s and card 8 at 2.1 s, which
    // fits a step of 0.2 s per card (0.7 + 7 x 0.2 = 2.1), and the data request follows one such
    // step later. The checks up to the request sit 0.05 s before or after these moments.
    deal(2, kEight);
    forget();
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(win->card(i).faceUp());
    run(0.65f);
    EXPECT_FALSE(gathered(*win, 1));
    run(0.1f);  // 0.75 s
    EXPECT_TRUE(gathered(*win, 1)) << "card 1 at 0.7 s";
    EXPECT_FALSE(win->card(1).faceUp());
    EXPECT_FALSE(win->card(1).back->isTouchEnabled());
    EXPECT_FALSE(gathered(*win, 8));
    run(1.3f);  // 2.05 s
    EXPECT_FALSE(gathered(*win, 8));
    run(0.1f);  // 2.15 s
    EXPECT_TRUE(gathered(*win, 8)) << "card 8 at 2.1 s";
    EXPECT_TRUE(sentSettled(151).empty());
    run(0.2f);  // 2.35 s
    const auto sent = sentNow(151, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (SentFrame{151, 75, {}})) << "the data request at 2.3 s";
    EXPECT_TRUE(win->card(8).back->isTouchEnabled());
    run(0.6f);
    for (int i = 1; i <= 8; ++i) EXPECT_FALSE(gathered(*win, i)) << i;
    EXPECT_FALSE(win->washing());

    // Closing during a wash stops it and still asks for the data.
    deal(2, kEight);
    // After 1.0 s the wash is under way and its own request is still 1.3 s off. The 2 s after the
    // closing run past that moment, so the single frame expected shows that the stopped timeline
    // did not ask a second time.
    run(1.0f);
    forget();
    UIManager::instance().hide_window(winnames::LimitFanFanWin);
    run(2.0f);
    EXPECT_EQ(sentSettled(151), (std::vector<SentFrame>{{151, 75, {}}}));
}

TEST_F(CardFlip, TheTipAndTheDates) {
    const double start = serverTimeOf(2027, 3, 5);
    // setRunning takes the end before the start, datesText the start before the end. Keep the two
    // orders apart when changing the dates.
    yunyingtimemodel::instance().setRunning(LimitFanFanModel::kActivityId, true, 1, serverTimeOf(2027, 3, 12), start);
    EXPECT_EQ(LimitFanFanWin::datesText(start, serverTimeOf(2027, 3, 12)), " 3月5日00:00:00-3月12日23:59:59");
    auto win = openFlip();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->tipText(), "{c=32373b}每次翻牌消耗{c=2669a8}20{c=32373b}元宝，全部牌子翻开才能重置奖励进入下一轮。");
    win->updateFreeTime(3);
    EXPECT_EQ(win->tipText(), "{c=c41c1c}本轮还有3次免费翻牌{c=32373b}，全部牌子翻开才能重置奖励进入下一轮。");

    // Without record 41 the dates stay empty.
    UIManager::instance().hide_window(winnames::LimitFanFanWin);
    yunyingtimemodel::instance().setRunning(LimitFanFanModel::kActivityId, false);
    // openFlip would start the activity again, so the window is shown directly. It opens even
    // without a record.
    UIManager::instance().showWindow(winnames::LimitFanFanWin);
    win = windowOf<LimitFanFanWin>(winnames::LimitFanFanWin);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("text_time")->getString(), "");
}

TEST_F(CardFlip, TheOverviewMarksTheWonAwards) {
    auto win = openFlip();
    ASSERT_NE(win, nullptr);
    forget();
    testsupport::tap(*win->seekWidgetByName("btn_award"));
    auto overview = windowOf<FanFanAwardWin>(winnames::FanFanAwardWin);
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(sentNow(151, 1).back(), (SentFrame{151, 78, {}}));
    // Marks for cards 1, 3 and 8. The window itself has had no deal in this test, so its cards are
    // still down, and a face turned up below would mean that flag 1 had reached it.
    deal(1, kEight, {1, 0, 1, 0, 0, 0, 0, 1});
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(overview->mark(i)->isVisible(), i == 1 || i == 3 || i == 8) << i;
    EXPECT_EQ(overview->name(7)->getString(), "法宝令·青莲");
    EXPECT_FALSE(win->card(1).faceUp()) << "flag 1 goes to the overview only";
    UIManager::instance().hide_window(winnames::FanFanAwardWin);
    deal(1, kEight);
    EXPECT_FALSE(win->card(1).faceUp()) << "with no overview open it changes nothing";
}

}  // namespace
}  // namespace drawstest
