// The mid-autumn window: its requests, the task condition and icons, the
// marks and dots, the full-moon buttons and the vertical lunar date.
#include "tests/nationalday/NationalDayTest.h"

namespace nationaltest {
namespace {

// Opens the window by name and feeds it hand-built replies. Task flags are 0 for open, 1 for
// claimable and 2 for claimed.
class Midautumn : public NationalDayTest {
protected:
    static MidautumnActWin* window() { return win<MidautumnActWin>(MidautumnActModel::kWindowName); }
    void open() {
        UIManager::instance().showWindow(MidautumnActModel::kWindowName);
        ASSERT_NE(window(), nullptr);
    }
    // Builds the (151, 120) reply: a count, then a flag and a progress number for each task, in
    // task order.
    void happy(const std::vector<std::pair<int, int>>& tasks, int scoreFlag = 0) {
        Body b;
        b.u16(40).u8(static_cast<std::uint8_t>(tasks.size()));
        for (const auto& [flag, num] : tasks) b.u8(static_cast<std::uint8_t>(flag)).i16(static_cast<std::int16_t>(num));
        b.u8(1).u8(static_cast<std::uint8_t>(scoreFlag));
        deliver(151, 120, b);
    }
};

TEST_F(Midautumn, TheWindowAsksForItsThreeRepliesInOrder) {
    open();
    std::vector<int> subs;
    for (const auto& f : capture->sent()) {
        // Other systems may send as well, so the order is checked among the messages of system 151
        // alone.
        if (f.sys == 151) subs.push_back(f.sub);
    }
    EXPECT_EQ(subs, (std::vector<int>{120, 121, 108}));
}

TEST_F(Midautumn, TheConditionMarksAndDots) {
    record(63, 1);
    record(64, 1);
    MidautumnActModel::instance().showMidautumnActBtn();
    ASSERT_TRUE(MidautumnActModel::instance().button().held());
    open();
    // The vector counts from 0 and the tabs from 1, so tasks[3] is tab 4 and tasks[6] is tab 7.
    // The progress of 3 in tasks[0] is the 3 in the caption (3/5).
    std::vector<std::pair<int, int>> tasks(9, {0, 0});
    tasks[0] = {0, 3};
    tasks[3] = {1, 1};
    tasks[6] = {2, 1};
    happy(tasks);
    const auto desc = yunyingconf::happyMidautumn(1).process.at(0);
    // The caption below depends on this configured target, so a changed table stops the test here.
    ASSERT_EQ(desc.value, 5);
    EXPECT_EQ(textOf(window()->view.get(), "text_condition"), desc.desc + " (3/5)");
    // Every tab's title holds a mark of the same name, so the title is found first and the search
    // goes on inside it.
    auto mark = [&](int tab) {
        auto t = window()->seekWidgetByName("image_title_" + std::to_string(tab));
        return std::dynamic_pointer_cast<engine::ImageView>(engineUIHelper::seekWidgetByName(t.get(), "image_mark"));
    };
    EXPECT_TRUE(mark(4)->isVisible());
    EXPECT_EQ(mark(4)->getRenderFile(), "ui/midautumnactivity/can_get.png");
    EXPECT_EQ(mark(7)->getRenderFile(), "ui/midautumnactivity/have_get.png");
    EXPECT_FALSE(mark(1)->isVisible());
    // The claimable task 4 lights this dot and the HUD button's too.
    EXPECT_TRUE(window()->seekWidgetByName("image_happy_red")->isVisible());
    EXPECT_TRUE(MidautumnActModel::instance().button().widget()->getNoticeVisibleState());
    window()->flushHappyPanle(8);
    auto icon = window()->seekWidgetByName<engine::ImageView>("image_item_icon");
    EXPECT_EQ(icon->getRenderFile(), "ui/midautumnactivity/icon_6.png") << "task 8 shows task 6's icon";
    deliver(151, 108, Body().u8(2).u8(0).u8(1).u8(0));
    EXPECT_FALSE(window()->seekWidgetByName("image_moon_red")->isVisible());
    auto buy = window()->seekWidgetByName<engine::Button>("btn_go_buy");
    EXPECT_EQ(buy->getTitleText(), "已购买");
    EXPECT_FALSE(buy->isEnabled());
}

TEST_F(Midautumn, TheLunarDateReadsOneCharacterPerLineAndALeapMonthHidesIt) {
    // Each character is followed by a line break, the last one included.
    EXPECT_EQ(MidautumnActWin::lunarText({2019, 9, 13}), std::optional<std::string>("农\n历\n八\n月\n十\n五\n"));
    EXPECT_EQ(MidautumnActWin::lunarText({2019, 10, 27}), std::optional<std::string>("农\n历\n九\n月\n廿\n九\n"));
    EXPECT_EQ(MidautumnActWin::lunarText({2020, 6, 1}), std::nullopt) << "a day of the leap fourth month of 2020";
    // A year outside the calendar's range gives no text, like the leap month.
    EXPECT_EQ(MidautumnActWin::lunarText({1800, 1, 1}), std::nullopt);
}

}  // namespace
}  // namespace nationaltest
