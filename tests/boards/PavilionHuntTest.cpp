// The pavilion hunt and the claimed-rewards window: slots by the table's
// count, entries sorted by position, the "all taken" rule, the refresh free
// or paid with its silenced reminder, the hunt's texts by price row, the
// points check, the shuffle that stops on the won slot and claims, and the
// claimed awards in one row or a grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "tests/boards/BoardsTest.h"

namespace boardstest {
namespace {

// The fixture keeps no state of its own. Its helpers put the hunt window up, feed it a view and
// look widgets up by name, and each test then reads the window's accessors or the frames sent for
// system 174.
class PavilionHunt : public BoardsTest {
protected:
    static linglonghuanjingModel& model() { return linglonghuanjingModel::instance(); }
    // Activity and gold are set up before the window is shown, and the view is delivered last, so
    // that an open window receives it. The view is taken by value, so forcing winType to 2 leaves
    // the caller's copy alone. Without an argument the hunt opens with no entries.
    std::shared_ptr<tiangeduobaoWin> openHunt(View v = {}) {
        running(linglonghuanjingModel::kActivityId);
        heroGold(1000);
        UIManager::instance().showWindow(winnames::tiangeduobaoWin);
        v.winType = 2;
        view(v);
        return windowOf<tiangeduobaoWin>(winnames::tiangeduobaoWin);
    }
    // Builds entries (1,1) to (8,8), the first number being the reward row's index and the second
    // the position. duobaoNum counts the hunts already made, so 3 makes the next one hunt 4. The
    // default of 50 points covers the dearest hunt used here, which takes 40.
    static View eight(int duobaoNum = 0, std::vector<int> taken = {}, int jifen = 50) {
        View v;
        v.duobaoNum = duobaoNum;
        v.jifen = jifen;
        for (int i = 1; i <= 8; ++i) v.rewards.emplace_back(i, i);
        v.taken = std::move(taken);
        return v;
    }
    // The button's title tells which refresh the window offers: 刷新奖励 for the paid one, 免费刷新 for
    // the free one.
    static std::string caption() {
        return widgetOf<engine::Button>(winnames::tiangeduobaoWin, "flushBtn")->getTitleText();
    }
    static void tapNamed(const char* name) {
        testsupport::tap(*widgetOf<engine::Widget>(winnames::tiangeduobaoWin, name));
    }
    static std::shared_ptr<ShowRewardsWin> rewardsWin() {
        return windowOf<ShowRewardsWin>(winnames::ShowRewardsWin);
    }
};

TEST_F(PavilionHunt, SlotsFollowTheTableAndEntriesComeSortedByPosition) {
    auto w = openHunt();
    ASSERT_NE(w, nullptr);
    // The view delivered here has no entries, so the eight slots can't come from it.
    EXPECT_EQ(w->itemTable().size(), 8u);
    View v;
    // The entries arrive as positions 5, 2, 9 and 3. Sorting gives 2, 5, 9, while position 3 falls
    // out because its index 99 finds no reward row. Position 9 stays in the list although the
    // table has eight slots.
    v.rewards = {{5, 5}, {2, 2}, {9, 9}, {99, 3}};
    w.reset();
    w = openHunt(v);
    std::vector<int> order;
    for (const auto& r : w->showRewards()) order.push_back(r.pos);
    EXPECT_EQ(order, (std::vector<int>{2, 5, 9})) << "index 99 has no row";
    EXPECT_EQ(w->showRewards()[0].award, *linglonghuanjingModel::getReward(2, 2));
}

TEST_F(PavilionHunt, AViewOfAnotherKindGoesToTheHuntAndARefreshOnlyActsForTheHunt) {
    auto w = openHunt();
    View v = eight();
    // The kind is changed after the window has been opened for kind 2, to show that the hunt takes
    // the view's entries whatever winType says. The refresh result below is stricter and acts only
    // when its first byte is 2.
    v.winType = 3;
    view(v);
    EXPECT_EQ(w->showRewards().size(), 8u);
    // A refresh result for the board is read and dropped.
    deliver(174, 222, Body().i8(1).i8(1).i16(1).u8(1).bytes());
    EXPECT_EQ(w->showRewards().size(), 8u);
    // After the kind comes the entry count, then an index and a position for each entry. Here one
    // entry with index 3 at position 4 replaces all eight, so the list shrinks to one instead of
    // being merged.
    deliver(174, 222, Body().i8(2).i8(1).i16(3).u8(4).bytes());
    ASSERT_EQ(w->showRewards().size(), 1u);
    EXPECT_EQ(w->showRewards()[0].pos, 4);
}

TEST_F(PavilionHunt, WithNoEntriesTheRefreshIsPaidAndASilencedReminderStaysSilent) {
    openHunt();
    // No entries and no taken marks must not pass for "all taken" just because 0 equals 0. The
    // title therefore stays that of the paid refresh.
    EXPECT_EQ(caption(), "刷新奖励");
    forget();
    tapNamed("flushBtn");
    auto box = popup();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->content(), "是否花费30元宝刷新并重置所有奖励?");
    ASSERT_TRUE(box->hasTickBox());
    // The box is ticked and then declined: the tick has to count even though the answer was no.
    // The next tap then asks nothing and sends {2, 2}, whose second byte is 2 for a paid refresh
    // and 1 for a free one.
    box->clickTickBox();
    box->clickCancel();
    EXPECT_TRUE(settled(174, 222).empty()) << "declined";
    tapNamed("flushBtn");
    EXPECT_EQ(popup(), nullptr) << "the ticked box silenced the reminder";
    EXPECT_EQ(settled(174, 222), (std::vector<SentFrame>{{174, 222, {2, 2}}}));
}

TEST_F(PavilionHunt, AllTakenRefreshesFreeAndRefusesTheHunt) {
    // Eight marks against eight entries meet the "all taken" rule. That one state drives the
    // title, the refused hunt and the refresh that goes out without a question.
    auto w = openHunt(eight(8, {1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(caption(), "免费刷新");
    EXPECT_TRUE(w->itemTable()[3].haveGet->isVisible());
    forget();
    tapNamed("duobaoBtn");
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(noticed("本轮奖励已全部领取，请刷新奖励"));
    tapNamed("flushBtn");
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(settled(174, 222), (std::vector<SentFrame>{{174, 222, {2, 1}}}));
    EXPECT_TRUE(sentAt(174, 221).empty());
    // The refresh result clears every taken mark.
    deliver(174, 222, Body().i8(2).i8(2).i16(1).u8(1).i16(2).u8(2).bytes());
    // The result carries two new entries, (1,1) and (2,2). Marks left from the old round would
    // cover them and keep the refresh free, so the marks, the slot's picture and the title are all
    // checked.
    EXPECT_TRUE(w->haveGetStates().empty());
    EXPECT_FALSE(w->itemTable()[0].haveGet->isVisible());
    EXPECT_EQ(caption(), "刷新奖励");
}

TEST_F(PavilionHunt, TheHuntTextFollowsThePriceRow) {
    struct Case {
        int yb, points;
        const char* text;
    };
    // The cases cover each price being zero or not. With both prices the text joins them with 和,
    // with points alone it opens with 是否消耗 instead of 是否花费, and with neither it is a plain
    // statement.
    for (const Case c : {Case{10, 20, "是否花费10元宝和消耗20积分进行一次抽奖?"}, Case{10, 0, "是否花费10元宝进行一次抽奖?"},
                         Case{0, 30, "是否消耗30积分进行一次抽奖?"}, Case{0, 0, "本次抽奖免费"}}) {
        EXPECT_EQ(tiangeduobaoWin::huntText({3, c.yb, c.points}), c.text);
    }
}

TEST_F(PavilionHunt, AFreeHuntAsksThenSendsAndTooFewPointsAreRefused) {
    openHunt(eight(0));
    forget();
    tapNamed("duobaoBtn");
    auto box = popup();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->content(), "本次抽奖免费");
    // A free hunt still asks before sending, and its box has no tick box, so unlike the refresh
    // reminder it can't be silenced from here.
    EXPECT_FALSE(box->hasTickBox());
    box->clickOk();
    EXPECT_EQ(settled(174, 221), (std::vector<SentFrame>{{174, 221, {2, 2}}}));
    // Hunt 4 costs 30 points.
    view([] {
        View v = eight(3, {}, 20);
        // This view goes straight to the open window without openHunt, so the kind has to be set
        // by hand.
        v.winType = 2;
        return v;
    }());
    EXPECT_EQ(widgetOf<engine::Text>(winnames::tiangeduobaoWin, "needJifenText")->getString(), "积分：30");
    forget();
    tapNamed("duobaoBtn");
    ASSERT_NE(popup(), nullptr);
    // The shortage is found on the answer, not on the tap: with 20 points against a price of 30
    // the box still opens, and OK then brings the notice and sends no hunt.
    popup()->clickOk();
    EXPECT_TRUE(noticed("积分不足"));
    EXPECT_TRUE(settled(174, 221).empty());
}

// The hunt's question stands in the middle of the box, laid out at the
// width the window gives it.
TEST_F(PavilionHunt, TheHuntQuestionIsCentredInItsBox) {
    struct Case {
        int duobaoNum;
        const char* text;
    };
    for (const Case& c : {Case{0, "本次抽奖免费"}, Case{3, "是否消耗30积分进行一次抽奖?"}}) {
        SCOPED_TRACE(c.text);
        // Popups and the window of the previous case go first, so that popup() below finds the box
        // of this case.
        Popup::destroyAll();
        UIManager::instance().hideWindow(winnames::tiangeduobaoWin);
        openHunt(eight(c.duobaoNum));
        tapNamed("duobaoBtn");
        auto box = popup();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->content(), c.text);
        ASSERT_NE(box->contentText(), nullptr);
        box->contentText()->formatText();  // as its first drawing lays it out
        // Where the glyphs are drawn, against the middle of the box's body.
        float left = 1e9f;
        // The bounds start crossed over. If no run with text is found, left stays above right and
        // the check below fails, instead of an empty box passing as centred.
        float right = -1e9f;
        for (const auto& child : box->contentText()->getChildren()) {
            const auto* run = dynamic_cast<const engine::Text*>(child.get());
            if (!run || run->getString().empty()) continue;
            left = std::min(left, run->convertToWorldSpace({0.0f, 0.0f}).x);
            right = std::max(right, run->convertToWorldSpace({run->getContentSize().width, 0.0f}).x);
        }
        ASSERT_LT(left, right) << "the text is drawn";
        const auto* body = box->contentText()->getParent();
        ASSERT_NE(body, nullptr);
        const float middle = body->convertToWorldSpace({body->getContentSize().width / 2.0f, 0.0f}).x;
        // The middle of the drawn glyphs is compared, not that of the text widget, since a widget
        // can be centred while its text stands at one side. The middle may be off by 12 units, and
        // the text may span at most 310.
        EXPECT_NEAR((left + right) / 2.0f, middle, 12.0f);
        EXPECT_LE(right - left, 310.0f);
    }
}

// The questions of the hunt, as a tap on its buttons asks them, read on one
// line inside the box: none is broken in the middle of a word (刷新, 消耗,
// 抽奖) for want of width, the box's text area holding each whole.
TEST_F(PavilionHunt, EachQuestionReadsWholeOnOneLineInItsBox) {
    struct Case {
        const char* button;
        int duobaoNum;
        const char* text;
    };
    // The prices belong to the hunt that follows duobaoNum: after 2 hunts 20 gold and 10 points,
    // after 4 hunts 40 and 40, after 1 hunt 10 gold alone. The 50 points from eight() cover them
    // all.
    for (const Case& c : {Case{"flushBtn", 0, "是否花费30元宝刷新并重置所有奖励?"},
                          Case{"duobaoBtn", 2, "是否花费20元宝和消耗10积分进行一次抽奖?"},
                          Case{"duobaoBtn", 4, "是否花费40元宝和消耗40积分进行一次抽奖?"},
                          Case{"duobaoBtn", 1, "是否花费10元宝进行一次抽奖?"}}) {
        SCOPED_TRACE(c.text);
        Popup::destroyAll();
        UIManager::instance().hideWindow(winnames::tiangeduobaoWin);
        openHunt(eight(c.duobaoNum));
        tapNamed(c.button);
        auto box = popup();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->content(), c.text);
        ASSERT_NE(box->contentText(), nullptr);
        box->contentText()->formatText();  // as its first drawing lays it out
        // The drawn runs by the height of their line, and their reach.
        std::vector<float> lines;
        std::string shown;
        float left = 1e9f;
        float right = -1e9f;
        for (const auto& child : box->contentText()->getChildren()) {
            const auto* run = dynamic_cast<const engine::Text*>(child.get());
            if (!run || run->getString().empty()) continue;
            const engine::Vec2 at = run->convertToWorldSpace({0.0f, 0.0f});
            // A run opens a new line when its height differs by at least 1 from every height seen
            // so far. Runs at 100.0 and 100.4 thus count as one line, and runs at 100 and 76 as
            // two.
            if (std::none_of(lines.begin(), lines.end(), [&](float y) { return std::abs(y - at.y) < 1.0f; })) {
                lines.push_back(at.y);
            }
            shown += run->getString();
            left = std::min(left, at.x);
            right = std::max(right, run->convertToWorldSpace({run->getContentSize().width, 0.0f}).x);
        }
        // The runs joined in child order must give back the whole question, so text that was cut
        // off can't pass as fitting on one line.
        EXPECT_EQ(shown, c.text);
        EXPECT_EQ(lines.size(), 1u) << "the question takes " << lines.size() << " lines";
        const auto* body = box->contentText()->getParent();
        ASSERT_NE(body, nullptr);
        EXPECT_GE(left, body->convertToWorldSpace({0.0f, 0.0f}).x) << "inside the box";
        EXPECT_LE(right, body->convertToWorldSpace({body->getContentSize().width, 0.0f}).x) << "inside the box";
    }
}

TEST_F(PavilionHunt, TheShuffleStopsOnTheWonSlotAfterThreeSecondsAndClaims) {
    auto w = openHunt(eight());
    int k = 0;
    // Replaces chance with a counter that walks through the asked range, both ends included: for 1
    // to 8 it gives 1, 2, 3 and so on, then starts again at 1.
    DrawRoulette::setRandomSource([&k](int low, int high) { return low + (k++ % (high - low + 1)); });
    forget();
    played(2, {6, 2});
    EXPECT_TRUE(w->shuffling());
    EXPECT_FALSE(widgetOf<engine::Widget>(winnames::tiangeduobaoWin, "duobaoBtn")->isBright());
    run(2.9f);
    EXPECT_TRUE(w->shuffling());
    EXPECT_TRUE(settled(174, 223).empty());
    // Together with the 2.9 seconds above this makes 3.3, just past the stop at three seconds. The
    // claim goes out at the stop, not when the result arrives.
    run(0.4f);
    EXPECT_FALSE(w->shuffling());
    EXPECT_EQ(w->currentSelectItem(), 6) << "the first position counts";
    EXPECT_EQ(settled(174, 223), (std::vector<SentFrame>{{174, 223, {2}}}));
    EXPECT_TRUE(widgetOf<engine::Widget>(winnames::tiangeduobaoWin, "duobaoBtn")->isBright());
    // A position that matches no entry selects slot 1.
    played(2, {42});
    run(3.4f);
    EXPECT_EQ(w->currentSelectItem(), 1);
}

TEST_F(PavilionHunt, ClosingMidShuffleSendsOneClaim) {
    openHunt(eight());
    forget();
    played(2, {3});
    run(1.0f);
    UIManager::instance().hide_window(winnames::tiangeduobaoWin);
    // One second has passed before the close, and four more carry the clock well beyond the
    // shuffle's normal end. A shuffle still running behind the closed window would show up as a
    // second claim.
    run(4.0f);
    EXPECT_EQ(settled(174, 223).size(), 1u);
}

TEST_F(PavilionHunt, ClaimedAwardsStandInARowUpToFourAndInTheGridFromFive) {
    // The claims run from empty to four awards to five, all into one window, so the switch from
    // row to grid is tested on a window already in use.
    claimed(1, {});
    auto w = rewardsWin();
    ASSERT_NE(w, nullptr) << "an empty claim still opens the window";
    EXPECT_TRUE(w->reward_data_list().empty());
    EXPECT_TRUE(w->rewards().rowShown());
    EXPECT_FALSE(w->rewards().grid().GetView()->isVisible());
    claimed(2, {38001, 38051, 60000, 326});
    EXPECT_EQ(rewardsWin(), w) << "the open window takes the next claim";
    ASSERT_EQ(w->rewards().rowSlots().size(), 4u);
    EXPECT_FLOAT_EQ(w->rewards().rowSlots()[0]->view->getPosition().x, 40);
    // The first slot stands at 40 and the fourth at 280, which makes a step of 80 between
    // neighbours.
    EXPECT_FLOAT_EQ(w->rewards().rowSlots()[3]->view->getPosition().x, 280);
    claimed(1, {38001, 38051, 60000, 326, 104});
    EXPECT_EQ(w->reward_data_list().size(), 5u) << "the second claim replaces the first";
    EXPECT_FALSE(w->rewards().rowShown());
    EXPECT_TRUE(w->rewards().grid().GetView()->isVisible());
    EXPECT_EQ(w->rewards().grid().cellCount(), 5u);
    testsupport::tap(*widgetOf<engine::Widget>(winnames::ShowRewardsWin, "btn_ok"));
    EXPECT_EQ(rewardsWin(), nullptr);
}

}  // namespace
}  // namespace boardstest
