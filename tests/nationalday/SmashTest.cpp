// The egg and balloon smash: the board, the prompts and their shared
// do-not-ask flags, the hammer and its one claim per result, the finds and
// the vertical ticker.
#include "common/ui/WindowNames.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/guoQingActivity/view/GuoQingZaDanLayer.h"
#include "gamecore/systems/qiqiubaopo/view/QiqiubaopoWin.h"
#include "tests/nationalday/NationalDayTest.h"
#include "tests/support/Tap.h"

namespace nationaltest {
namespace {

// Each test starts on the smash page with nothing opened. The slots and finds live in
// GuoQingZaDanModel, which the balloon window's board follows too, so one delivered message can
// reach both views.
class Smash : public NationalDayTest {
protected:
    void SetUp() override {
        // The base setup registers the window and clears the models, so it has to run before the
        // page is opened.
        NationalDayTest::SetUp();
        openGuoQingOn(4, 57);
        page = currentPage<GuoQingZaDanLayer>();
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests may
        // use the page without checking it again.
        ASSERT_NE(page, nullptr);
        forget();
    }
    ZaDanBoard& b() { return page->board(); }
    std::vector<int> claims() { return capture->bytesOf(151, 97); }
    // The box on top of the screen, none while no box is open.
    static std::shared_ptr<Popup> prompt() {
        const auto open = Popup::openPopups();
        return open.empty() ? nullptr : open.back();
    }

    GuoQingZaDanLayer* page = nullptr;
};

TEST_F(Smash, ShowingThePageAsksForTheBoardAndTheFinds) {
    // Row 4 is already open, so this shows the same page a second time. Only the last two messages
    // are compared, which leaves room for others before them.
    guoqingWin()->openTabById(4);
    const auto sent = capture->sent();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2].sub, 95);
    EXPECT_EQ(sent.back().sub, 98);
}

TEST_F(Smash, EightEntriesShowTheResetButtonSevenHideItAndSlotsOutsideTheBoardAreIgnored) {
    board({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_TRUE(b().widget("Button_chongzhi")->isVisible());
    EXPECT_FALSE(b().slotClickable(3)) << "an opened slot is not clickable";
    // The list again has eight entries, but the slots run from 1 to 8, so 9 does not count. Seven
    // are opened and slot 8 is left, which gives one unopened slot.
    board({1, 2, 3, 4, 5, 6, 7, 9});
    EXPECT_FALSE(b().widget("Button_chongzhi")->isVisible()) << "slot 9 is not on the board";
    EXPECT_TRUE(b().slotClickable(8));
    EXPECT_EQ(zadan().unopenedSlots(), 1);
}

TEST_F(Smash, OpenAllAsksForThePriceOfEveryUnopenedSlot) {
    const int price = GuoQingZaDanModel::getCost();
    // With a price of 0 both prompts below would show the same sum, and the count of slots would
    // go untested.
    ASSERT_GT(price, 0);
    // No slot is opened yet, so the price is for all 8. With five opened, the second prompt asks
    // for 8 - 5 = 3.
    b().clickOpenAll();
    ASSERT_TRUE(prompt());
    EXPECT_EQ(prompt()->content(), "是否花费" + std::to_string(8 * price) + "元宝戳破剩余全部气球\n");
    prompt()->clickCancel();
    board({1, 2, 3, 4, 5});
    b().clickOpenAll();
    ASSERT_TRUE(prompt());
    EXPECT_EQ(prompt()->content(), "是否花费" + std::to_string(3 * price) + "元宝戳破剩余全部气球\n");
    forget();
    prompt()->clickOk();
    EXPECT_EQ(capture->sentOf(151, 101).size(), 1u);
}

TEST_F(Smash, DoNotAskTickedOnThePageSilencesTheBalloonWindowToo) {
    b().clickSlot(2);
    ASSERT_TRUE(prompt());
    EXPECT_EQ(prompt()->content(), "是否花费" + std::to_string(GuoQingZaDanModel::getCost()) + "元宝戳破气球\n");
    // The box is ticked before OK, as OK closes the prompt. OK also sends the opening of slot 2,
    // so ticking does not replace the action.
    prompt()->clickTickBox();
    prompt()->clickOk();
    EXPECT_EQ(capture->bytesOf(151, 96), (std::vector<int>{2}));
    UIManager::instance().showWindow(winnames::QiqiubaopoWin);
    auto* balloon = win<QiqiubaopoWin>(winnames::QiqiubaopoWin);
    ASSERT_NE(balloon, nullptr);
    // Only what the balloon window sends next should be compared below, not the earlier opening of
    // slot 2.
    forget();
    balloon->board().clickSlot(5);
    EXPECT_FALSE(prompt()) << "the same tip key";
    EXPECT_EQ(capture->bytesOf(151, 96), (std::vector<int>{5}));
}

TEST_F(Smash, TheHammerRevealsThenClaimsOnceAndAutoModeClaimsAtOnce) {
    board({});
    results({3});
    EXPECT_TRUE(b().showing());
    EXPECT_TRUE(claims().empty()) << "the hammer is still on its way";
    // The claim goes out when the hammer reveals the slot, not when the result arrives. 0.35
    // seconds are enough for that, and the longer run afterwards would expose a second claim.
    run(0.35f);
    EXPECT_EQ(claims(), (std::vector<int>{3}));
    EXPECT_FALSE(b().slotClickable(3)) << "revealed before the next board";
    run(0.5f);
    EXPECT_EQ(claims(), (std::vector<int>{3})) << "one claim";
    forget();
    testsupport::tap(*b().widget("CheckBox_auto"));
    ASSERT_TRUE(b().isAuto());
    // No time is run after this result, so the claim must be sent while the message is being
    // handled.
    results({5});
    EXPECT_FALSE(b().showing()) << "auto mode draws nothing";
    EXPECT_EQ(claims(), (std::vector<int>{5}));
}

TEST_F(Smash, AViewDestroyedWhileHammersRunClaimsEachSlotAndAHiddenPageKeepsItsHammers) {
    board({});
    results({1, 6});
    guoqingWin()->openTabById(4);  // shown again: hidden and shown, the hammers go on
    run(0.35f);
    EXPECT_EQ(claims(), (std::vector<int>{1, 6}));
    forget();
    results({2, 7});
    // Closing the window takes the view away before its hammers land. Both claims must therefore
    // go out at once, with no time run in between; otherwise the results would stay unclaimed.
    UIManager::instance().hide_window(GuoQingActivityModel::kWindowName);
    EXPECT_EQ(claims(), (std::vector<int>{2, 7})) << "each slot claimed with its number as the window goes";
    run(0.5f);
    EXPECT_EQ(claims(), (std::vector<int>{2, 7})) << "and never again, never without a slot";
}

TEST_F(Smash, TwoViewsAnimateOneResultAndSendOneClaim) {
    // The balloon window opens over the page, so two boards are alive when the result arrives.
    // Each draws its own hammer, but the claim must be sent once for the slot, not once for each
    // board.
    UIManager::instance().showWindow(winnames::QiqiubaopoWin);
    board({});
    forget();
    results({4});
    auto* balloon = win<QiqiubaopoWin>(winnames::QiqiubaopoWin);
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(b().showing());
    EXPECT_TRUE(balloon->board().showing());
    run(0.35f);
    EXPECT_EQ(claims(), (std::vector<int>{4}));
}

TEST_F(Smash, TheTickerStandsWithThreeRunsWithFourAndCyclesThem) {
    finds(3);
    EXPECT_FALSE(b().ticker().running());
    EXPECT_EQ(b().ticker().lineNodes().size(), 3u);
    oneFind("p4");
    EXPECT_TRUE(b().ticker().running()) << "a fourth record starts it";
    // The records that come in at the bottom, in order.
    std::vector<std::size_t> shown;
    // This is a copy, so the step below cannot change it before the comparison.
    auto last = b().ticker().lineNodes();
    // The frame limit ends the loop if no line is ever replaced; the comparison after it then
    // fails and the test does not hang.
    for (int frame = 0; frame < 5000 && shown.size() < 5; ++frame) {
        // The board hands out its ticker as const, and step changes it. Stepping by hand moves the
        // lines without running the clock.
        const_cast<VerticalTicker&>(b().ticker()).step();
        const auto& now = b().ticker().lineNodes();
        for (std::size_t i = 0; i < now.size(); ++i) {
            // A different node in the same place means that the line was replaced. Its record
            // index counts from 0, so 3 is the find "p4".
            if (now[i] != last[i] && b().ticker().shownRecords()[i]) shown.push_back(*b().ticker().shownRecords()[i]);
        }
        last = now;
    }
    EXPECT_EQ(shown, (std::vector<std::size_t>{0, 1, 2, 3, 0})) << "records 1, 2, 3, 4, 1 come in again";
    EXPECT_LE(b().ticker().lineNodes().size(), 4u);
}

TEST_F(Smash, FiftyFindsAreKeptAndTheFinderNameIsEscaped) {
    finds(60);
    EXPECT_EQ(zadan().data().allData->size(), 60u) << "a full list keeps all";
    finds(50);
    // The limit of 50 works when a single find is added: 50 and one more make 51, the oldest,
    // "p1", drops out, and "p2" becomes the first.
    oneFind("x");
    ASSERT_EQ(zadan().data().allData->size(), 50u);
    EXPECT_EQ(zadan().data().allData->front().name, "p2");
    EXPECT_EQ(zadan().data().allData->back().name, "x");
    // The finder's name has the form of rich-text markup itself. It must neither leave "{t=" in
    // the plain text nor swallow the words that follow it.
    const auto markup = ZaDanBoard::recordMarkup("{t=label,txt=坏}", GuoQingZaDanLayer::kFoundWord, 101, 2);
    EXPECT_EQ(RichTextHelper::plainText(markup).find("{t="), std::string::npos) << markup;
    EXPECT_NE(RichTextHelper::plainText(markup).find("通过砸蛋获得"), std::string::npos);
}

// A find reads as one sentence on the page and in the balloon window: the
// finder, how, "获得" once, then the item and its count.
TEST_F(Smash, AFindReadsAsOneSentenceWithoutADoubledWord) {
    for (const char* how : {GuoQingZaDanLayer::kFoundWord, QiqiubaopoWin::kFoundWord}) {
        const std::string plain = RichTextHelper::plainText(ZaDanBoard::recordMarkup("逍遥子", how, 101, 2));
        EXPECT_EQ(plain.find("获得获得"), std::string::npos) << plain;
        // rfind with start 0 can match only at the very beginning, so this checks what the
        // sentence starts with.
        EXPECT_EQ(plain.rfind("逍遥子通过", 0), 0u) << plain;
        EXPECT_NE(plain.find("获得小还丹X2"), std::string::npos) << "item 101's name"
            << plain;
    }
}

TEST_F(Smash, AMalformedBoardGetsTheErrorBannerAndPlayGoesOn) {
    // The body announces 1000 entries and holds a single number, so reading runs out of data. The
    // valid board after it must still be taken in: 8 - 1 = 7 slots unopened.
    deliver(151, 95, Body().i32(1000).i32(1));
    EXPECT_GE(errorBanners(151), 1u);
    board({1});
    EXPECT_EQ(zadan().unopenedSlots(), 7);
}

}  // namespace
}  // namespace nationaltest
