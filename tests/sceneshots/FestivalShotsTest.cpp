// The festival container on its idle double-experience tab, drawn by the
// desktop backend: the tab captions, the rules and the event's dates, each
// compared with a fresh drawing of its expected string (expectDrawn). The
// screenshot goes into sceneshots/ of the build folder. Skips without a
// display.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/festivalActivity/view/FestivalActivityWin.h"
#include "outside/yunyingtimemodel.h"
#include "tests/support/ServerTime.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

// Checks that the festival container builds its tabs from the activity records and opens on the
// requested page. The test sets the server time, stores three records that cover it, and only then
// opens the window. The page's dates must come from the record's start and end, and its rules from
// the layer's own constant. Records and festival model are shared singletons, reset on both sides
// of the test.
class FestivalShots : public testsupport::ShotWorldTest {
protected:
    FestivalShots() : ShotWorldTest("sceneshots", "festival screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        // Without a display the shared models are left untouched here; the test body does not run
        // either.
        if (IsSkipped()) return;
        yunyingtimemodel::instance().reset();
        FestivalActivityModel::instance().reset();
    }
    void TearDown() override {
        UIManager::instance().hide_window(FestivalActivityModel::kWindowName);
        yunyingtimemodel::instance().reset();
        FestivalActivityModel::instance().reset();
        ShotWorldTest::TearDown();
    }
    static double noonOf(int month, int day) { return testsupport::serverTimeOf(2026, month, day); }
    // Stores a record under the index the festival model uses, so that tests need to give only an
    // id and its two times.
    static void record(int id, double start, double end) {
        YunyingRecord r;
        r.id = id;
        r.index = FestivalActivityModel::kRecordIndex;
        r.startTime = start;
        r.endTime = end;
        yunyingtimemodel::instance().setRecord(r);
    }
};

TEST_F(FestivalShots, TheDoubleExperienceTabShowsItsRulesAndDates) {
    const double start = noonOf(1, 27);
    // One hour after the start, well before the end on 2 February, so all three activities are
    // running when the window opens.
    GameModel::instance().setServerTime(start + 3600);
    record(55, start, noonOf(2, 2));
    record(59, start, noonOf(2, 2));
    record(93, start, noonOf(2, 2));
    FestivalActivityModel::instance().openWinById(2);
    auto* win = dynamic_cast<FestivalActivityWin*>(
        UIManager::instance().find_window(FestivalActivityModel::kWindowName).get());
    ASSERT_NE(win, nullptr);
    // Confirms that the container stayed on the requested row and did not fall back to another
    // tab.
    ASSERT_EQ(win->getCurrentId(), std::optional<int>(2));
    ASSERT_NE(win->getCurrentLayer(), nullptr);
    const RgbaImage shot = window.shoot("festival_double_exp", 10);

    // Searching from the layer's view keeps the lookup inside this page; the title further down
    // belongs to the window and is sought there.
    const auto& page = win->getCurrentLayer()->view;
    auto dates = engineUIHelper::findWidgetByName<Text>(page.get(), "text_act_time");
    ASSERT_NE(dates, nullptr);
    // The recorded times, 27 January and 2 February, shown as month and day only.
    EXPECT_EQ(dates->getString(), "1月27日~2月2日");
    expectText(shot, dates, "1月27日~2月2日");
    auto rules = engineUIHelper::findWidgetByName<Text>(page.get(), "text_act_desc");
    ASSERT_NE(rules, nullptr);
    // The whole rules text is compared as a string here, so the image check after it only has to
    // find it drawn.
    EXPECT_EQ(rules->getString(), FestivalDoubleExpLayer::kRules);
    expectDrawn(shot, rules, "rules");
    auto title = win->seekWidgetByName<Text>("Text_title");
    ASSERT_NE(title, nullptr);
    expectText(shot, title, "欢度新春");
    // Three records give three tabs.
    ASSERT_EQ(win->tabs().items().size(), 3u) << "双节签到, 挂机双倍, 天降红包";
    // This is the place in the tab row, counted from 1, and not the id passed to openWinById. Both
    // happen to be 2 here, since 挂机双倍 is the second tab.
    EXPECT_EQ(win->tabs().selectedPlace(), 2);
}

}  // namespace
