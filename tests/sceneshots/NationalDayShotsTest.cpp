// The national-day container on its smash page (the board with opened and
// unopened slots, the finds ticker, the dates and the price) and the
// mid-autumn window on its happy half, drawn by the desktop backend; texts
// are compared with fresh drawings of their strings (expectDrawn). The
// screenshots go into sceneshots/ of the build folder. Skips without a
// display.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Tap.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingActivityModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingZaDanModel.h"
#include "gamecore/systems/guoQingActivity/view/GuoQingActivityWin.h"
#include "gamecore/systems/guoQingActivity/view/GuoQingZaDanLayer.h"
#include "gamecore/systems/midautumnactivity/model/MidautumnActModel.h"
#include "gamecore/systems/midautumnactivity/view/MidautumnActWin.h"
#include "outside/yunyingtimemodel.h"
#include "tests/support/ServerTime.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"

namespace {

using namespace engine;
using testsupport::Body;

// Both tests put singleton models into a known state, open an activity window, feed it a packet
// and compare the resulting screenshot with expected strings. Server time and activity records
// come first, then the window, then the packet, which goes out through the captured peer and is
// pumped until the model holds its data. The picture is taken after that, so the checks see the
// filled window. The models outlive a single test, which is why SetUp and TearDown both clear
// them.
class NationalDayShots : public testsupport::ShotWorldTest {
protected:
    NationalDayShots() : ShotWorldTest("sceneshots", "national-day screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        // A skip raised inside the base SetUp() leaves only that function, so this override has to
        // ask for it and return itself.
        if (IsSkipped()) return;
        yunyingtimemodel::instance().reset();
        GuoQingActivityModel::instance().reset();
        GuoQingZaDanModel::instance().fini();
        MidautumnActModel::instance().fini();
        // Handlers are registered after the models are cleared and before a test runs, because
        // answer() hands over raw messages that reach the models through the receive path.
        GuoQingZaDanModel::instance().registerProtocol();
        MidautumnActModel::instance().init_protocol_cc();
    }
    void TearDown() override {
        // GoogleTest calls TearDown() even when SetUp() skipped the test, so the cleanup depends
        // on the window being open. Windows are hidden before their models are cleared, so none
        // stays up over emptied data.
        if (window.isOpen()) {
            UIManager::instance().hide_window(GuoQingActivityModel::kWindowName);
            UIManager::instance().hide_window(MidautumnActModel::kWindowName);
            yunyingtimemodel::instance().reset();
            GuoQingActivityModel::instance().reset();
            GuoQingZaDanModel::instance().fini();
            MidautumnActModel::instance().fini();
        }
        ShotWorldTest::TearDown();
    }
    // The year is fixed at 2026, and the date line expected on the smash page repeats it:
    // noonOf(10, 1) is the start shown as 2026年10月1日.
    static double noonOf(int month, int day) { return testsupport::serverTimeOf(2026, month, day); }
    static void record(int id, int index, double start, double end) {
        YunyingRecord r;
        r.id = id;
        r.index = index;
        r.startTime = start;
        r.endTime = end;
        // The same record goes to the general time model and to the national-day model; the
        // mid-autumn records 63 and 64 take this path too.
        yunyingtimemodel::instance().setRecord(r);
        GuoQingActivityModel::instance().setActivityTime(r);
    }
    // The development world's answer: the message goes through the client's receive path.
    void answer(int sys, int sub, std::vector<std::uint8_t> body, const std::function<bool()>& arrived) {
        capture->peer.send(static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), std::move(body));
        // The condition has to be false before the message is sent, otherwise the wait could end
        // before the message was read. A failed assertion leaves this helper only, and the calling
        // test runs on with the failure recorded.
        ASSERT_TRUE(testsupport::pumpUntil(arrived));
    }
};

TEST_F(NationalDayShots, TheSmashPageShowsItsBoardFindsDatesAndPrice) {
    const double start = noonOf(10, 1);
    // One hour after the start puts the server time inside the span of both records, 1 to 7
    // October.
    GameModel::instance().setServerTime(start + 3600);
    record(57, 1, start, noonOf(10, 7));
    record(60, 1, start, noonOf(10, 7));
    GuoQingActivityModel::instance().openYunYingWin();
    auto* win = dynamic_cast<GuoQingActivityWin*>(
        UIManager::instance().find_window(GuoQingActivityModel::kWindowName).get());
    ASSERT_NE(win, nullptr);
    // The tab is chosen by its id, 4, while the last check of this test reads its place in the
    // row, which is 2. Ids and places are different numbers.
    win->openTabById(4);
    auto* page = dynamic_cast<GuoQingZaDanLayer*>(win->getCurrentLayer());
    ASSERT_NE(page, nullptr);
    auto& model = GuoQingZaDanModel::instance();
    answer(151, 95, Body().i32(2).i32(2).i32(102).i32(3).i32(5).i32(104).i32(1).i32(1).i32(102).i32(3),
           [&] { return model.data().eggData.has_value(); });
    Body all;
    // The leading 3 is the number of entries that follow, each a name and two integers. It has to
    // match the loop below, and the ticker is expected to end up with three lines.
    all.i32(3);
    for (const char* name : {"逍遥", "青云", "紫霞"}) all.str(name).i32(103).i32(2);
    answer(151, 98, all, [&] { return model.data().allData.has_value(); });
    const RgbaImage shot = window.shoot("nationalday_smash", 10);

    auto time = engineUIHelper::findWidgetByName<Text>(page->view.get(), "Text_time");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->getString(), "活动时间：2026年10月1日—2026年10月7日");
    expectText(shot, time, "活动时间：2026年10月1日—2026年10月7日");
    auto money = engineUIHelper::findWidgetByName<Text>(page->view.get(), "Text_money");
    ASSERT_NE(money, nullptr);
    // The expected price is taken from getCost(), so a changed cost does not break this check,
    // while the dates and titles are pinned as literals.
    EXPECT_EQ(money->getString(), std::to_string(GuoQingZaDanModel::getCost()));
    expectDrawn(shot, money, "price");
    auto rare = engineUIHelper::findWidgetByName<Text>(page->view.get(), "Text_rare");
    ASSERT_NE(rare, nullptr);
    expectText(shot, rare, "稀有奖励");
    auto title = win->seekWidgetByName<Text>("Text_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "国庆活动");
    expectText(shot, title, "国庆活动");
    EXPECT_FALSE(page->board().slotClickable(2)) << "slot 2 is opened";
    EXPECT_TRUE(page->board().slotClickable(1));
    EXPECT_EQ(page->board().ticker().lineNodes().size(), 3u);
    ASSERT_EQ(win->tabs().items().size(), 2u) << "国庆累充, 金蛋寻宝";
    EXPECT_EQ(win->tabs().selectedPlace(), 2);
}

TEST_F(NationalDayShots, TheMidautumnWindowShowsItsTaskAndScores) {
    const double start = noonOf(9, 20);
    GameModel::instance().setServerTime(start + 3600);
    record(63, 1, start, noonOf(9, 30));
    record(64, 1, start, noonOf(9, 30));
    // The window is already up when its data arrives, so the texts checked later also depend on an
    // open window taking in the new state.
    UIManager::instance().showWindow(MidautumnActModel::kWindowName);
    auto* win = dynamic_cast<MidautumnActWin*>(UIManager::instance().find_window(MidautumnActModel::kWindowName).get());
    ASSERT_NE(win, nullptr);
    Body happy;
    // 35 is the score that text_cur_score shows, and 9 is the number of task entries written by
    // the loop.
    happy.u16(35).u8(9);
    // Each entry is a state byte and a 16-bit progress. Task 1 is written as 0 and 3, which gives
    // the 3 in "(3/5)"; task 2 as 1 and 0, which makes it claimable; the other seven are zero.
    for (int i = 1; i <= 9; ++i) happy.u8(i == 2 ? 1 : 0).i16(static_cast<std::int16_t>(i == 1 ? 3 : 0));
    happy.u8(1).u8(0);
    auto& model = MidautumnActModel::instance();
    answer(151, 120, happy, [&] { return !model.getProcessPlayData().empty(); });
    const RgbaImage shot = window.shoot("midautumn_happy", 10);

    auto condition = win->seekWidgetByName<Text>("text_condition");
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->getString(), "完成进阶副本 (3/5)");
    expectText(shot, condition, "完成进阶副本 (3/5)");
    auto score = win->seekWidgetByName<Text>("text_cur_score");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getString(), "35");
    expectText(shot, score, "35");
    auto title = win->seekWidgetByName<Text>("text_title");
    ASSERT_NE(title, nullptr);
    expectText(shot, title, "月圆中秋");
    EXPECT_TRUE(win->seekWidgetByName("image_happy_red")->isVisible()) << "task 2 is claimable";

    // The full-moon switch, tapped where it is drawn: its body slides up
    // over the happy half's side, which no longer shows.
    auto moonSwitch = win->seekWidgetByName("btn_moon_activity");
    ASSERT_NE(moonSwitch, nullptr);
    engine::tapAt(engine::tapPoint(*moonSwitch));
    const RgbaImage moon = window.shoot("midautumn_moon", 45);
    EXPECT_TRUE(win->seekWidgetByName("panel_moon")->isVisible()) << "the full-moon half shows";
    for (const char* hidden : {"text_total_score", "text_cur_score", "text_totalcap"}) {
        auto label = win->seekWidgetByName<Text>(hidden);
        ASSERT_NE(label, nullptr) << hidden;
        // These labels are covered, not necessarily hidden, so a visibility flag would prove
        // nothing. The test looks for the ink of each label's own string in the picture and
        // expects to find none.
        EXPECT_EQ(testsupport::compareWithReference(window, moon, *label, label->getString()).shown, 0)
            << hidden << " of the happy side is covered";
    }
    expectDrawn(moon, win->seekWidgetByName("panel_side_moon"), "the full-moon side");
}

}  // namespace
