// The god-devil treasure's windows: the draw confirmation's figures, the
// ticket labels, the all-server ticker (still with few entries, cycling
// from the seventh with more), the flying icons' queue, the progress boxes
// and their preview, the own list's cap; the warehouse grid's rows, choosing
// and claims.
#include <gtest/gtest.h>

#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/GodDevilTreasure/view/GodDevilTreasureWin.h"
#include "gamecore/systems/GodDevilTreasure/view/WarehouseWin.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "tests/lottery/LotteryTest.h"
#include "tests/support/ScreenBox.h"

namespace lotterytest {
namespace {

// Both windows are shown by name through the UI manager and then fetched by type. The messages go
// through the same dispatch as in the model's tests, so what is checked here is how an open window
// follows the model.
class GodDevilWindows : public LotteryTest {
protected:
    // Starts the activity with its default variant before showing the window. A test that needs
    // another variant has to start the activity and show the window itself.
    std::shared_ptr<GodDevilTreasureWin> openDraw() {
        running(GodDevilTreasureModel::actId);
        UIManager::instance().showWindow(winnames::GodDevilTreasureWin);
        return windowOf<GodDevilTreasureWin>(winnames::GodDevilTreasureWin);
    }
    std::shared_ptr<WarehouseWin> openWarehouse() {
        UIManager::instance().showWindow(winnames::WarehouseWin);
        return windowOf<WarehouseWin>(winnames::WarehouseWin);
    }
    // Delivers n items with consecutive series from `first`, so by default the item in cell c has
    // series 99 + c. Every third item, from the first on, is 38001 and the others are 38051.
    void warehouse(int n, std::int64_t first = 100) {
        Body b;
        b.i32(n);
        for (int i = 0; i < n; ++i) itemRecord(b, first + i, 38001 + (i % 3 == 0 ? 0 : 50), 1 + i);
        deliver(175, 78, b.bytes());
    }
    static std::string text(const GUIWindow& w, const char* name) {
        return w.seekWidgetByName<engine::Text>(name)->getString();
    }
};

TEST_F(GodDevilWindows, TheConfirmationShowsTicketsAndTheMoneyLeft) {
    GodDevilTreasureModel::Choice c;
    c.itemCount = 10;
    c.consumeCount = 1000;
    c.oneItemForNGold = 100;
    // The first figure is the tickets used, the lower of those held and the option's itemCount.
    // The second is the price less 100 for each ticket used: with 3 tickets 1000 - 300 = 700, with
    // 12 only 10 count and nothing is left to pay.
    EXPECT_EQ(GodDevilTreasureWin::confirmFigures(c, 3), (std::pair{3, 700}));
    EXPECT_EQ(GodDevilTreasureWin::confirmFigures(c, 12), (std::pair{10, 0})) << "capped at the option's tickets";
    EXPECT_EQ(GodDevilTreasureWin::confirmFigures(c, 0), (std::pair{0, 1000}));

    // The hero and the purse exist before the window opens, so its money label can be checked
    // straight away.
    auto hero = registry().create_player_avatar(4242);
    hero->purse().setNoBindYuanBao(5000);
    auto win = openDraw();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(text(*win, "text_have_2"), "【0/10】");
    EXPECT_EQ(text(*win, "text_have_money"), "5000");
    forget();
    win->checkMoney(2);
    auto box = popup();
    ASSERT_NE(box, nullptr);
    // No tickets are held, so the text names 0 tickets and the full price of 1000 for option 2,
    // which draws 10 times. The comparison includes the colour tags.
    EXPECT_EQ(box->content(),
              "是否确认消耗{c=c41c1c}0{c=ffffff}个神魔宝鉴和{c=c41c1c}1000{c=ffffff}元宝进行{c=85f48a}10{c=ffffff}次鉴宝");
    box->clickOk();
    // The body carries the option's number, 2, and not its 10 draws.
    EXPECT_EQ(sentNow(175, 1).back(), (SentFrame{175, 74, Body().i8(2).bytes()}));
    // Ticked away: the draw goes at once, without a money check.
    PopupModel::instance().setNeedTipFlag(GodDevilTreasureWin::kTipKey, false);
    hero->purse().setNoBindYuanBao(0);
    forget();
    win->checkMoney(3);
    EXPECT_EQ(sentNow(175, 1).back(), (SentFrame{175, 74, Body().i8(3).bytes()}));
}

TEST_F(GodDevilWindows, OpeningAsksForWhatIsNotHeld) {
    forget();
    auto win = openDraw();
    ASSERT_NE(win, nullptr);
    std::vector<int> subs;
    // The order of the requests is part of the check, and so is their number: the history, the
    // warehouse and the progress are each asked for once.
    for (const auto& f : sentNow(175, 4)) subs.push_back(f.sub);
    EXPECT_EQ(subs, (std::vector<int>{76, 75, 78, 83}));
    UIManager::instance().hide_window(winnames::GodDevilTreasureWin);
    deliver(175, 75, Body().u8(1).i32(104).bytes());
    // An empty warehouse counts as held: what matters is that the message has arrived, not that it
    // brought anything.
    warehouse(0);
    forget();
    win = openDraw();
    subs.clear();
    for (const auto& f : sentNow(175, 2)) subs.push_back(f.sub);
    EXPECT_EQ(subs, (std::vector<int>{76, 83})) << "the history and the warehouse are held";
    EXPECT_EQ(win->seekWidgetByName<engine::ListView>("list_my_record")->getItems().size(), 1u);
    // Just over 10 seconds, so that the timer has surely fired once.
    run(10.1f);
    EXPECT_EQ(sentOf(175).back().sub, 76) << "the all-server history every 10 s";
}

TEST_F(GodDevilWindows, TheTickerStandsWithFewEntriesAndCyclesFromTheSeventh) {
    auto win = openDraw();
    ASSERT_NE(win, nullptr);
    serverRecords(4);
    EXPECT_FALSE(win->ticker().running()) << "4 entries stand still";
    ASSERT_EQ(win->ticker().lineNodes().size(), 4u);
    EXPECT_FLOAT_EQ(win->ticker().lineNodes()[0]->getPosition().y, 440);
    // Lines stand 90 apart, so the fourth is 3 x 90 = 270 below the first, at 170.
    EXPECT_FLOAT_EQ(win->ticker().lineNodes()[3]->getPosition().y, 440 - 270);
    serverRecords(9);
    ASSERT_TRUE(win->ticker().running());
    // shownRecords() holds zero-based indexes, hence the + 1. A slot without a record reads as
    // 100, which no expected entry matches.
    std::vector<std::size_t> entered;
    for (std::size_t slot = 0; slot < 5; ++slot) {
        // One line leaves the top every 3 seconds and its slot is used again for the next record.
        // Slot 0 therefore takes the 7th, slot 1 the 8th and slot 2 the 9th, then the count wraps
        // and slots 3 and 4 take the 1st and 2nd.
        run(3.0f);
        const auto& shown = win->ticker().shownRecords();
        entered.push_back(shown[slot].value_or(99) + 1);
    }
    EXPECT_EQ(entered, (std::vector<std::size_t>{7, 8, 9, 1, 2}));
    // Slot 4 has just been refilled: -10 is 440 - 5 x 90, the sixth place counted from the top.
    EXPECT_NEAR(win->ticker().lineNodes()[4]->getPosition().y, -10, 1.0) << "a new line enters just below";
}

TEST_F(GodDevilWindows, TickerNamesAreEscaped) {
    // A player's name may look like a colour tag. Copied unchanged into the markup it would be
    // read as one, so the raw tag must not occur in the result.
    const auto markup = GodDevilTreasureWin::tickerMarkup({"{c=ff0000}x", 104});
    EXPECT_EQ(markup.find("{c=ff0000}x"), std::string::npos);
}

TEST_F(GodDevilWindows, RepeatsOfAWaitingIconAreDroppedAndAtMostElevenWait) {
    auto win = openDraw();
    ASSERT_NE(win, nullptr);
    win->showGetAwardEffect({0, 104, 1, 0});
    EXPECT_EQ(win->flownIcons(), 1) << "the first flies at once";
    EXPECT_EQ(win->iconsInFlight(), 1u);
    EXPECT_TRUE(win->flying());
    // The first icon is already in flight, so these three have to wait, and the second and third
    // find the same item already waiting.
    for (int k = 0; k < 3; ++k) win->showGetAwardEffect({0, 60000, 1, 0});
    EXPECT_EQ(win->flyQueue().size(), 1u) << "three of one item queue once";
    const int ids[] = {38105, 50000, 38104, 40001, 38001, 38103, 38051, 102, 38101, 38102, 38110, 38120};
    // Twelve different items come on top of the one waiting. 13 do not fit in 11 places, so two
    // are dropped.
    for (int id : ids) win->showGetAwardEffect({0, id, 1, 0});
    EXPECT_EQ(win->flyQueue().size(), 11u) << "at most 11 wait";
    run(3.0f);
    EXPECT_TRUE(win->flyQueue().empty());
    // The first icon that flew at once and the 11 that waited; the dropped ones are never counted.
    EXPECT_EQ(win->flownIcons(), 12);
    EXPECT_FALSE(win->flying()) << "an empty queue stops the timer";
    // The queue empties when the last icon sets off, not when it lands, so that icon needs this
    // extra second.
    run(1.0f);
    EXPECT_EQ(win->iconsInFlight(), 0u) << "each icon goes when it has arrived";
}

TEST_F(GodDevilWindows, AResultMarksTheLastAwardsPlace) {
    auto win = openDraw();
    ASSERT_NE(win, nullptr);
    // The second award is item 38105, which stands at place 3 of the board. The marker has to end
    // there and not at the place of the first award, 104.
    deliver(175, 81, Body().i8(2).i32(104).i32(1).i32(0).i32(1).i32(38105).i32(1).i32(0).i32(1).bytes());
    EXPECT_TRUE(win->seekWidgetByName("panel_show_effect")->isVisible());
    run(1.5f);
    EXPECT_FALSE(win->seekWidgetByName("panel_show_effect")->isVisible());
    EXPECT_EQ(win->markerPlace(), 3);
    EXPECT_GE(win->flownIcons(), 1);
}

TEST_F(GodDevilWindows, ProgressBoxesByState) {
    // openDraw() would start the default variant, and the figures below belong to variant 2: the
    // third box needs 100 draws and the fifth has no row.
    running(GodDevilTreasureModel::actId, 2);
    UIManager::instance().showWindow(winnames::GodDevilTreasureWin);
    auto win = windowOf<GodDevilTreasureWin>(winnames::GodDevilTreasureWin);
    ASSERT_NE(win, nullptr);
    // A total of 60, then two pairs of place and state. State 1 is claimable and state 2 claimed;
    // places that are not listed have state 0 and show the draws they need.
    deliver(175, 83, Body().i32(60).u8(2).i8(1).i8(1).i8(2).i8(2).bytes());
    EXPECT_EQ(text(*win, "Text_reward_des"), "累计60次");
    EXPECT_EQ(text(*win, "Text_re_1"), "可领取");
    EXPECT_TRUE(win->glowing(1));
    EXPECT_EQ(text(*win, "Text_re_2"), "已领取");
    EXPECT_EQ(text(*win, "Text_re_3"), "累计100次");
    EXPECT_EQ(text(*win, "Text_re_5"), "累计99999次") << "a missing row";
    win->openPreview(3);
    EXPECT_EQ(win->seekWidgetByName<engine::Button>("Button_reward_confirm")->getTitleText(), "去完成");
    // Cleared before the tap on the unfinished box. As exactly one frame is expected after the
    // second tap, this also proves that the first tap only closed the preview.
    forget();
    testsupport::tap(*win->seekWidgetByName("Button_reward_confirm"));
    EXPECT_FALSE(win->seekWidgetByName("rewardShowView")->isVisible());
    win->openPreview(1);
    EXPECT_EQ(win->seekWidgetByName<engine::Button>("Button_reward_confirm")->getTitleText(), "可领取");
    testsupport::tap(*win->seekWidgetByName("Button_reward_confirm"));
    EXPECT_EQ(sentNow(175, 1), (std::vector<SentFrame>{{175, 84, Body().i8(1).bytes()}})) << "only the claimable box claims";
    // The box now reports state 2; the open window has to redraw it from this message alone,
    // without being opened again.
    deliver(175, 83, Body().i32(60).u8(2).i8(1).i8(2).i8(2).i8(2).bytes());
    EXPECT_FALSE(win->glowing(1)) << "claimed: the glow goes";
    EXPECT_EQ(text(*win, "Text_re_1"), "已领取");
}

TEST_F(GodDevilWindows, TheOwnListHoldsAtMostAHundredLines) {
    auto win = openDraw();
    ASSERT_NE(win, nullptr);
    Body b;
    // No history has arrived yet, so the increment starts one. It brings 120 entries at once, 20
    // over the cap, and 120 still fits the signed byte of the count.
    b.i8(120);
    for (int i = 0; i < 120; ++i) b.i32(104);
    deliver(175, 77, b.bytes());
    // The list widget and the model are capped alike; a list that only appended lines would grow
    // past what the model holds.
    EXPECT_EQ(win->seekWidgetByName<engine::ListView>("list_my_record")->getItems().size(), 100u);
    EXPECT_EQ(god().getMyRecord()->size(), 100u);
}

TEST_F(GodDevilWindows, TheWarehouseGridGrowsAndShrinksByRows) {
    auto win = openWarehouse();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->rows(), 5) << "empty: 5 rows";
    struct Case {
        int records, rows;
    };
    // Rows are the records divided by 5 and rounded up, but never under 5: 25 gives 5, 26 gives 6,
    // 40 gives 8. Going from 40 to 3 in the same window also checks that surplus rows are removed.
    for (const Case& c : {Case{25, 5}, Case{26, 6}, Case{40, 8}, Case{3, 5}}) {
        warehouse(c.records);
        EXPECT_EQ(win->rows(), c.rows) << c.records;
        EXPECT_EQ(win->seekWidgetByName<engine::ListView>("liss_View")->getItems().size(),
                  static_cast<std::size_t>(c.rows))
            << c.records;
    }
    EXPECT_EQ(win->records().size(), 3u);
    // Cells are numbered from 1, so 3 records fill cells 1 to 3 and cell 4 is the first empty one.
    EXPECT_FALSE(win->cell(3)->isEmpty());
    EXPECT_TRUE(win->cell(4)->isEmpty());
}

TEST_F(GodDevilWindows, TheWarehouseCellsStandFiveARowInRowsOf510By90) {
    auto win = openWarehouse();
    ASSERT_NE(win, nullptr);
    warehouse(12);
    auto list = win->seekWidgetByName<engine::ListView>("liss_View");
    ASSERT_EQ(list->getItems().size(), 5u);
    // Positions are read below without running a frame, so the list has to be laid out first.
    list->refreshView();
    const engine::Rect listBox = testsupport::screenBox(*list);
    for (std::size_t r = 0; r < list->getItems().size(); ++r) {
        const auto& row = list->getItems()[r];
        EXPECT_EQ(row->getContentSize(), (engine::Size{510, 90})) << "row " << r + 1;
        EXPECT_FALSE(row->isTouchEnabled()) << "row " << r + 1;
        for (int column = 1; column <= 5; ++column) {
            // Rows count from 0 and cells from 1: row index 2, column 3 is cell 5 x 2 + 3 = 13.
            const auto& slot = win->cell(5 * static_cast<int>(r) + column);
            EXPECT_EQ(slot->view->getParent(), row.get());
            // The columns start at 5, 112, 219, 326 and 433.
            EXPECT_EQ(slot->view->getPosition(), (engine::Vec2{107.0f * (column - 1) + 5, 0}))
                << "row " << r + 1 << " column " << column;
            const engine::Rect box = testsupport::screenBox(*slot->view);
            EXPECT_GE(box.getMinX(), listBox.getMinX()) << "column " << column << " lies inside the list";
            EXPECT_LE(box.getMaxX(), listBox.getMaxX()) << "column " << column << " lies inside the list";
        }
    }
    // The rows follow one another downwards without overlapping.
    EXPECT_GE(list->getItems()[0]->getPosition().y - list->getItems()[1]->getPosition().y, 90);
    EXPECT_FALSE(win->cell(12)->isEmpty());
    EXPECT_TRUE(win->cell(13)->isEmpty());
}

TEST_F(GodDevilWindows, ChoosingAndClaiming) {
    auto win = openWarehouse();
    ASSERT_NE(win, nullptr);
    // Clears earlier notices, so that the one below is the only one shown.
    CenterNotice::clearAll();
    win->claimAll();
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{"寻宝仓库已经没有宝物"}));
    warehouse(7);
    forget();
    testsupport::tap(*win->seekWidgetByName("btn_all_get"));
    EXPECT_EQ(sentNow(175, 1).back(),
              (SentFrame{175, 79, Body().i32(7).u64(100).u64(101).u64(102).u64(103).u64(104).u64(105).u64(106).bytes()}));

    EXPECT_FALSE(win->seekWidgetByName("btn_not_select")->isVisible());
    // This button has two roles: the first tap turns choosing on and changes the title, and a
    // later tap claims what is marked.
    testsupport::tap(*win->seekWidgetByName("btn_select_get"));
    EXPECT_TRUE(win->choosing());
    EXPECT_EQ(win->seekWidgetByName<engine::Button>("btn_select_get")->getTitleText(), "确认领取");
    CenterNotice::clearAll();
    win->claimChosen();
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{"请先选择领取的宝物"}));
    win->tapCell(2);
    win->tapCell(5);
    // Seven records make 5 rows, or 25 cells, so there is no cell 30. The tap must be ignored, and
    // the claim below carries only cells 2 and 5, which are series 101 and 104.
    win->tapCell(30);
    EXPECT_TRUE(win->marked(2));
    forget();
    testsupport::tap(*win->seekWidgetByName("btn_select_get"));
    EXPECT_EQ(sentNow(175, 1).back(), (SentFrame{175, 79, Body().i32(2).u64(101).u64(104).bytes()}));
    EXPECT_TRUE(win->choosing()) << "a claim leaves choosing on";
    Body removed;
    // Removing series 101 moves the later items up one cell, so cell 2 then holds 102. A mark kept
    // by position would now stand on an item the player never chose.
    deliver(175, 82, Body().i64(101).bytes());
    EXPECT_TRUE(win->choosing());
    EXPECT_FALSE(win->marked(2)) << "the redraw clears the choice";
    EXPECT_EQ(win->records().size(), 6u);
    testsupport::tap(*win->seekWidgetByName("btn_not_select"));
    EXPECT_FALSE(win->choosing());
}

}  // namespace
}  // namespace lotterytest
