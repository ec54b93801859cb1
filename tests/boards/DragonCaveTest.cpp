// The dragon-cave treasure: the second-row button, the board data with its
// own log layout and derived names, the red-dot state, the roll kinds by the
// button rules and their dialogs, the die, the walk one cell per answer plus
// a second, the doubled marker, the grand chest, the reset and its toasts,
// the close that sends the unfinished cells, and the gold label.
#include <gtest/gtest.h>

#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/boards/BoardsTest.h"
#include "tests/support/BagItems.h"

namespace boardstest {
namespace {

// The item id of the scrolls as the bag holds them. The choice of roll goes by this bag count,
// while Board::scrolls is only the figure in the message.
constexpr int kScroll = 38140;

class DragonCave : public BoardsTest {
protected:
    static longkubaozangmodel& model() { return longkubaozangmodel::instance(); }
    // The window is shown before the board arrives, so this board is the first one it sees and
    // builds the view. The default 1000 gold covers both the 15 for a scroll and the 100 for a
    // reset.
    std::shared_ptr<longkubaozangWin> openCave(Board d = {}, int gold = 1000) {
        running(longkubaozangmodel::kActivityId);
        heroGold(gold);
        UIManager::instance().showWindow(winnames::longkubaozangWin);
        board(d);
        return windowOf<longkubaozangWin>(winnames::longkubaozangWin);
    }
    static std::string text(const char* name) {
        // There is no null check, so the cave window must be open and the name must exist in its
        // layout. The same holds for roll().
        return widgetOf<engine::Text>(winnames::longkubaozangWin, name)->getString();
    }
    static void roll() {
        testsupport::tap(*widgetOf<engine::Widget>(winnames::longkubaozangWin, "Button_choujiang"));
    }
    // Null when no dialog is open, which is how tests prove that a roll went out without a
    // question.
    static std::shared_ptr<SkillResetTips> dialog() {
        return windowOf<SkillResetTips>(SkillResetTips::kWindowName);
    }
    static std::string dialogText() {
        std::string out;
        auto win = dialog();
        // Without a dialog the result is an empty string, so a search for a phrase fails as an
        // expectation instead of crashing.
        if (!win || !win->textBlock()) return out;
        for (const auto& element : win->textBlock()->getElements()) {
            // The pieces are joined because a sentence may be split over several rich-text
            // elements; elements other than text are left out.
            if (auto t = std::dynamic_pointer_cast<engine::RichElementText>(element)) out += t->getText();
        }
        return out;
    }
    std::vector<SentFrame> rolls() { return settled(174, 217); }
    // Lists the cells asked for since the last forget(), in order, so the expected lists grow
    // during a walk. A request without a body shows up as -1, which matches no cell.
    std::vector<int> opened() {
        std::vector<int> out;
        for (const auto& f : settled(174, 218)) out.push_back(f.body.empty() ? -1 : f.body[0]);
        return out;
    }
};

TEST_F(DragonCave, TheButtonNeedsTheRecordAndTheFeatureAndGoesWithTheActivity) {
    hudUp();
    RoleInfoModel::instance().init();
    heroLevel(140);
    EXPECT_FALSE(model().hasButton()) << "no record 33";
    // The level falls below 137 before the record starts. At 101 the level is then the one
    // condition missing, and the rise to 140 has to bring the button.
    heroLevel(100);
    running(longkubaozangmodel::kActivityId);
    heroLevel(101);
    EXPECT_FALSE(model().hasButton()) << "feature 189 opens at 137";
    heroLevel(140);
    ASSERT_TRUE(model().hasButton());
    // Drops the frames sent so far, so the list below holds just what opening the window causes.
    forget();
    testsupport::tap(*model().button().widget());
    ASSERT_NE(windowOf<longkubaozangWin>(winnames::longkubaozangWin), nullptr);
    EXPECT_EQ(settled(174, 216), (std::vector<SentFrame>{{174, 216, {}}})) << "the window asks for its board";
    yunyingtimemodel::instance().setRunning(longkubaozangmodel::kActivityId, false);
    EXPECT_FALSE(model().hasButton());
    EXPECT_EQ(windowOf<longkubaozangWin>(winnames::longkubaozangWin), nullptr);
}

TEST_F(DragonCave, BoardDataKeepsTheLogWithNamesAndSetsTheRedDotState) {
    Board d;
    d.pos = 4;
    d.free = 2;
    // More than 16 bits can hold: a reader taking only two bytes would see 70000 - 65536 = 4464.
    d.scrolls = 70000;
    // Three ways to a name: type 0 takes it from the item id 38001, type 15 has a name of its own
    // although the id is 0, and type 99 has none and must give an empty string.
    d.log = {{0, 38001, 3}, {15, 0, 200}, {99, 0, 5}};
    board(d);
    EXPECT_EQ(model().pos(), 4);
    EXPECT_EQ(model().mijuancishu(), 70000) << "an int32 figure";
    ASSERT_EQ(model().data().size(), 3u);
    EXPECT_EQ(model().data()[0].name, "洗炼石");
    EXPECT_EQ(model().data()[1].name, "元宝");
    EXPECT_EQ(model().data()[2].name, "") << "a type without a name";
    EXPECT_EQ(HudNoticeStore::instance().state(winnames::longkubaozangWin), true) << "set with the window closed";
    // The scrolls figure stays at 70000, so the state going to false shows that it follows the
    // free rolls and not that figure.
    d.free = 0;
    d.log = {};
    board(d);
    EXPECT_TRUE(model().data().empty());
    EXPECT_EQ(HudNoticeStore::instance().state(winnames::longkubaozangWin), false);
}

TEST_F(DragonCave, TheFirstBoardBuildsTheViewAndLaterOnesUpdateIt) {
    Board d;
    d.pos = 3;
    d.free = 1;
    d.log = {{0, 38001, 3}};
    auto w = openCave(d);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->built());
    ASSERT_EQ(w->list().size(), 30u);
    // The list counts from 0 and the cells from 1: with the hero on cell 3, list()[2] is the last
    // cell passed and list()[3] is cell 4.
    EXPECT_TRUE(w->list()[2].passed);
    EXPECT_FALSE(w->list()[3].passed);
    EXPECT_EQ(w->logLines(), 1u);
    EXPECT_EQ(text("Text_choujiang_des"), "免费摇");
    EXPECT_EQ(text("Text_shengyu"), "1");
    EXPECT_TRUE(widgetOf<engine::Widget>(winnames::longkubaozangWin, "Button_choujiang")->getNoticeVisibleState());
    d.free = 0;
    d.pos = 7;
    board(d);
    EXPECT_TRUE(w->list()[6].passed);
    // The two scrolls in the caption are the price of one roll, not the number held, since this
    // test puts none in the bag.
    EXPECT_EQ(text("Text_choujiang_des"), "秘卷摇(2个)");
    EXPECT_EQ(text("Text_shengyu_des"), "秘卷数量:");
    EXPECT_TRUE(widgetOf<engine::Widget>(winnames::longkubaozangWin, "CheckBox_auto_1")->isVisible());
}

TEST_F(DragonCave, FreeRollsGoOutAsKindZeroWhateverTheBox) {
    Board d;
    d.free = 1;
    auto w = openCave(d);
    // With the box on and 1000 gold the roll could also be bought, so the kind 0 below shows that
    // a free roll goes before the purchase.
    widgetOf<engine::CheckBox>(winnames::longkubaozangWin, "CheckBox_auto_1")->setSelected(true);
    forget();
    roll();
    EXPECT_EQ(rolls(), (std::vector<SentFrame>{{174, 217, {0}}}));
    EXPECT_FALSE(w->rollBright()) << "dimmed until the walk ends";
}

TEST_F(DragonCave, AutoBuyWithTooLittleGoldStillSendsKindTwoWithoutADialog) {
    // No gold and no scrolls put in the bag. With the box on the client sends the purchase unasked
    // and leaves the answer to the server.
    auto w = openCave({}, 0);
    auto box = widgetOf<engine::CheckBox>(winnames::longkubaozangWin, "CheckBox_auto_1");
    testsupport::tap(*box);
    ASSERT_TRUE(box->isSelected());
    forget();
    roll();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(rolls(), (std::vector<SentFrame>{{174, 217, {2}}}));
}

TEST_F(DragonCave, EnoughScrollsRollKindOneAndOneShortAsksForThePriceOfOne) {
    // Two scrolls pay for one roll. The board message still says 0 scrolls, so kind 1 can only
    // come from the bag.
    testsupport::holdItems(kScroll, 2);
    openCave();
    forget();
    roll();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(rolls(), (std::vector<SentFrame>{{174, 217, {1}}}));
    // An unanswered roll keeps the button dimmed until the window opens anew.
    EXPECT_FALSE(windowOf<longkubaozangWin>(winnames::longkubaozangWin)->rollBright());
    // One scroll of the two is missing now, so the dialog asks for 15 gold, the price of that one.
    // The window is closed and opened again because the unanswered roll above left its button
    // dimmed.
    testsupport::holdItems(kScroll, 1);
    UIManager::instance().hide_window(winnames::longkubaozangWin);
    openCave();
    forget();
    roll();
    auto tips = dialog();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->rightCaption(), "确认");
    EXPECT_NE(dialogText().find("是否消耗15元宝进行一次探宝"), std::string::npos);
    EXPECT_TRUE(rolls().empty()) << "asked first";
    testsupport::tap(*tips->getButtonConfirm());
    EXPECT_EQ(rolls(), (std::vector<SentFrame>{{174, 217, {2}}}));
    // Too little gold leads to the recharge window.
    UIManager::instance().hide_window(winnames::longkubaozangWin);
    // With 5 gold against a price of 15 the same tap gives the other text, and the right button
    // offers the recharge instead of the purchase.
    openCave({}, 5);
    forget();
    roll();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->rightCaption(), "去充值");
    EXPECT_NE(dialogText().find("您不足15元宝进行一次探宝"), std::string::npos);
}

TEST_F(DragonCave, OnTheLastCellTheButtonResetsAndCountsTheResetsLeft) {
    Board d;
    // Cell 30 is the last one. The free rolls are set on purpose to show that the reset goes
    // before them.
    d.pos = 30;
    d.free = 2;
    d.resets = 2;
    auto w = openCave(d);
    EXPECT_EQ(text("Text_choujiang_des"), "重置(2次)") << "even with free rolls left";
    EXPECT_FALSE(widgetOf<engine::Widget>(winnames::longkubaozangWin, "Text_shengyu")->isVisible());
    EXPECT_FALSE(widgetOf<engine::Widget>(winnames::longkubaozangWin, "CheckBox_auto_1")->isVisible());
    EXPECT_TRUE(w->canReset());
    forget();
    roll();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_NE(dialogText().find("是否消耗100元宝重置龙窟宝藏"), std::string::npos);
    testsupport::tap(*dialog()->getButtonConfirm());
    EXPECT_EQ(settled(174, 219), (std::vector<SentFrame>{{174, 219, {}}}));
    EXPECT_TRUE(w->rollBright()) << "a reset request does not dim the button";
    // The first byte is the result, 1 for done and 0 for failed. The answer brings only a toast;
    // the cells stay passed until a board with position 0 arrives.
    deliver(174, 219, Body().u8(1).i32(900).bytes());
    EXPECT_TRUE(noticed("重置成功"));
    EXPECT_TRUE(w->list()[0].passed) << "redrawn only by the next board";
    d.pos = 0;
    board(d);
    EXPECT_FALSE(w->list()[0].passed);
    EXPECT_FALSE(w->list()[29].passed);
    deliver(174, 219, Body().u8(0).i32(900).bytes());
    EXPECT_TRUE(noticed("重置失败"));
    d.pos = 30;
    // With no resets left the tap leads to a toast. The button still takes the tap because the
    // earlier reset request never dimmed it.
    d.resets = 0;
    board(d);
    roll();
    EXPECT_TRUE(noticed("当天重置次数已用完"));
}

TEST_F(DragonCave, TheWalkOpensOneCellPerAnswerAndEndsWithTheGrandChest) {
    Board d;
    // The walk covers cells 28, 29 and 30. Each step waits for the server's answer and then for
    // one second, so the run() calls of 1.05 seconds pass exactly one step each.
    d.pos = 27;
    d.free = 1;
    auto w = openCave(d);
    forget();
    roll();
    rolled(3, 30);
    EXPECT_FALSE(w->dieShown()) << "the die rolls first";
    run(1.05f);
    EXPECT_TRUE(w->dieShown());
    // The model takes the final position at once, while the window still opens the cells one by
    // one.
    EXPECT_EQ(model().pos(), 30);
    EXPECT_EQ(opened(), (std::vector<int>{28}));
    // The answer marks the cell as passed and shows the doubled marker; the request for cell 29
    // follows only after the next second.
    cellState(1);
    EXPECT_TRUE(w->doubleShown()) << "a doubled cell";
    EXPECT_TRUE(w->list()[27].passed);
    run(1.05f);
    EXPECT_FALSE(w->dieShown());
    EXPECT_EQ(opened(), (std::vector<int>{28, 29}));
    cellState(0);
    EXPECT_FALSE(w->doubleShown());
    // A second after the answer for 29, cell 30 is asked for. Its answer starts one last second,
    // during which the button stays dimmed; then the grand chest comes instead of a request for
    // cell 31.
    run(1.05f);
    cellState(0);
    EXPECT_FALSE(w->rollBright());
    run(1.05f);
    EXPECT_EQ(opened(), (std::vector<int>{28, 29, 30}));
    EXPECT_TRUE(w->showingResult());
    EXPECT_TRUE(ResultWin::contentPending());
    // The result screen first holds its content as pending and puts up the window later, so find()
    // needs this wait.
    run(1.1f);
    auto result = ResultWin::find();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->seekWidgetByName<engine::Text>("title1Text")->getString(), "获得龙窟宝藏");
    run(0.6f);
    EXPECT_FALSE(w->showingResult()) << "cleared with the captions";
    EXPECT_TRUE(w->rollBright());
}

TEST_F(DragonCave, AGrandChestTheResultScreenDropsLeavesTheCloseButtonWorking) {
    Board d;
    d.pos = 29;
    d.free = 1;
    auto w = openCave(d);
    // No tap comes before this: the answer alone starts the walk, here of the single cell 30.
    rolled(1, 30);
    run(1.05f);
    cellState(0);
    run(0.1f);
    // Another result waits on the screen when the walk ends.
    ResultWin::createByContent({}, 1);
    // Together with the 0.1 above this makes 1.05 seconds since the answer, enough to end the
    // walk. Counted from the other result it is only 0.95, so that content is still pending, as
    // the next line makes sure.
    run(0.95f);
    ASSERT_TRUE(ResultWin::contentPending());
    // The cave's own result was not taken, so the window must not go on waiting for it. The tap
    // below shows that it can still be left.
    EXPECT_FALSE(w->showingResult());
    EXPECT_TRUE(w->rollBright());
    testsupport::tap(*widgetOf<engine::Widget>(winnames::longkubaozangWin, "Button_break"));
    EXPECT_EQ(windowOf<longkubaozangWin>(winnames::longkubaozangWin), nullptr);
}

TEST_F(DragonCave, ATargetOutsideTheBoardStartsNoWalk) {
    Board d;
    d.pos = 5;
    d.free = 1;
    auto w = openCave(d);
    // One target past the last cell, the hero's own cell, one behind it, and 0, which is no cell.
    for (int target : {200, 5, 3, 0}) {
        forget();
        // The tap dims the button each time, so finding it bright afterwards shows that the
        // refused answer gave it back.
        roll();
        rolled(4, target);
        // Longer than the second the die takes, so a walk would have sent its first request by
        // now.
        run(1.5f);
        EXPECT_TRUE(settled(174, 218).empty()) << target;
        EXPECT_TRUE(w->rollBright()) << target;
        EXPECT_EQ(model().pos(), 5) << target;
    }
}

TEST_F(DragonCave, ClosingMidWalkSendsTheUnfinishedCells) {
    Board d;
    d.pos = 10;
    d.free = 1;
    openCave(d);
    rolled(5, 14);
    run(1.05f);
    // Cell 11 is answered, but the second after it has not passed. It therefore still counts as
    // unfinished, and the list below begins with 11, not 12.
    cellState(0);
    forget();
    testsupport::tap(*widgetOf<engine::Widget>(winnames::longkubaozangWin, "Button_break"));
    EXPECT_EQ(windowOf<longkubaozangWin>(winnames::longkubaozangWin), nullptr);
    EXPECT_EQ(opened(), (std::vector<int>{11, 12, 13, 14}));
    // Long enough for two more steps, had the walk's timer outlived the window.
    run(2.0f);
    EXPECT_EQ(opened(), (std::vector<int>{11, 12, 13, 14})) << "nothing after the window went";
}

TEST_F(DragonCave, TheEndOfTheActivitySendsTheUnfinishedCellsToo) {
    Board d;
    d.pos = 0;
    d.free = 1;
    openCave(d);
    // No time runs after the answer, so the die is still rolling and no cell has been asked for.
    // Both cells of the walk are therefore outstanding when the activity ends.
    rolled(2, 2);
    forget();
    model().hideActivity();
    EXPECT_EQ(opened(), (std::vector<int>{1, 2}));
    EXPECT_EQ(windowOf<longkubaozangWin>(winnames::longkubaozangWin), nullptr);
}

TEST_F(DragonCave, TheOpenCellRequestCarriesOnlyBoardCells) {
    forget();
    // The limits 1 and 30 with their neighbours, and two values that do not fit the single byte of
    // the request: 256 would turn into 0 and -1 into 255. No window is needed for this call.
    for (int cell : {0, 1, 30, 31, 256, -1}) model().requestOpenReward(cell);
    EXPECT_EQ(opened(), (std::vector<int>{1, 30}));
}

TEST_F(DragonCave, GoldChangesReachTheOpenWindow) {
    RoleInfoModel::instance().init();
    openCave({}, 300);
    EXPECT_EQ(text("Text_yuanbao"), "300");
    // No new board is sent, so the label can only have changed through the property message.
    heroGold(1234);
    EXPECT_EQ(text("Text_yuanbao"), "1234");
}

}  // namespace
}  // namespace boardstest
