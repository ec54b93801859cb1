// The festival sign-in page on day 3 with a missed, a signed and today's day,
// and the red-envelope page with its wall, drawn by the desktop backend;
// each text compared with a fresh drawing of its expected string
// (expectDrawn). The screenshots go into sceneshots/ of the build folder.
// Skips without a display.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalFallRedEnvelopeModel.h"
#include "gamecore/systems/festivalActivity/model/FestivalSignModel.h"
#include "gamecore/systems/festivalActivity/view/FestivalActivityWin.h"
#include "gamecore/systems/festivalActivity/view/FestivalRedEnvelopeLayer.h"
#include "gamecore/systems/festivalActivity/view/FestivalSignLayer.h"
#include "outside/yunyingtimemodel.h"
#include "tests/support/ServerTime.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

// Opens two festival pages through the real container window and feeds their models directly, with
// no server frames. The setup registers the pages, resets the models, fixes the server time and
// records two running activities; only then can `page` open a row and return its layer. Each test
// then changes the model while the page is open and expects the page to follow. Clock, activity
// records and page models are shared singletons, so they are reset both before and after a test.
class FestivalPagesShots : public testsupport::ShotWorldTest {
protected:
    FestivalPagesShots() : ShotWorldTest("sceneshots", "festival page screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        // A skip inside the base setup leaves only that function, so it has to be checked here
        // before the rest runs.
        if (IsSkipped()) return;
        FestivalSignLayer::registerPage();
        FestivalRedEnvelopeLayer::registerPage();
        yunyingtimemodel::instance().reset();
        FestivalActivityModel::instance().reset();
        FestivalSignModel::instance().reset();
        FestivalFallRedEnvelopeModel::instance().reset();
        const double start = noonOf(1, 27);
        // The clock decides which day is today. Two days and an hour after 27 January is 29
        // January, and with the 27th as day 1 that is day 3, matching the 3 given to setSignData.
        GameModel::instance().setServerTime(start + 2 * 86400.0 + 3600);
        // Both activities share one start and end, and the clock set above lies between them.
        for (int id : {55, 93}) {
            YunyingRecord r;
            r.id = id;
            r.index = FestivalActivityModel::kRecordIndex;
            r.startTime = start;
            r.endTime = noonOf(2, 9);
            yunyingtimemodel::instance().setRecord(r);
        }
    }
    // GoogleTest calls this after a skipped setup too, so it must work when no page was opened.
    // The window is hidden before the models behind it are reset.
    void TearDown() override {
        UIManager::instance().hide_window(FestivalActivityModel::kWindowName);
        yunyingtimemodel::instance().reset();
        FestivalActivityModel::instance().reset();
        FestivalSignModel::instance().reset();
        FestivalFallRedEnvelopeModel::instance().reset();
        ShotWorldTest::TearDown();
    }
    static double noonOf(int month, int day) { return testsupport::serverTimeOf(2026, month, day); }
    template <typename P>
    static P* page(int row) {
        FestivalActivityModel::instance().openWinById(row);
        auto* win = dynamic_cast<FestivalActivityWin*>(
            UIManager::instance().find_window(FestivalActivityModel::kWindowName).get());
        return win ? dynamic_cast<P*>(win->getCurrentLayer()) : nullptr;
    }
};

TEST_F(FestivalPagesShots, TheSignInCalendarOnDayThree) {
    auto* sign = page<FestivalSignLayer>(1);
    ASSERT_NE(sign, nullptr);
    // The first list has one state per day: 0 makes day 1 a missed day that can be made up, 2
    // makes day 2 signed and 1 leaves day 3 open for signing. The three asserts below confirm this
    // before anything is drawn.
    FestivalSignModel::instance().setSignData(3, {0, 2, 1}, {1, 0, 2});
    ASSERT_TRUE(sign->slot(1).makeUp());
    ASSERT_TRUE(sign->slot(2).isSigned());
    ASSERT_TRUE(sign->slot(3).canSign());
    const RgbaImage shot = window.shoot("festival_sign_day3", 10);
    auto count = engineUIHelper::findWidgetByName<Text>(sign->view.get(), "Text_sign_count");
    ASSERT_NE(count, nullptr);
    // Only day 2 is signed, hence 1: neither the missed day nor today counts yet.
    EXPECT_EQ(count->getString(), "1");
    expectText(shot, count, "1");
    // The search starts at the slot's own view, so the mark found belongs to day 1, the missed
    // one.
    auto mark = engineUIHelper::findWidgetByName<Text>(sign->slot(1).view.get(), "Text_buqian");
    ASSERT_NE(mark, nullptr);
    expectDrawn(shot, mark, "make-up mark");
    auto date = engineUIHelper::findWidgetByName<Text>(sign->slot(3).view.get(), "text_date");
    ASSERT_NE(date, nullptr);
    // Slot 3 is dated two days after the recorded start of 27 January.
    EXPECT_EQ(date->getString(), "1月29日");
    expectText(shot, date, "1月29日");
    auto caption = engineUIHelper::findWidgetByName<Text>(sign->view.get(), "Text_active");
    ASSERT_NE(caption, nullptr);
    expectDrawn(shot, caption, "box caption");
}

TEST_F(FestivalPagesShots, TheEnvelopeWallWithItsTiers) {
    auto* envelopes = page<FestivalRedEnvelopeLayer>(9);
    ASSERT_NE(envelopes, nullptr);
    auto& model = FestivalFallRedEnvelopeModel::instance();
    model.updateRedEnvelopeState({{1, 2}, {2, 0}, {3, 1}}, {2});
    const auto& tiers = FestivalRedEnvelopeConfig::conf();
    // Guards the indexing of tiers[0] to tiers[2] just below.
    ASSERT_EQ(tiers.size(), 3u);
    model.updateRedEnvelopeMarkList({{1, 3, tiers[0].itemId, {}, "青云子", 80, 1000, false},
                                     {2, 2, tiers[1].itemId, {}, "白露", 70, 900, true},
                                     {3, 0, tiers[2].itemId, {}, "玄冥", 60, 800, false}});
    // No frame runs between the model call and this check, so the new entries must show in the
    // page at once. Rows are counted from 1: row(1) is the first entry, from 青云子.
    ASSERT_EQ(envelopes->rows(), 3u);
    const RgbaImage shot = window.shoot("festival_envelope_wall", 10);
    auto sender = engineUIHelper::findWidgetByName<Text>(envelopes->row(1).get(), "text_sender");
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(sender->getString(), "青云子撒出了");
    expectText(shot, sender, "青云子撒出了");
    auto tier = engineUIHelper::findWidgetByName<Text>(envelopes->row(1).get(), "text_tier");
    // The entry carries the item id of tiers[0] and no tier name, so this caption has to be looked
    // up.
    EXPECT_EQ(tier->getString(), "吉祥包");
    expectText(shot, tier, "吉祥包");
    auto left = engineUIHelper::findWidgetByName<Text>(envelopes->row(1).get(), "text_count");
    // The 3 is the second value of the first entry.
    EXPECT_EQ(left->getString(), "3个");
    expectText(shot, left, "3个");
    auto panel = engineUIHelper::findWidgetByName<Widget>(envelopes->view.get(), "panel_tier1");
    // The name text_count is used in the rows and in the tier panels alike, so the widget searched
    // from decides the result: row 1 gives 3个, while this panel gives 2, from the pair {1, 2}
    // passed to updateRedEnvelopeState.
    auto count = engineUIHelper::findWidgetByName<Text>(panel.get(), "text_count");
    EXPECT_EQ(count->getString(), "2");
    expectText(shot, count, "2");
}

}  // namespace
