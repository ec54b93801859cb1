// The mechanism treasury's windows: the marker's place and moves (arc in
// 1 s, straight from the last treasury, one bob), the money rule with bound
// gold, the roulette's marks and its one hunt (also when the window closes),
// the hunt button after a hunt in place, the own lines and the scroller,
// the draw result with its price, the pool preview by ring.
#include <gtest/gtest.h>

#include <cmath>

#include "common/ui/WindowNames.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/limitmachine/view/LimitmachineWin.h"
#include "tests/lottery/LotteryTest.h"
#include "tests/support/ScreenBox.h"

namespace lotterytest {
namespace {

// Drives LimitmachineWin from both sides: server frames go in through treasury(), machineRecords()
// and deliver(), and the widgets, the window's accessors and the frames sent back are read. A
// (151, 131) reply is the hero's own data or a ring's preview depending on the index asked for
// before it, so a case that wants the marker to move first calls requestWinData(0). A hunt runs
// from the button through the roulette's marks to a (151, 133) request, whose reply selects a slot
// and opens the result window. The random source is replaced in SetUp, which fixes how many marks
// a roulette makes.
class MachineWindows : public LotteryTest {
protected:
    void SetUp() override {
        LotteryTest::SetUp();
        DrawRoulette::setRandomSource([this](int low, int high) {
            // The range 5 to 10 gets marks_, which decides how long the roulette runs. Other
            // ranges get a running sequence: 1 to 8 gives 1, 2, up to 8, then 1 again.
            if (low == 5 && high == 10) return marks_;
            // Wrapping before use keeps a count left by a wider range inside the new one: with
            // seq_ at 7, the range 1 to 3 gives 7 % 3 = 1 and returns 2.
            seq_ = seq_ % (high - low + 1);
            return low + seq_++;
        });
    }
    std::shared_ptr<LimitmachineWin> openMachine() {
        running(LimitmachineModel::kActivityId);
        UIManager::instance().showWindow(winnames::LimitmachineWin);
        return windowOf<LimitmachineWin>(winnames::LimitmachineWin);
    }
    // The machine's data at treasury 1, a tap on the third ring and the nine
    // entries of treasury 3 that the ring asked for: its preview.
    std::shared_ptr<LimitmachineAwardWin> openTheRingsPreview(LimitmachineWin& win) {
        // The price of 50 differs from the 100 of the preview's frame below, so a preview that
        // overwrote the held data would show.
        treasury(1, pool8(), 0, 50);
        // The tap has to come before the second frame: it sends the request that makes that reply
        // a preview.
        testsupport::tap(*win.seekWidgetByName("circle_in_3"));
        std::vector<std::array<int, 3>> nine = pool8();
        nine.push_back({9, 38051, 2});
        treasury(3, nine, 0, 100);
        return windowOf<LimitmachineAwardWin>(winnames::LimitmachineAwardWin);
    }
    static float distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    // Must stay within 5 to 10, the range it answers for; a case sets it before the roulette
    // starts.
    int marks_ = 6;
    int seq_ = 0;
};

TEST_F(MachineWindows, TheMarkerStandsAtItsTreasuryAndMovesAlongTheRoute) {
    auto win = openMachine();
    ASSERT_NE(win, nullptr);
    treasury(3, pool8());
    EXPECT_EQ(win->currentTreasury(), 3);
    auto head = win->headMarker();
    EXPECT_NEAR(head->getPosition().x, 569.20, 0.01);
    EXPECT_NEAR(head->getPosition().y, 440.12, 0.01) << "the first data places the marker with no move";
    EXPECT_FALSE(win->moving());
    EXPECT_EQ(win->poolSlots(), 8u);

    // Index 0 asks for the hero's own treasury, so the next frame moves the marker from 3 to 4.
    machine().requestWinData(0);
    treasury(4, pool8());
    EXPECT_TRUE(win->moving());
    run(0.5f);
    const auto p3 = LimitmachineWin::routePoint(3), p4 = LimitmachineWin::routePoint(4);
    const engine::Vec2 chord{(p3.x + p4.x) / 2, (p3.y + p4.y) / 2};
    // The middle of an arc lies farther from the centre than the middle of its chord; the margin
    // of 5 makes a straight move fail.
    EXPECT_GT(distance(head->getPosition(), LimitmachineWin::kRouteCentre),
              distance(chord, LimitmachineWin::kRouteCentre) + 5)
        << "half way the marker is out on the arc, not on the chord";
    // 0.5 s and 0.55 s add up to 1.05 s, just past the move's end.
    run(0.55f);
    EXPECT_FALSE(win->moving()) << "the move takes 1 s";
    EXPECT_LT(distance(head->getPosition(), p4), 32) << "arrived, bobbing within 30";

    machine().requestWinData(0);
    treasury(5, pool8());
    // The move from 4 to 5 has to finish first, so that the next one starts from rest at 5.
    run(1.1f);
    machine().requestWinData(0);
    treasury(2, pool8());
    run(0.5f);
    const auto p5 = LimitmachineWin::routePoint(5), p2 = LimitmachineWin::routePoint(2);
    EXPECT_LT(distance(head->getPosition(), {(p5.x + p2.x) / 2, (p5.y + p2.y) / 2}), 1.0f)
        << "from the last treasury the marker goes straight";
}

TEST_F(MachineWindows, TheArcTurnsClockwiseTowardsHigherNumbers) {
    // From 3 (the top) to 4 clockwise: the middle point lies right of and below the start.
    const auto m = LimitmachineWin::arcMiddle(3, 4);
    EXPECT_GT(m.x, 0);
    EXPECT_LT(m.y, 0);
    const auto back = LimitmachineWin::arcMiddle(4, 3);
    EXPECT_LT(back.x, 0) << "anticlockwise back";
    // Slots count from 1 in rows of four: slot 5 begins the second row 70 lower, and slot 8 is its
    // fourth column, 3 + 3 * 75 = 228.
    EXPECT_EQ(LimitmachineWin::slotPosition(1), (engine::Vec2{3, 90}));
    EXPECT_EQ(LimitmachineWin::slotPosition(5), (engine::Vec2{3, 20}));
    EXPECT_EQ(LimitmachineWin::slotPosition(8), (engine::Vec2{228, 20}));
}

TEST_F(MachineWindows, TheMoneyRuleWithBoundGold) {
    auto hero = registry().create_player_avatar(4242);
    hero->purse().setNoBindYuanBao(10);
    auto win = openMachine();
    ASSERT_NE(win, nullptr);
    win->OnClickBtnTaoBao();
    EXPECT_FALSE(popup()) << "before the first data a press does nothing";
    treasury(1, pool8(), 0, 100);
    win->OnClickBtnTaoBao();
    EXPECT_FALSE(win->hunting());
    auto box = popup();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->content(), "您的元宝不足，是否前往充值？");
    Popup::destroyAll();
    // The 10 unbound gold is still short of the price of 100, so the roulette can start only on
    // the bound gold.
    hero->purse().setBindYuanBao(500);
    treasury(1, pool8(), 100, 100);
    EXPECT_TRUE(win->seekWidgetByName("Text_6")->isVisible());
    win->OnClickBtnTaoBao();
    EXPECT_TRUE(win->hunting()) << "enough bound gold, no gold: the roulette runs";
}

TEST_F(MachineWindows, TheRouletteMarksAndHuntsOnce) {
    auto hero = registry().create_player_avatar(4242);
    hero->purse().setNoBindYuanBao(1000);
    auto win = openMachine();
    ASSERT_NE(win, nullptr);
    treasury(2, pool8());
    forget();
    marks_ = 7;
    testsupport::tap(*win->seekWidgetByName("tanbaoBtn"));
    EXPECT_FALSE(win->seekWidgetByName("tanbaoBtn")->isTouchEnabled());
    // The two runs bracket the seventh mark: six marks and no request at 1.3 s, the seventh mark
    // and the request by 1.5 s.
    run(1.3f);
    EXPECT_EQ(win->rouletteMarks(), 6);
    EXPECT_TRUE(sentSettled(151).empty());
    run(0.2f);
    EXPECT_EQ(sentNow(151, 1), (std::vector<SentFrame>{{151, 133, {}}})) << "at the seventh mark";
    EXPECT_FALSE(win->hunting());

    // The result in place: marked, the own line, the result window with the price.
    deliver(151, 133, Body().u8(3).u8(2).bytes());
    EXPECT_EQ(win->selIndex(), 3);
    auto lines = win->seekWidgetByName<engine::ListView>("myListView")->getItems();
    EXPECT_EQ(lines.size(), 1u);
    auto shown = result();
    ASSERT_TRUE(shown);
    // Index 3 of pool8() is item 38105 with a count of 3, so the reply's index is enough to find
    // the reward.
    EXPECT_EQ(shown->rewards, (std::vector<AwardRecord>{{0, 38105, 3, 0}}));
    EXPECT_EQ(shown->moneyValue, 100);
    EXPECT_EQ(shown->againCaption, "再买1个");
    EXPECT_EQ(shown->buyItem.id, 38131);
    treasury(2, pool8(), 0, 75);
    EXPECT_TRUE(win->seekWidgetByName("tanbaoBtn")->isTouchEnabled()) << "a hunt in place gives the button back";
    EXPECT_EQ(ActRewardDisplayWin::current()->seekWidgetByName<engine::Text>("text_gold_num")->getString(), "75")
        << "each own treasury data rewrites the price";
}

TEST_F(MachineWindows, ClosingDuringTheRouletteHuntsOnce) {
    auto hero = registry().create_player_avatar(4242);
    hero->purse().setNoBindYuanBao(1000);
    auto win = openMachine();
    ASSERT_NE(win, nullptr);
    treasury(2, pool8());
    win->OnClickBtnTaoBao();
    // Six marks take longer than 0.5 s, so the window closes in mid-roulette and the hunt still
    // has to go out.
    run(0.5f);
    forget();
    UIManager::instance().hide_window(winnames::LimitmachineWin);
    EXPECT_EQ(sentNow(151, 1), (std::vector<SentFrame>{{151, 133, {}}}));
    // Longer than the rest of the roulette, so a timer that outlived the window would send a
    // second hunt here.
    run(2.5f);
    EXPECT_EQ(sentSettled(151).size(), 1u) << "once";
}

TEST_F(MachineWindows, FiveRecordsScrollInFourFiveOne) {
    auto win = openMachine();
    ASSERT_NE(win, nullptr);
    machineRecords(2);
    EXPECT_FALSE(win->ticker().running()) << "two records stand";
    EXPECT_EQ(win->ticker().lineNodes().size(), 2u);
    machineRecords(5);
    ASSERT_TRUE(win->ticker().running());
    ASSERT_EQ(win->ticker().lineNodes().size(), 4u);
    std::vector<std::size_t> entered;
    for (std::size_t slot = 0; slot < 3; ++slot) {
        run(2.0f);
        // shownRecords() counts from 0, so 1 is added to match the names r1 to r5; an empty slot
        // would read 100.
        entered.push_back(win->ticker().shownRecords()[slot].value_or(99) + 1);
    }
    EXPECT_EQ(entered, (std::vector<std::size_t>{4, 5, 1}));
}

TEST_F(MachineWindows, ARingOpensThePreviewAndLeavesTheOwnData) {
    auto win = openMachine();
    ASSERT_NE(win, nullptr);
    auto preview = openTheRingsPreview(*win);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->rows(), 3u) << "nine entries in rows of four";
    EXPECT_EQ(preview->seekWidgetByName<engine::Text>("title")->getString(), "黄金宝库神秘大奖");
    EXPECT_EQ(preview->seekWidgetByName<engine::Text>("Text_6_0")->getString(), "进入黄金宝库即可探得以上宝物");
    EXPECT_EQ(machine().storeList()->needYuanbaoNum, 50) << "the held data stays";
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("yuanbaoNum")->getString(), "50");
}

TEST_F(MachineWindows, ThePreviewRowsAre445By85WithFourSlots110Apart) {
    auto win = openMachine();
    ASSERT_NE(win, nullptr);
    auto preview = openTheRingsPreview(*win);
    ASSERT_NE(preview, nullptr);
    auto list = preview->seekWidgetByName<engine::ListView>("listView");
    // Lays the rows out before their positions and boxes are measured.
    list->refreshView();
    ASSERT_EQ(list->getItems().size(), 3u);
    const engine::Rect listBox = testsupport::screenBox(*list);
    const std::size_t perRow[] = {4, 4, 1};
    for (std::size_t r = 0; r < 3; ++r) {
        const auto& row = list->getItems()[r];
        EXPECT_EQ(row->getContentSize(), (engine::Size{445, 85})) << "row " << r + 1;
        const auto& slots = row->getChildren();
        ASSERT_EQ(slots.size(), perRow[r]) << "row " << r + 1;
        const engine::Rect rowBox = testsupport::screenBox(*row);
        for (std::size_t k = 0; k < slots.size(); ++k) {
            // The slots start at 0, 110, 220 and 330, which leaves the fourth one 115 of the row's
            // 445.
            EXPECT_EQ(slots[k]->getPosition(), (engine::Vec2{110.0f * static_cast<float>(k), 0})) << r << "/" << k;
            const engine::Rect box = testsupport::screenBox(*slots[k]);
            EXPECT_TRUE(testsupport::inside(box, rowBox)) << "slot " << k + 1 << " of row " << r + 1 << " in its row";
            EXPECT_GE(box.getMinX(), listBox.getMinX());
            EXPECT_LE(box.getMaxX(), listBox.getMaxX());
        }
    }
    // y grows upwards, so an earlier row has the larger y; a gap of at least the row height of 85
    // rules out overlap.
    EXPECT_GE(list->getItems()[0]->getPosition().y - list->getItems()[1]->getPosition().y, 85)
        << "the rows follow one another downwards without overlapping";
}

}  // namespace
}  // namespace lotterytest
