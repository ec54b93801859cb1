// The centre notices on a headless director: stacking, the shift, the
// stagger, the exit, the adjustment on removal, the frame timer, plain and
// rich texts, the big notice, and ChatModel::showText reaching them.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "tests/window/WindowTest.h"

namespace {

using Item = std::shared_ptr<CenterNoticeItem>;
// One frame of simulated time in this suite. A show time of 0.6 s is 60 such frames, and a
// tolerance of 2 * kDt allows an event to land two frames early or late.
constexpr float kDt = 0.01f;

// The notices, their shift and their timer are static state of CenterNotice, shared by the whole
// process. The fixture therefore empties them on both sides of a test, so that no notice left on
// the stack moves the positions or show times that the next test expects.
class CenterNoticeTest : public windowtest::WindowTest {
protected:
    // The base set-up comes first because the visible size is read from its director; the expected
    // heights below are fractions of that size.
    void SetUp() override {
        WindowTest::SetUp();
        CenterNotice::clearAll();
        visible = director().getVisibleSize();
    }
    // The reverse order of SetUp: the notices go while the window fixture still stands.
    void TearDown() override {
        CenterNotice::clearAll();
        WindowTest::TearDown();
    }

    // Heights grow upwards: an older notice, pushed up by newer ones, has the greater y.
    static float y(const Item& item) { return item->view()->getPositionY(); }
    // Frames until the current shift has ended.
    void finishShift() {
        // A positive maxOffsetY means that a shift is running; with none running no frame is
        // stepped. The bound of 1000 frames turns a shift that never ends into a failed assertion
        // instead of a hang. A failed ASSERT here leaves only this helper, so the calling test
        // still runs on.
        for (int i = 0; i < 1000 && CenterNotice::maxOffsetY() > 0.0f; ++i) step(1, kDt);
        ASSERT_EQ(CenterNotice::maxOffsetY(), 0.0f);
    }

    engine::Size visible;
};

TEST_F(CenterNoticeTest, ThreeInOneFrameStackThenLeaveStaggeredOldestFirst) {
    // All three are added before a frame is stepped, so each is queued behind the one before and
    // waits 0.6 s longer: 0.6, 1.2 and 1.8 s.
    for (const char* text : {"一", "二", "三"}) CenterNotice::addNotice(text);
    // A copy, not a reference: the loop below still reads each item after the queue has dropped
    // it, and the shared pointers in the copy keep items and panels alive until then.
    const auto items = CenterNotice::items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(CenterNotice::timerRunning());
    EXPECT_FLOAT_EQ(items[0]->getShowTime(), 0.6f);
    EXPECT_FLOAT_EQ(items[1]->getShowTime(), 1.2f);
    EXPECT_FLOAT_EQ(items[2]->getShowTime(), 1.8f);

    step(1, kDt);
    EXPECT_EQ(items[0]->getTick(), 0.0f) << "no clock runs while the stack shifts";
    EXPECT_FLOAT_EQ(y(items[2]), visible.height * 0.7f) << "the newest does not move";
    finishShift();
    // The newest rests at 0.7 of the visible height. The first push lifts a notice by 31 px and
    // the second by 30 more, so the oldest of three ends 61 px above the base.
    const float base = visible.height * 0.7f;
    EXPECT_FLOAT_EQ(y(items[2]), base);
    EXPECT_FLOAT_EQ(y(items[1]), base + 31.0f);
    EXPECT_FLOAT_EQ(y(items[0]), base + 61.0f);
    EXPECT_EQ(items[0]->getTick(), 0.0f) << "the clocks start once the shift has ended";

    // Leaving times, rises and the fade, frame by frame.
    std::array<float, 3> leaving{-1, -1, -1};
    // Minus one means not seen yet. Recorded times start at kDt, so a negative value cannot be
    // mistaken for one.
    std::array<float, 3> removed{-1, -1, -1};
    std::array<float, 3> startY{};
    float t = 0.0f;
    bool halfway = false;
    // The last notice should be gone after 1.8 + 0.6 = 2.4 s, about 240 frames. The bound of 400
    // only stops a timer that never ends. The checks follow the step within the body, so the
    // removal that stops the timer is still recorded.
    for (int frame = 0; frame < 400 && CenterNotice::timerRunning(); ++frame) {
        step(1, kDt);
        t += kDt;
        for (std::size_t i = 0; i < 3; ++i) {
            // Only the first frame seen in a leaving state counts. That frame may already have
            // lifted the notice, so its offset is taken off again to get the resting height from
            // which the rise is measured.
            if (leaving[i] < 0 && items[i]->getState() >= 1) {
                leaving[i] = t;
                startY[i] = y(items[i]) - items[i]->getOffsetY();
            }
            if (removed[i] < 0 && items[i]->view()->getParent() == nullptr) removed[i] = t;
        }
        // One sample is enough, taken at the first frame at or past half of the 0.6 s fade.
        if (!halfway && items[0]->getState() == 1 && items[0]->getTick() >= 0.3f) {
            halfway = true;
            // The cast drops any fraction, so the comparison holds only for a whole multiple of 2:
            // an offset of 61 would give 30 frames and 60 px, and fail.
            const int frames = static_cast<int>(items[0]->getOffsetY() / 2.0f);
            EXPECT_EQ(items[0]->getOffsetY(), 2.0f * frames) << "2 px a frame";
            EXPECT_NEAR(y(items[0]), startY[0] + items[0]->getOffsetY(), 0.01f);
            auto* label = items[0]->label().get();
            // At a tick of 0.3 s the expected opacity is 255 * 0.3 / 0.6 = 127.5. One frame
            // changes it by 4.25, so the tolerance of 6 covers a lag of one frame but not of two.
            EXPECT_NEAR(label->getOpacity(), 255.0f * (0.6f - items[0]->getTick()) / 0.6f, 6.0f);
            EXPECT_EQ(items[0]->view()->getOpacity(), label->getOpacity()) << "the background fades with it";
        }
    }
    EXPECT_TRUE(halfway);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(leaving[i], 0.0f);
        ASSERT_GE(removed[i], 0.0f);
        // With i = 0, 1 and 2 the exits are due at 0.6, 1.2 and 1.8 s, counted from the end of the
        // shift, when t was zero.
        EXPECT_NEAR(leaving[i], 0.6f * static_cast<float>(i + 1), 2 * kDt);
        EXPECT_NEAR(removed[i] - leaving[i], 0.6f, 2 * kDt) << "each fades for 0.6 s";
    }
    EXPECT_TRUE(CenterNotice::items().empty());
    EXPECT_FALSE(CenterNotice::timerRunning()) << "the timer stops with the last notice";

    CenterNotice::addNotice("again");
    EXPECT_TRUE(CenterNotice::timerRunning()) << "the next notice starts it again";
}

TEST_F(CenterNoticeTest, ANoticeDuringAShiftEndsWhereSeparateShiftsWould) {
    CenterNotice::addNotice("a");
    CenterNotice::addNotice("b");
    // Eight frames are 0.08 s, few enough that the shift begun by the second notice is still going
    // on; the assertion after the loop guards that premise, without which the test would prove
    // nothing.
    for (int i = 0; i < 8; ++i) step(1, kDt);
    ASSERT_GT(CenterNotice::offsetY(), 0.0f) << "the shift is under way";
    CenterNotice::addNotice("c");
    CenterNotice::addNotice("d");
    finishShift();
    // A reference will do here, since no frame is stepped between this line and the last check.
    const auto& items = CenterNotice::items();
    ASSERT_EQ(items.size(), 4u);
    const float base = visible.height * 0.7f;
    EXPECT_FLOAT_EQ(y(items[3]), base);
    EXPECT_NEAR(y(items[2]), base + 31.0f, 0.01f);
    EXPECT_NEAR(y(items[1]), base + 61.0f, 0.01f);
    EXPECT_NEAR(y(items[0]), base + 91.0f, 0.01f);
}

TEST_F(CenterNoticeTest, RemovingOneKeepsTheRemainingTimeOfTheNext) {
    struct Case {
        float shownFor;
        float showTime;
        float tick;
    };
    // With two notices the second starts with 1.2 s. The expected values are its show time and its
    // clock, each less 0.6 s. After 0.9 s that gives 0.6 and 0.3, so 0.3 s remain as before. After
    // 0.4 s the clock would come to -0.2 and is expected at zero instead.
    for (const Case c : {Case{0.4f, 0.6f, 0.0f}, Case{0.9f, 0.6f, 0.3f}}) {
        SCOPED_TRACE(c.shownFor);
        // Both cases run inside one test, so SetUp does not clear the stack between them.
        CenterNotice::clearAll();
        CenterNotice::addNotice("first");
        CenterNotice::addNotice("second");
        finishShift();
        const Item first = CenterNotice::items()[0];
        const Item second = CenterNotice::items()[1];
        // Adding a half rounds to the nearest frame; a quotient just under 40 would otherwise be
        // cut to 39. One frame is held back for the step that removes the first notice.
        const int frames = static_cast<int>(c.shownFor / kDt + 0.5f);
        for (int i = 0; i < frames - 1; ++i) step(1, kDt);
        // The second must still be showing, because a leaving notice would not take a new tick.
        ASSERT_EQ(second->getState(), 0);
        // Pushed off the top: removed in the next frame's pass.
        first->view()->setPositionY(visible.height);
        step(1, kDt);
        EXPECT_EQ(first->view()->getParent(), nullptr);
        ASSERT_EQ(CenterNotice::items().size(), 1u);
        EXPECT_NEAR(second->getShowTime(), c.showTime, 1e-4f);
        EXPECT_NEAR(second->getTick(), c.tick, 1e-3f);
    }
}

TEST_F(CenterNoticeTest, ShowTimeAndTickNeverFallBelowZeroAndTheTickOnlyMovesWhileShowing) {
    // This item never joins the queue, so no timer drives it and its clock moves only through the
    // run calls below.
    CenterNoticeItem item("x");
    item.setShowTime(-1.0f);
    EXPECT_EQ(item.getShowTime(), 0.0f);
    item.setShowTick(-1.0f);
    EXPECT_EQ(item.getTick(), 0.0f);
    item.setShowTime(0.6f);
    // The 0.1 s beyond the show time is not carried over: the exit starts with its clock at zero.
    item.run(0.7f);
    EXPECT_EQ(item.getState(), 1) << "reaching the show time starts the exit";
    EXPECT_EQ(item.getTick(), 0.0f);
    item.run(0.1f);
    item.setShowTick(0.5f);
    EXPECT_FLOAT_EQ(item.getTick(), 0.1f) << "a leaving notice keeps its clock";
    // The exit clock goes from 0.1 to 0.7 s, past the 0.6 s of the fade, and the item asks to be
    // removed.
    item.run(0.6f);
    EXPECT_TRUE(item.needRemove());
}

TEST_F(CenterNoticeTest, PlainTextIsCentredAndMarkupIsRichTextAboveTheBottom) {
    CenterNotice::addNotice("元宝不足");
    CenterNotice::addNotice("{c=ff0000}红字");
    const auto& items = CenterNotice::items();
    ASSERT_EQ(items.size(), 2u);

    EXPECT_FALSE(items[0]->isRichText());
    // The cast yields null for any other kind of label, so the assertion after it also checks the
    // type.
    auto text = std::dynamic_pointer_cast<engine::Text>(items[0]->label());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "元宝不足");
    EXPECT_EQ(text->getFontSize(), 20.0f);
    EXPECT_EQ(text->getTextColor(), engine::Color4B(246, 244, 204, 255));
    const engine::Size panel = items[0]->view()->getContentSize();
    EXPECT_EQ(panel.height, 30.0f);
    // The panel is 10 px wider than its text; with the label at the panel's middle that leaves 5
    // px on either side.
    EXPECT_FLOAT_EQ(panel.width, text->getAutoRenderSize().width + 10.0f);
    EXPECT_FLOAT_EQ(text->getPositionY(), 15.0f);
    EXPECT_FLOAT_EQ(text->getPositionX(), panel.width / 2);

    EXPECT_TRUE(items[1]->isRichText());
    auto rich = std::dynamic_pointer_cast<engine::RichText>(items[1]->label());
    ASSERT_NE(rich, nullptr);
    EXPECT_FLOAT_EQ(rich->getPositionY(), 10.0f);
    EXPECT_GT(rich->getContentSize().width, 0.0f);
    EXPECT_LT(rich->getContentSize().width, visible.width / 4) << "sized to its text, not to the screen";
    EXPECT_FLOAT_EQ(items[1]->view()->getContentSize().width, rich->getContentSize().width + 10.0f);
    EXPECT_EQ(items[1]->view()->getParent(), ui().get_ui_root());
    EXPECT_EQ(items[1]->view()->getLocalZOrder(), 500);
}

TEST_F(CenterNoticeTest, DestoryStopsAndForgetsButLeavesThePanels) {
    CenterNotice::addNotice("a");
    CenterNotice::addNotice("b");
    // Taken before the call, since the queue is empty afterwards and the panel could no longer be
    // reached through it.
    const Item kept = CenterNotice::items()[0];
    CenterNotice::destory();
    EXPECT_FALSE(CenterNotice::timerRunning());
    EXPECT_TRUE(CenterNotice::items().empty());
    EXPECT_EQ(CenterNotice::offsetY(), 0.0f);
    EXPECT_EQ(CenterNotice::maxOffsetY(), 0.0f);
    EXPECT_NE(kept->view()->getParent(), nullptr);
    // The queue has forgotten this item, so the test takes the panel off the screen itself.
    kept->view()->removeFromParent();
    CenterNotice::clearAll();
}

TEST_F(CenterNoticeTest, ABigNoticeReplacesTheLastAndLeavesAfterFiveSeconds) {
    CenterNotice::addBigTextNotice("第一条");
    const Item first = CenterNotice::bigNotice();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->view()->getPositionX(), visible.width * 0.5f);
    EXPECT_FLOAT_EQ(first->view()->getPositionY(), visible.height * 0.2f);
    EXPECT_TRUE(CenterNotice::items().empty()) << "big notices do not stack";
    // Twelve quarter seconds bring the first notice to 3 s of its 5, so its removal is still
    // pending when the second replaces it.
    step(12, 0.25f);

    CenterNotice::addBigTextNotice("第二条", 100.0f, 200.0f);
    EXPECT_EQ(first->view()->getParent(), nullptr) << "the earlier one goes at once";
    const Item second = CenterNotice::bigNotice();
    ASSERT_NE(second, first);
    EXPECT_EQ(second->view()->getPosition(), (engine::Vec2{100.0f, 200.0f}));
    auto text = std::dynamic_pointer_cast<engine::Text>(second->label());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getFontSize(), 30.0f);
    EXPECT_EQ(text->getTextColor(), engine::Color4B(187, 80, 218, 255));
    EXPECT_TRUE(text->isOutlineEnabled());
    EXPECT_EQ(text->getOpacity(), 0);
    step(4, 0.25f);
    EXPECT_EQ(text->getOpacity(), 255) << "the text fades in over 1 s";

    // The second is now 4.75 s old. A removal left over from the first would have fallen 2 s after
    // the second appeared, so finding it still there shows that none was. Two more quarters make
    // 5.25 s, past its own limit.
    step(15, 0.25f);
    EXPECT_NE(second->view()->getParent(), nullptr) << "the first one's removal was cancelled";
    step(2, 0.25f);
    EXPECT_EQ(second->view()->getParent(), nullptr);
    EXPECT_EQ(CenterNotice::bigNotice(), nullptr);
}

TEST_F(CenterNoticeTest, ShowTextRaisesTheSmallFontMarkAndAddsANotice) {
    // The mark occurs twice, once at the start and once after a colour, so raising only the first
    // would fail.
    ChatModel::instance().showText("{fs=16}a{c=ff0000}{fs=16}b");
    ASSERT_EQ(CenterNotice::items().size(), 1u);
    EXPECT_EQ(CenterNotice::items()[0]->text(), "{fs=20}a{c=ff0000}{fs=20}b");
    EXPECT_TRUE(CenterNotice::items()[0]->isRichText());
}

}  // namespace
