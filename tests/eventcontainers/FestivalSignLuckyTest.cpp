// The festival sign-in (calendar, day clicks, boxes, box window, sound, red
// dot) and the lucky number (slots, draw count, the lever gesture, the draw's
// delayed refresh, the first data's red dots) against the loopback peer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/sound/AudioManager.h"
#include "gamecore/systems/activity/view/ActivityWidgets.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "tests/eventcontainers/FestivalPagesTest.h"
#include "tests/support/Tap.h"

namespace {

using testsupport::Body;
using testsupport::SentFrame;

// Each test opens the sign-in page on row 1, feeds it state messages 150/101 through signState,
// then clicks and reads back both the page and the shared FestivalSignModel singleton. As used
// here, a day state of 0 is a missed day, 1 can be signed and 2 is signed, while a box state of 0
// is not ready, 1 can be claimed and 2 is opened.
class FestivalSign : public eventtest::FestivalPagesTest {
protected:
    // The current day doubles as the number of day states, since no separate count is written, so
    // `days` must hold exactly `curDay` entries. Boxes do carry a count. signState(3, {0, 2, 1},
    // {1, 0, 2}) becomes the bytes 3, 0, 2, 1, 3, 1, 0, 2.
    void signState(int curDay, const std::vector<int>& days, const std::vector<int>& boxes) {
        Body b;
        b.u8(static_cast<std::uint8_t>(curDay));
        for (int d : days) b.u8(static_cast<std::uint8_t>(d));
        b.u8(static_cast<std::uint8_t>(boxes.size()));
        for (int s : boxes) b.u8(static_cast<std::uint8_t>(s));
        deliver(150, 101, b.bytes());
    }
    // Gives null when the window did not open or shows another kind of page, so callers assert on
    // the result before using it.
    FestivalSignLayer* openSign() { return openFestival<FestivalSignLayer>(1, FestivalSignModel::kSetting); }
    static FestivalSignModel& model() { return FestivalSignModel::instance(); }
};

TEST_F(FestivalSign, DayThreeWithMissedSignedAndTodayDrivesEveryClick) {
    auto* page = openSign();
    ASSERT_NE(page, nullptr);
    signState(3, {0, 2, 1}, {1, 0, 2});
    EXPECT_TRUE(page->slot(1).makeUp());
    EXPECT_TRUE(page->slot(2).isSigned());
    EXPECT_TRUE(page->slot(3).canSign());
    EXPECT_FALSE(page->slot(4).makeUp() || page->slot(4).canSign() || page->slot(4).isSigned());
    // Only day 2 counts: day 1 can still be made up and day 3 is merely open for signing.
    EXPECT_EQ(page->signCount(), 1);
    // Drops the messages captured so far, so that the checks below see only what the clicks send.
    forget();

    page->clickDay(1);
    // The price is read from the model and not written out, so a change in the configured price
    // does not break the expected question.
    const auto price = *model().makeUpPrice();
    const std::string ask = "是否花费" + std::to_string(price.value) + "元宝补签？";
    ASSERT_EQ(popupsWith(ask), 1u) << "the make-up asks with the price and the currency";
    EXPECT_TRUE(capture->sentOf(150, 101).empty()) << "nothing before OK";
    // This takes the first open popup and does not look it up by its text, so the question must be
    // the first one in the list.
    Popup::openPopups().front()->clickOk();
    EXPECT_EQ(capture->sentOf(150, 101), (std::vector<SentFrame>{{150, 101, {1}}}));
    forget();

    page->clickDay(2);
    EXPECT_TRUE(capture->sentOf(150, 101).empty()) << "a signed day does nothing";
    EXPECT_EQ(toasts("请明天再来领取"), 0u);
    page->clickDay(3);
    EXPECT_EQ(capture->sentOf(150, 101), (std::vector<SentFrame>{{150, 101, {3}}}));
    // Day 4 lies after the current day 3, so the click only shows a toast. The count of one below
    // is still day 3's message.
    page->clickDay(4);
    EXPECT_EQ(toasts("请明天再来领取"), 1u);
    EXPECT_EQ(capture->sentOf(150, 101).size(), 1u);
}

TEST_F(FestivalSign, BoxesShakeStayOrOpenAndTheDotFollowsThem) {
    auto* page = openSign();
    ASSERT_NE(page, nullptr);
    // All three days are signed, so from here on the red dot depends on the boxes alone.
    signState(3, {2, 2, 2}, {1, 0, 2});
    EXPECT_TRUE(page->box(1).rocking());
    EXPECT_FALSE(page->box(2).rocking());
    EXPECT_EQ(page->box(2).state(), 0);
    EXPECT_EQ(page->box(3).picture(), "ui/festivalActivity/box_3_open.png");
    EXPECT_TRUE(model().GetHasSign());
    EXPECT_TRUE(model().checkRedPoint()) << "a claimable box keeps the dot although today is signed";
    // Box 1 goes from claimable to opened. With today signed and no box left in state 1, nothing
    // keeps the dot on.
    signState(3, {2, 2, 2}, {2, 0, 2});
    EXPECT_FALSE(page->box(1).rocking());
    EXPECT_FALSE(model().checkRedPoint());
    // Day 4 arrives unsigned with its only listed box already opened, so the dot comes back
    // because of the day and not because of a box.
    signState(4, {2, 2, 2, 1}, {2});
    EXPECT_TRUE(model().checkRedPoint()) << "today not signed";
    EXPECT_EQ(page->box(2).state(), 0) << "a reply with fewer boxes reads 0 for the rest";
}

TEST_F(FestivalSign, ABoxClaimThenTheStateClosesTheWindowWithOneSound) {
    auto* page = openSign();
    ASSERT_NE(page, nullptr);
    // Sound effects are switched on first, because the test goes on to compare the sizes of the
    // sound load history.
    AudioManager::instance().setIsPlaySountEffect(true);
    signState(3, {2, 2, 2}, {1, 0, 0});
    // Box 1 is in state 1, so its window must offer the claim: the confirm button is enabled and
    // the text says the reward can be taken.
    page->onBoxClick(page->box(1), 1);
    auto win = FestivalBoxTipsWin::find();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_number")->getString(),
              "签到累计" + std::to_string(model().GetOpenBoxNeedDay(1)) + "天，可以领取");
    EXPECT_EQ(win->awardCount(), model().getMonthRewardByIndex(1)->awards.size());
    EXPECT_TRUE(win->seekWidgetByName<engine::Button>("Button_confirm")->isTouchEnabled());
    // The claim sends the box number and marks the sound as pending. The window is closed later,
    // by the server's next state message.
    win->onGetClick();
    EXPECT_EQ(capture->sentOf(150, 107), (std::vector<SentFrame>{{150, 107, {1}}}));
    EXPECT_TRUE(model().soundPending());
    const auto before = AudioManager::instance().LoadSoundHistory().size();
    // Box 1 now reads as opened. This one message closes the window and clears the pending sound.
    signState(3, {2, 2, 2}, {2, 0, 0});
    EXPECT_EQ(FestivalBoxTipsWin::find(), nullptr) << "the state closes the box window";
    EXPECT_FALSE(model().soundPending());
    const auto afterClaim = AudioManager::instance().LoadSoundHistory().size();
    // At most one new load is accepted, and no growth at all passes too.
    EXPECT_LE(afterClaim, before + 1);
    // The same state again, now with no claim pending, must leave the history as it was. This
    // keeps ordinary state messages from repeating the claim's sound.
    signState(3, {2, 2, 2}, {2, 0, 0});
    EXPECT_EQ(AudioManager::instance().LoadSoundHistory().size(), afterClaim) << "a sign-in reply plays none";
}

TEST_F(FestivalSign, NoStateYetAndAStateWhileAnotherPageShows) {
    auto* page = openSign();
    ASSERT_NE(page, nullptr);
    // No state message has been delivered yet, so these checks pin the model's defaults: day 1 is
    // current and counts as unsigned.
    EXPECT_TRUE(model().checkRedPoint()) << "no state counts as not signed";
    EXPECT_EQ(model().GetCurDay(), 1);
    // Day 1 is the current day, so there is no toast, but without a state from the server nothing
    // is sent either. Day 2 already counts as a future day.
    page->clickDay(1);
    EXPECT_EQ(toasts("请明天再来领取"), 0u);
    EXPECT_TRUE(capture->sentOf(150, 101).empty());
    page->clickDay(2);
    EXPECT_EQ(toasts("请明天再来领取"), 1u);
    // A state with an unknown day state and fewer days than 14.
    signState(2, {7, 1}, {});
    // State 7 is none of the known values, so the slot must match none of the three conditions
    // instead of falling into one by default.
    EXPECT_FALSE(page->slot(1).makeUp() || page->slot(1).canSign() || page->slot(1).isSigned());
    page->clickDay(1);
    EXPECT_TRUE(capture->sentOf(150, 101).empty()) << "an unknown state does nothing";
    // The slots are numbered from 1 to 14, so 15 and 0 test the two sides just past the range.
    page->clickDay(15);
    page->clickDay(0);
    EXPECT_TRUE(capture->sentOf(150, 101).empty()) << "out-of-range days pick no slot";
}

TEST_F(FestivalSign, TheDayDatesFollowTheRecordAndAShortMessageIsRefused) {
    auto* page = openSign();
    ASSERT_NE(page, nullptr);
    // openSign has put this setting's record on the schedule, so the lookup must follow it.
    const auto* r = yunyingtimemodel::instance().getTimeById(FestivalSignModel::kSetting);
    ASSERT_NE(r, nullptr);
    // Slot 2 is one day after the record's start, hence the added 86400 seconds. Taking the date
    // from the record keeps the expectation right whatever start time the fixture uses.
    const auto d = Utils::format_time_to_info(r->startTime + 86400.0);
    EXPECT_EQ(page->slot(2).dateText(), std::to_string(d.month) + "月" + std::to_string(d.day) + "日");
    // A count of days the packet cannot hold: the banner, the old state kept.
    signState(3, {0, 2, 1}, {0, 0, 0});
    // The first byte announces 200 day states, but a single byte follows. Day 3 must survive,
    // which shows that the message is not applied in part.
    deliver(150, 101, Body().u8(200).u8(1).bytes());
    EXPECT_GE(errorBanners(150), 1u);
    EXPECT_EQ(model().GetCurDay(), 3);
}

// The tests feed the page its data with 151/112, expect a pull of the lever to send 151/113,
// answer with the drawn number in 151/114 and see a claim go out as 151/115. Progress is kept in
// the FestivalLuckyModel singleton, which the base fixture resets before and after each test.
class FestivalLucky : public eventtest::FestivalPagesTest {
protected:
    // `extracting` is the slot that the next draw fills, with 0 meaning no draw is left. The
    // numbers are written without a count, so the callers pass three, and 0 stands for a slot not
    // drawn yet. `canGet` decides whether the claim button is enabled.
    void luckyData(int extracting, std::vector<int> numbers, int reward, int canGet) {
        Body b;
        b.i32(0).i8(static_cast<std::int8_t>(extracting));
        for (int n : numbers) b.i8(static_cast<std::int8_t>(n));
        b.i32(reward).i8(static_cast<std::int8_t>(canGet));
        deliver(151, 112, b.bytes());
    }
    FestivalLuckyLayer* openLucky() { return openFestival<FestivalLuckyLayer>(4, FestivalLuckyModel::kSetting); }
    // A drag from `from` to `to` on the page's lever.
    static void drag(FestivalLuckyLayer& page, engine::Vec2 from, engine::Vec2 to) {
        // Moves and the release are passed on only if the page took the touch, so a drag that
        // starts off the lever never reaches them.
        if (page.touchBegan(from)) {
            page.touchMoved(to);
            page.touchEnded();
        }
    }
};

TEST_F(FestivalLucky, TheSecondSlotDrawsWithTheFirstShown) {
    auto* page = openLucky();
    ASSERT_NE(page, nullptr);
    // Slot 1 already holds 5 and slot 2 is next, so the question marks must remain on slots 2 and
    // 3 only.
    luckyData(2, {5, 0, 0}, 300, 0);
    EXPECT_EQ(page->slotNumber(1), 5);
    EXPECT_FALSE(page->questionShown(1));
    EXPECT_TRUE(page->questionShown(2));
    EXPECT_TRUE(page->questionShown(3));
    EXPECT_EQ(activityview::childOf<engine::Text>(page->view.get(), "Text_cishu")->getString(), "1");
    EXPECT_EQ(activityview::childOf<engine::Text>(page->view.get(), "Text_money")->getString(), "300");
    EXPECT_FALSE(activityview::childOf<engine::Button>(page->view.get(), "Button_lingqu")->isTouchEnabled());
    EXPECT_TRUE(page->hintShown());
    EXPECT_FLOAT_EQ(page->leverRotation(), FestivalLuckyLayer::kLeverRest);
    // The pull goes 30 to the right and 30 up, which is far enough to draw.
    drag(*page, {300, 200}, {330, 230});
    EXPECT_EQ(sent(151, 113), 1u);
    // The model remembers that a draw was sent. The flag drops only after the animation has run,
    // as the last check of this test shows.
    EXPECT_TRUE(FestivalLuckyModel::instance().mySend());
    deliver(151, 114, Body().i32(7).bytes());
    EXPECT_FALSE(FestivalLuckyModel::instance().checkRedPoint());
    run(3.1f);  // the drum's two turns, then the ball's two legs
    EXPECT_EQ(page->slotNumber(2), 7) << "the draw lands in slot 2";
    EXPECT_FALSE(page->questionShown(2));
    EXPECT_FALSE(FestivalLuckyModel::instance().mySend());
}

TEST_F(FestivalLucky, TheLeverIsDrawnInsideTheRectangleWhereItsPullBegins) {
    auto* page = openLucky();
    ASSERT_NE(page, nullptr);
    luckyData(1, {0, 0, 0}, 300, 0);
    auto lever = activityview::childOf<engine::Widget>(page->view.get(), "Image_rocker");
    ASSERT_NE(lever, nullptr);
    // The start rectangle is given by constants while the lever's place comes from the layout, so
    // this test fails if one is moved without the other.
    const engine::Size size = lever->getContentSize();
    // The grip at the top of the lever and its foot, on the screen.
    for (const engine::Vec2 local : {engine::Vec2(size.width / 2, size.height * 0.9f), engine::Vec2(size.width / 2, 0)}) {
        // Converts a point in the lever's own coordinates to the screen, where the rectangle's
        // bounds are measured.
        const engine::Vec2 at = lever->convertToWorldSpace(local);
        EXPECT_TRUE(at.x >= FestivalLuckyLayer::kLeverLeft && at.x <= FestivalLuckyLayer::kLeverRight &&
                    at.y >= FestivalLuckyLayer::kLeverBottom && at.y <= FestivalLuckyLayer::kLeverTop)
            << "drawn at (" << at.x << ", " << at.y << ")";
    }
    const engine::Vec2 grip = lever->convertToWorldSpace({size.width / 2, size.height * 0.9f});
    drag(*page, grip, {grip.x + 40, grip.y + 40});
    EXPECT_EQ(sent(151, 113), 1u) << "a pull from the lever's grip draws";
}

// A finger's drag through the screen's event dispatcher: down at `from`, one
// move to `to`, up there; whatever lies topmost at `from` takes it.
void dragOnScreen(engine::Vec2 from, engine::Vec2 to) {
    engine::EventDispatcher& dispatcher = engine::Director::instance().getEventDispatcher();
    // One touch object serves all three events, which hold a pointer to it, so it must live until
    // the last dispatch. Each drag takes a new serial.
    engine::Touch finger(2001, engine::Touch::newSerial(), from);
    engine::EventTouch down(engine::EventTouch::EventCode::Began, {&finger});
    dispatcher.dispatchEvent(down);
    // Moving the touch itself means that both the move and the release are reported at `to`.
    finger.moveTo(to);
    engine::EventTouch moved(engine::EventTouch::EventCode::Moved, {&finger});
    dispatcher.dispatchEvent(moved);
    engine::EventTouch up(engine::EventTouch::EventCode::Ended, {&finger});
    dispatcher.dispatchEvent(up);
}

TEST_F(FestivalLucky, AFingerPullingTheLeverOnTheOpenWindowDrawsAndTheSlotShowsTheNumber) {
    // Two settings are put on the schedule, so the window gets two tabs. This test goes through
    // the HUD button and the tabs instead of openFestival, to cover the path of a real touch.
    record(FestivalLuckyModel::kSetting, FestivalActivityModel::kRecordIndex);
    record(55, FestivalActivityModel::kRecordIndex);
    FestivalActivityModel::instance().showBtn();
    auto button = FestivalActivityModel::instance().hudButton().widget();
    ASSERT_TRUE(button);
    testsupport::tap(*button);
    auto* win = dynamic_cast<FestivalActivityWin*>(
        UIManager::instance().find_window(FestivalActivityModel::kWindowName).get());
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(win->tabs().items().size(), 2u);
    testsupport::tap(*win->tabs().items()[1]);  // 幸运数字, after the sign-in
    auto* page = shown<FestivalLuckyLayer>(FestivalActivityModel::kWindowName);
    ASSERT_NE(page, nullptr);
    luckyData(1, {0, 0, 0}, 0, 0);
    forget();
    auto lever = activityview::childOf<engine::Widget>(page->view.get(), "Image_rocker");
    const engine::Size size = lever->getContentSize();
    const engine::Vec2 grip = lever->convertToWorldSpace({size.width / 2, size.height * 0.9f});
    // A finger that starts on the slots, beside the lever, pulls nothing.
    auto slot = activityview::childOf<engine::Widget>(page->view.get(), "Image_tag2");
    // The first drag has the same length and direction as the second one, so only its starting
    // point can explain that nothing is sent.
    dragOnScreen(engine::tapPoint(*slot), engine::tapPoint(*slot) + engine::Vec2(40, 40));
    EXPECT_EQ(sent(151, 113), 0u);
    dragOnScreen(grip, grip + engine::Vec2(40, 40));
    EXPECT_EQ(sent(151, 113), 1u) << "the pull reaches the page through the open window";
    // The test answers its own request: the peer's number 6 must land in slot 1, the slot named by
    // the data above.
    deliver(151, 114, Body().i32(6).bytes());
    run(3.1f);
    EXPECT_EQ(page->slotNumber(1), 6) << "the drawn number stands in the first slot";
    EXPECT_FALSE(page->questionShown(1));
}

TEST_F(FestivalLucky, ANineTakesTheLongFlightAndAnEightTheShortOne) {
    struct Case {
        // `refresh` is how many seconds after the ball's landing the delayed refresh is due.
        int number;
        float refresh;
    } cases[] = {{9, 1.2f}, {8, 0.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        auto* page = openLucky();
        ASSERT_NE(page, nullptr);
        luckyData(1, {0, 0, 0}, 0, 0);
        deliver(151, 114, Body().i32(c.number).bytes());
        run(2.0f + 1.0f + 0.05f);  // the drum's two turns and the ball's two legs
        ASSERT_TRUE(page->refreshPending());
        // For 9, the time since landing is now 0.05 + 1.05 = 1.10 seconds, just short of 1.2. The
        // next 0.3 seconds take it to 1.40, past the mark. For 8 the same steps give 0.50 and 0.80
        // around 0.6.
        run(c.refresh - 0.15f);
        EXPECT_TRUE(page->refreshPending());
        run(0.3f);
        EXPECT_FALSE(page->refreshPending());
        // Closing the window and letting time pass makes the next case start from a newly opened
        // page.
        UIManager::instance().closeWindow(FestivalActivityModel::kWindowName);
        run(0.05f);
    }
}

TEST_F(FestivalLucky, ThreeOpeningsThenOneDragSendOneDraw) {
    // Opening and closing repeatedly would expose touch handling left behind by closed pages,
    // which would turn one drag into several draws.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(openLucky(), nullptr);
        luckyData(1, {0, 0, 0}, 0, 0);
        UIManager::instance().closeWindow(FestivalActivityModel::kWindowName);
        run(0.05f);
    }
    auto* page = openLucky();
    ASSERT_NE(page, nullptr);
    luckyData(1, {0, 0, 0}, 0, 0);
    forget();
    drag(*page, {260, 130}, {300, 170});
    EXPECT_EQ(sent(151, 113), 1u);
    drag(*page, {100, 100}, {200, 200});
    // Height 200 is accepted in other tests with x at 300, so here it is x 560 that lies outside.
    drag(*page, {560, 200}, {600, 260});
    EXPECT_EQ(sent(151, 113), 1u) << "a drag from outside the rectangle never draws";
    drag(*page, {300, 200}, {310, 260});
    EXPECT_EQ(sent(151, 113), 1u) << "not far enough to the right";
}

TEST_F(FestivalLucky, NoDrawLeftSendsNothingAndAClaimRedrawsOnly) {
    auto* page = openLucky();
    ASSERT_NE(page, nullptr);
    // No draw is left and a reward of 345 can be claimed, so a pull long enough to draw elsewhere
    // must send nothing.
    luckyData(0, {3, 4, 5}, 345, 1);
    EXPECT_FALSE(page->hintShown());
    drag(*page, {300, 200}, {340, 240});
    EXPECT_EQ(sent(151, 113), 0u);
    page->clickClaim();
    EXPECT_EQ(sent(151, 115), 1u);
    // The claim only marks itself as under way. The next 151/112 message clears the mark, and its
    // zero for `canGet` disables the button.
    EXPECT_TRUE(FestivalLuckyModel::instance().mylingqu());
    luckyData(0, {3, 4, 5}, 345, 0);
    EXPECT_FALSE(FestivalLuckyModel::instance().mylingqu());
    EXPECT_FALSE(activityview::childOf<engine::Button>(page->view.get(), "Button_lingqu")->isTouchEnabled());
}

TEST_F(FestivalLucky, ASlotOutsideOneToThreeAnimatesButFillsNothing) {
    auto* page = openLucky();
    ASSERT_NE(page, nullptr);
    // Slot 4 does not exist. The number that arrives must run through the animation without being
    // written to any of the three slots.
    luckyData(4, {0, 0, 0}, 0, 0);
    deliver(151, 114, Body().i32(6).bytes());
    run(4.0f);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(page->slotNumber(k).has_value());
        EXPECT_TRUE(page->questionShown(k));
    }
    EXPECT_FALSE(FestivalLuckyModel::instance().mySend());
}

TEST_F(FestivalLucky, OnlyTheFirstDataOfARunRecomputesTheDots) {
    // The flag must be set before the data arrives, as the first message clears it. No page is
    // open here, so the model alone has to update the dots.
    FestivalLuckyModel::instance().setFirstLuckyData(true);
    luckyData(1, {0, 0, 0}, 0, 0);
    EXPECT_FALSE(FestivalLuckyModel::instance().isFirstLuckyData());
    EXPECT_TRUE(FestivalLuckyModel::instance().checkRedPoint());
    EXPECT_TRUE(FestivalActivityModel::checkPonit3());
}

}  // namespace
