// The treasure temple: the HUD button that follows the activity and the
// feature, the link entry, the table lookups, the data and draw-result
// messages, and the temple window over the shipped layout: the purchases
// and vouchers, the frame's run and where it rests, the skip box, the close,
// the chests and claim panel, the time left by the game clock.
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "gamecore/systems/act_reward_display/view/ActRewardDisplayWin.h"
#include "gamecore/systems/fabaoMagic/model/fabaoMagicmodel.h"
#include "gamecore/systems/fabaoMagic/view/fabaoMagic.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/role/model/RoleInfoModel.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/yunyingtimemodel.h"
#include "tests/fabao/FabaoTest.h"
#include "tests/support/Pump.h"
#include "tests/support/BagItems.h"

namespace fabaotest {
namespace {

// What the open draw-result window was given; none while it is closed.
std::optional<ActRewardDisplayWin::Shown> shownResult() {
    // A closed window gives an empty optional, so the tests assert the result before they read
    // through it.
    auto w = ActRewardDisplayWin::current();
    return w ? w->shown() : std::nullopt;
}

// The item the purchase test puts in the bag so that a single draw is paid with a voucher.
constexpr int kVoucher = 64000;
// Seconds from the current server time to the activity's end. The last test moves the clock on by
// the same amount to run the time out.
constexpr double kLong = 3600.0;

// The temple data (151, 45): the counters, 16 pool entries (5 and 14 grand
// prizes, each one item award) and the targets.
std::vector<std::uint8_t> templeBody(int lucky, int cishu, int lingjiang, std::vector<int> targets = {1, 10, 30, 50, 100},
                                     int poolSize = 16) {
    // lingjiang is a bit mask with chest n at bit n-1: 0b00001 marks chest 1 as claimed, 0b00011
    // chests 1 and 2. The calls must keep the wire order, and both list sizes travel in a single
    // byte.
    Body b;
    b.i32(lucky).i32(cishu).i32(lingjiang).u8(static_cast<std::uint8_t>(poolSize));
    for (int i = 1; i <= poolSize; ++i) b.u8(i == 5 || i == 14 ? 1 : 0).u8(1).u8(1).i32(i).i32(38001).u8(0);
    b.u8(static_cast<std::uint8_t>(targets.size()));
    for (int t : targets) b.i32(t).u8(1).u8(1).i32(5).i32(38001).u8(0);
    return b.bytes();
}

// One count byte, then one byte for each drawn index, so an index has to fit in 0 to 255. Cells
// are numbered from 1.
std::vector<std::uint8_t> drawBody(const std::vector<int>& indexes) {
    Body b;
    b.u8(static_cast<std::uint8_t>(indexes.size()));
    for (int i : indexes) b.u8(static_cast<std::uint8_t>(i));
    return b.bytes();
}

// Drives the temple through its singletons: a test starts the activity with running(), delivers
// 151/45 or 151/46 as the server would, then checks the window's widgets and the frames captured
// for system 151. What it sets in the singletons outlives a test, so SetUp and TearDown both reset
// it.
class Temple : public FabaoTest {
protected:
    void SetUp() override {
        FabaoTest::SetUp();
        useShippedLayouts("res/ui/fabaoMagic");
        useShippedLayouts("res/ui/act_reward_display");
        fabaoMagicmodel::reloadTable();
        ActRewardDisplayWin::hideIfOpen();
        fabaoMagicmodel::instance().fini();
        // Has to follow fini(), which empties the skip flag. Setting it to false gives each test a
        // known state with the skip box off.
        fabaoMagicmodel::instance().setAction(false);
    }
    void TearDown() override {
        // The activity model is shared by the tests, and the test of the link outside the activity
        // needs it not running.
        yunyingtimemodel::instance().setRunning(fabaoMagicmodel::kActivityId, false);
        fabaoMagicmodel::instance().fini();
        FabaoTest::TearDown();
    }
    static fabaoMagicmodel& temple() { return fabaoMagicmodel::instance(); }
    // row picks the table row for the prices: row 1 costs 100 a draw, row 2 costs 80. The end is
    // counted from the game's server time, not from the wall clock.
    static void running(int row = 1) {
        yunyingtimemodel::instance().setRunning(fabaoMagicmodel::kActivityId, true, row,
                                                GameModel::instance().getServerTimeStamp() + kLong);
    }
    // Starts the activity before the data arrives, so the window has an end time to count down to.
    // Nothing here opens the window directly; the 151/45 message does. The result is null if no
    // such window came up, so callers assert it first.
    std::shared_ptr<fabaoMagic> openTemple(int cishu = 12, int lingjiang = 0) {
        running();
        deliver(151, 45, templeBody(7, cishu, lingjiang));
        return std::dynamic_pointer_cast<fabaoMagic>(UIManager::instance().find_window(fabaoMagicWinView::kWindowName));
    }
    std::vector<SentFrame> sent151() { return capture->sentOf(151); }
    // Sending passes through a real socket, so the frames have to be waited for. atLeast counts
    // all system-151 frames since the capture was last emptied, which is why calls in a row ask
    // for 1, 2, 3.
    std::vector<SentFrame> sent151Now(std::size_t atLeast) {
        testsupport::pumpUntil([&] { return sent151().size() >= atLeast; });
        return sent151();
    }
    // The condition never holds, so this waits out the full 100 ms. Use it before checking that
    // nothing was sent: without the wait, a frame still on its way would go unnoticed.
    static void settle() { testsupport::pumpUntil([] { return false; }, std::chrono::milliseconds(100)); }
    // Ticks the window until its animation ends (at most a bound).
    static void runAnimation(fabaoMagic& win) {
        // The bound keeps a run that never ends from hanging the test; the caller's check of
        // drawing() then fails instead.
        for (int i = 0; i < 20000 && win.drawing(); ++i) win.tick();
    }
    // The HUD, with the temple's windows registered again (the HUD's start resets the manager).
    void hudUp() {
        openMainHud();
    }
    void heroLevel(int level) {
        registry().create_player_avatar(4242);
        // The message carries the row one lower than rowOf() gives it.
        const auto row = static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, "level") - 1);
        deliver(0, 7, Body().u8(1).u8(row).i32(level));
    }
};

TEST_F(Temple, ALevelChangeDuringTheActivityAddsOneButtonHalfASecondLater) {
    hudUp();
    RoleInfoModel::instance().init();  // its level hook asks for the button
    running();
    heroLevel(100);
    // Longer than the half-second delay, so a missing button here comes from the level and not
    // from the timer.
    run(0.7f);
    EXPECT_FALSE(MainPanel::find()->findSecondRowBtn(OperationalActivitiesConfig::FABAOMAGIC))
        << "feature 185 opens at level 125";
    heroLevel(130);
    run(0.3f);
    EXPECT_FALSE(MainPanel::find()->findSecondRowBtn(OperationalActivitiesConfig::FABAOMAGIC)) << "not before 0.5 s";
    // 0.3 s and 0.4 s make 0.7 s since the level change, past the 0.5 s delay.
    run(0.4f);
    EXPECT_TRUE(MainPanel::find()->findSecondRowBtn(OperationalActivitiesConfig::FABAOMAGIC));
    EXPECT_TRUE(temple().hasButton());
    // Two more changes with the button already up must not add a second one.
    heroLevel(131);
    heroLevel(132);
    run(0.7f);
    EXPECT_EQ(MainPanel::find()->secondRowMenus().size(), 1u) << "one button";

    // The link asks for the data while the button is there.
    forget();
    ASSERT_TRUE(temple().showActivityWin());
    const auto sent = sent151Now(1);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), (SentFrame{151, 45, {}}));

    temple().fini();
    EXPECT_FALSE(MainPanel::find()->findSecondRowBtn(OperationalActivitiesConfig::FABAOMAGIC));
    EXPECT_EQ(temple().getAction(), std::nullopt) << "the skip flag is empty after a reset";
}

TEST_F(Temple, TheLinkWhileTheActivityIsNotRunning) {
    forget();
    EXPECT_FALSE(temple().showActivityWin());
    EXPECT_EQ(shown(fabaoMagicmodel::kNotRunning), 1u);
    settle();
    EXPECT_TRUE(sent151().empty());
}

TEST_F(Temple, TableLookups) {
    // The argument is an option number, not a draw count: option 2 means ten draws.
    const auto ten = fabaoMagicmodel::GetBuyItem(2);
    ASSERT_TRUE(ten);
    EXPECT_EQ(ten->count, 10);
    const auto seven = fabaoMagicmodel::GetBuyItem(7);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->count, 1) << "any other type counts as a single draw";
    EXPECT_EQ(fabaoMagicmodel::GetBuyItem(std::nullopt), std::nullopt);
    // Not running: row 1 (100 a draw); running with row 2: 80.
    EXPECT_EQ(fabaoMagicmodel::currentConf()->consumeMoney1.front().count, 100);
    running(2);
    EXPECT_EQ(fabaoMagicmodel::currentConf()->consumeMoney1.front().count, 80);
    EXPECT_EQ(fabaoMagicmodel::GetRewardCfgByIndex(16)->count, 10);
    EXPECT_EQ(fabaoMagicmodel::GetRewardCfgByIndex(17), std::nullopt);

    EXPECT_EQ(temple().GetRewardDataList(), std::nullopt) << "before any draw";
    // No 151/45 data was delivered in this test, so the rewards are found without it. Indexes 1
    // and 16 resolve and 40 is dropped, which leaves two.
    deliver(151, 46, drawBody({1, 40, 16}));
    const auto list = temple().GetRewardDataList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 2u) << "an index the pool lacks is skipped";
    temple().fini();
    EXPECT_TRUE(temple().getRewardIndexs()) << "the draw's indexes stay after a reset";
}

TEST_F(Temple, TheDataOpensTheWindowAndLaterRefreshesIt) {
    auto win = openTemple(12, 0);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->widgets().rewardDes->getString(), "累计12次");
    EXPECT_EQ(win->widgets().itemName[0]->getString(), "洗炼石*1");
    // The widget arrays count from 0 and the cells from 1, so element 4 is cell 5, one of the two
    // grand prizes in templeBody.
    EXPECT_EQ(win->widgets().cellBg[4]->getRenderFile(), "ui/FabaoMagic/item_bg2.png") << "a grand prize";
    EXPECT_EQ(win->widgets().money[0]->getString(), "100");
    EXPECT_NE(win->widgets().buy[1]->getTitleText().find("购买\n洗炼石10个"), std::string::npos);
    EXPECT_FALSE(win->widgets().select->isVisible());
    deliver(151, 45, templeBody(9, 31, 1));
    auto again = std::dynamic_pointer_cast<fabaoMagic>(UIManager::instance().find_window(fabaoMagicWinView::kWindowName));
    EXPECT_EQ(again, win) << "refreshed, not rebuilt";
    EXPECT_EQ(win->widgets().rewardDes->getString(), "累计31次");
}

TEST_F(Temple, TheOpenWindowFollowsTheUnboundYuanbao) {
    RoleInfoModel::instance().init();
    registry().create_player_avatar(4242);
    auto win = openTemple();
    ASSERT_NE(win, nullptr);
    const auto row = static_cast<std::uint8_t>(playerprops::rowOf(playerprops::kHeroRows, "noBindYuanBao") - 1);
    // The last amount is above 2,147,483,647, the signed 32-bit maximum, so it would show as
    // negative if it were read as signed anywhere on the way. Zero checks that an emptied balance
    // is still written.
    for (std::uint32_t amount : {8800u, 0u, 4'000'000'000u}) {
        deliver(0, 7, Body().u8(1).u8(row).u32(amount));
        EXPECT_EQ(win->widgets().myMoney->getString(), std::to_string(amount));
    }
}

TEST_F(Temple, PurchasesAndVouchers) {
    auto win = openTemple();
    ASSERT_NE(win, nullptr);
    forget();
    win->clickBuy(1);
    // The body is the draw count followed by the voucher flag, here one draw without a voucher.
    EXPECT_EQ(sent151Now(1).back(), (SentFrame{151, 46, Body().u8(1).u8(0).bytes()}));
    EXPECT_EQ(shown(fabaoMagic::kUseVoucher), 0u);
    testsupport::holdItems(kVoucher, 3);
    win->clickBuy(1);
    EXPECT_EQ(sent151Now(2).back(), (SentFrame{151, 46, Body().u8(1).u8(1).bytes()}));
    EXPECT_EQ(shown(fabaoMagic::kUseVoucher), 1u);
    // The bag still holds three vouchers, yet the flag stays 0 for this option.
    win->clickBuy(3);
    EXPECT_EQ(sent151Now(3).back(), (SentFrame{151, 46, Body().u8(50).u8(0).bytes()}));
    EXPECT_EQ(shown(fabaoMagic::kUseVoucher), 1u) << "fifty draws never use vouchers";
    EXPECT_EQ(win->selectNumber(), 50);
}

TEST_F(Temple, TheFrameRestsOnTheLastDrawnCell) {
    auto win = openTemple();
    ASSERT_NE(win, nullptr);
    // The first cell, the last cell and one between, drawn in turn in one window, so later runs
    // must also land correctly after an earlier one. Index 3 comes first in each draw and must not
    // be the resting place.
    for (int last : {1, 16, 7}) {
        SCOPED_TRACE(last);
        deliver(151, 46, drawBody({3, last}));
        EXPECT_TRUE(win->drawing());
        EXPECT_TRUE(win->widgets().select->isVisible());
        runAnimation(*win);
        EXPECT_FALSE(win->drawing());
        EXPECT_EQ(win->frameCell(), last);
    }
    EXPECT_NE(UIManager::instance().find_window(ActRewardDisplayWin::kWindowName), nullptr);
    ASSERT_TRUE(shownResult());
    EXPECT_EQ(shownResult()->rewards.size(), 2u);
}

TEST_F(Temple, IndexesWithoutACellAreSkippedAndNoneLeftEndsAtOnce) {
    auto win = openTemple();
    ASSERT_NE(win, nullptr);
    forget();
    // The pool has 16 cells, so neither index has one. With no run to wait for, the collect
    // request 151/48 goes out straight away.
    deliver(151, 46, drawBody({40, 200}));
    EXPECT_FALSE(win->drawing()) << "nothing to run over";
    EXPECT_EQ(sent151Now(1).back(), (SentFrame{151, 48, {}}));
    deliver(151, 46, drawBody({4, 99}));
    runAnimation(*win);
    EXPECT_EQ(win->frameCell(), 4) << "the last index with a cell";
}

TEST_F(Temple, TheSkipBoxJumpsTheFrameAndCollectsAtOnce) {
    auto win = openTemple();
    ASSERT_NE(win, nullptr);
    win->clickSkip(true);
    forget();
    // Makes the ten-draw option current; the result window takes its caption, text and price from
    // it.
    win->clickBuy(2);
    deliver(151, 46, drawBody({2, 9, 12}));
    EXPECT_FALSE(win->drawing());
    EXPECT_EQ(win->frameCell(), 12);
    // Two frames are expected: the purchase, then the collect request that normally waits for the
    // frame to stop.
    const auto sent = sent151Now(2);
    EXPECT_EQ(sent.back(), (SentFrame{151, 48, {}}));
    ASSERT_TRUE(shownResult());
    EXPECT_EQ(shownResult()->againCaption, "再买10个");
    EXPECT_EQ(shownResult()->desc, "抽10次");
    // The ten-draw option has its own price, 900, rather than ten times the single price of 100.
    EXPECT_EQ(shownResult()->moneyValue, 900);

    // Closing after a draw sends 151/48 again.
    forget();
    win->clickClose();
    EXPECT_EQ(sent151Now(1).back(), (SentFrame{151, 48, {}}));
    EXPECT_EQ(UIManager::instance().find_window(fabaoMagicWinView::kWindowName), nullptr);
}

TEST_F(Temple, ClosingBeforeAnyDrawSendsNothing) {
    auto win = openTemple();
    ASSERT_NE(win, nullptr);
    forget();
    win->clickClose();
    settle();
    EXPECT_TRUE(sent151().empty());
}

TEST_F(Temple, ChestsByTheClaimedBitsAndTheCount) {
    // With 30 draws against targets 1, 10, 30, 50 and 100, chest 1 is already claimed, chests 2
    // and 3 can be claimed and chest 4 is still short.
    auto win = openTemple(30, 0b00001);
    ASSERT_NE(win, nullptr);
    const auto& w = win->widgets();
    // chestText counts from 0, while glows() and clickChest() take chest numbers from 1.
    EXPECT_EQ(w.chestText[0]->getString(), "已领取");
    EXPECT_FALSE(win->glows(1));
    EXPECT_EQ(w.chestText[1]->getString(), "可领取");
    EXPECT_TRUE(win->glows(2));
    EXPECT_EQ(w.chestText[2]->getString(), "可领取") << "the count equal to the target";
    EXPECT_EQ(w.chestText[3]->getString(), "累计50次");
    EXPECT_FALSE(win->glows(4));

    forget();
    win->clickChest(2);
    EXPECT_TRUE(w.claimPanel->isVisible());
    EXPECT_EQ(w.claimConfirm->getTitleText(), "可领取");
    EXPECT_EQ(w.claimAwards->getChildrenCount(), 1u);
    // The confirm button acts on the state of the chest last clicked: it sends the number of a
    // claimable chest and sends nothing for one not yet reached.
    win->clickRewardConfirm();
    EXPECT_EQ(sent151Now(1).back(), (SentFrame{151, 47, Body().u8(2).bytes()}));
    win->clickChest(4);
    EXPECT_EQ(w.claimConfirm->getTitleText(), "去完成");
    win->clickRewardConfirm();
    settle();
    EXPECT_EQ(sent151().size(), 1u) << "a target not reached claims nothing";

    // The claim panel's single draw makes option 1 current.
    win->clickBuy(3);
    win->clickChest(1);
    EXPECT_EQ(w.claimConfirm->getTitleText(), "确定");
    win->clickRewardDraw();
    EXPECT_EQ(win->curBtnIndex(), 1);
    EXPECT_EQ(win->selectNumber(), 1);
    // The third frame since the capture was emptied, after the claim and the fifty draws.
    EXPECT_EQ(sent151Now(3).back(), (SentFrame{151, 46, Body().u8(1).u8(0).bytes()}));

    // The new mask adds bit 1, which marks chest 2 as claimed and ends its glow although the count
    // is unchanged.
    deliver(151, 45, templeBody(7, 30, 0b00011));
    EXPECT_EQ(w.chestText[1]->getString(), "已领取");
    EXPECT_FALSE(win->glows(2));
}

TEST_F(Temple, AtZeroSecondsTheWindowClosesAndTheButtonGoes) {
    // The HUD has to come first: its start resets the window manager, which would take an open
    // temple window with it.
    hudUp();
    heroLevel(130);
    auto win = openTemple();
    ASSERT_NE(win, nullptr);
    temple().showBtn();
    run(0.7f);
    ASSERT_TRUE(MainPanel::find()->findSecondRowBtn(OperationalActivitiesConfig::FABAOMAGIC));
    const long long left = win->secondsLeft();
    EXPECT_GT(left, kLong - 2);
    // The seconds follow the game clock, not the count of ticks.
    GameModel::instance().setServerTime(GameModel::instance().getServerTimeStamp() + 100);
    win->tick();
    // One tick after a jump of 100 s must take off about 100; the one second of slack allows for
    // rounding.
    EXPECT_LE(win->secondsLeft(), left - 99);
    // Together with the 100 s above, this puts the clock past the activity's end, so a single tick
    // closes the window and removes the button.
    GameModel::instance().setServerTime(GameModel::instance().getServerTimeStamp() + kLong);
    win->tick();
    EXPECT_EQ(UIManager::instance().find_window(fabaoMagicWinView::kWindowName), nullptr);
    EXPECT_FALSE(MainPanel::find()->findSecondRowBtn(OperationalActivitiesConfig::FABAOMAGIC));
    EXPECT_FALSE(temple().hasButton());
}

}  // namespace
}  // namespace fabaotest
