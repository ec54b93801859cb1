// The swallow model: the request bytes, the refusal of a series or slot type
// it cannot send, and the reply that redraws the growth window's page.
#include <gtest/gtest.h>

#include "tests/equipswallow/SwallowTest.h"

namespace swallowtest {
namespace {

TEST_F(SwallowTest, SwallowRequestCarriesTheSlotTypeAndTheSeries) {
    player();
    SwallowModel::instance().reqSwallow(3, std::string_view("1234567890123"));
    SwallowModel::instance().reqSwallow(10, std::int64_t{-2});
    const auto sent = sentOf(26, 126);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, Body().u8(3).i64(1234567890123).bytes());
    EXPECT_EQ(sent[1].body, Body().u8(10).i64(-2).bytes());
}

TEST_F(SwallowTest, SeriesOrSlotTypesThatCannotBeSentSendNothing) {
    player();
    struct Case {
        int slot;
        const char* guid;
    };
    const Case cases[] = {{3, ""}, {3, "12a"}, {3, " 12"}, {3, "99999999999999999999"}, {0, "5"}, {11, "5"}, {-1, "5"}};
    for (const Case& c : cases) SwallowModel::instance().reqSwallow(c.slot, std::string_view(c.guid));
    EXPECT_TRUE(sentOf(26, 126).empty());
    EXPECT_TRUE(log->contains("SwallowModel:"));
}

TEST_F(SwallowTest, OnlyASuccessfulReplyRedrawsTheCurrentPage) {
    player(120);
    auto win = openWindow(1);
    ASSERT_NE(win, nullptr);
    equiptest::RecordingPage::calls.clear();
    struct Case {
        std::uint8_t result;
        bool redraw;
    };
    for (const Case c : {Case{0, false}, Case{2, false}, Case{1, true}}) {
        equiptest::RecordingPage::calls.clear();
        deliver(26, 126, Body().u8(c.result));
        const bool redrawn =
            !equiptest::RecordingPage::calls.empty() && equiptest::RecordingPage::calls.back() == "updateUI";
        EXPECT_EQ(redrawn, c.redraw) << int(c.result);
    }
    // Without the window a success changes nothing and fails nothing.
    UIManager::instance().hide_window(EquipBaseWin::kWindowName);
    deliver(26, 126, Body().u8(1));
    EXPECT_FALSE(banner(26));
}

TEST_F(SwallowTest, AnEmptyReplyIsReportedAndRedrawsNothing) {
    player(120);
    ASSERT_NE(openWindow(1), nullptr);
    equiptest::RecordingPage::calls.clear();
    deliver(26, 126);
    EXPECT_TRUE(banner(26));
    EXPECT_TRUE(equiptest::RecordingPage::calls.empty());
    // Play goes on: the next reply is handled.
    deliver(26, 126, Body().u8(1));
    ASSERT_FALSE(equiptest::RecordingPage::calls.empty());
    EXPECT_EQ(equiptest::RecordingPage::calls.back(), "updateUI");
}

}  // namespace
}  // namespace swallowtest
