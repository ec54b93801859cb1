// The treasure hunt's damage panel with two boxes lit and the new-year
// beast's event window drawn by the desktop backend, each text compared with
// a fresh drawing of its expected string (expectDrawn). The screenshots go
// into sceneshots/ of the build folder. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"
#include "gamecore/systems/activityex/view/AllmenTreasureWin.h"
#include "gamecore/systems/snowman/model/SnowmanActivityModel.h"
#include "gamecore/systems/snowman/view/SnowmanActivityWin.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

// Feeds the treasure panel and the beast window by direct calls, without any server message, and
// checks them in two stages: first the string a widget holds, then the pixels of one shot. The
// shot has to be taken after the data is set, because it keeps the frame as it was then. The
// windows and models are singletons that outlive a test, so both ends of the fixture put them
// back.
class WorldBossShots : public testsupport::ShotWorldTest {
protected:
    WorldBossShots() : ShotWorldTest("sceneshots", "world boss screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        // A skip raised in the base set-up does not leave this function, so it has to return by
        // itself.
        if (IsSkipped()) return;
        SnowmanActivityModel::instance().fini();
    }
    // The test framework runs this even after a skipped or failed set-up, so the clean-up must not
    // count on a window having been opened.
    void TearDown() override {
        UIManager::instance().hide_window(AllmenTreasureWin::kWindowName);
        UIManager::instance().hide_window(winnames::SnowmanActivityWin);
        SnowmanActivityModel::instance().fini();
        ActivityExModel::instance().fini();
        ShotWorldTest::TearDown();
    }
};

TEST_F(WorldBossShots, TheTreasurePanelWithTwoBoxesLit) {
    auto win = UIManager::instance().showWindowAs<AllmenTreasureWin>(AllmenTreasureWin::kWindowName);
    ASSERT_NE(win, nullptr);
    // 万 is ten thousand, so 900000 reads as 90万; the 150万 beside it is not given by this test.
    win->updateHurtValue(900000);
    // The flags go by box in order while boxLit counts from 1: {1, 1, 0} lights boxes 1 and 2 and
    // leaves 3 dark.
    win->updateAwardState(3, {1, 1, 0});
    ASSERT_TRUE(win->boxLit(1));
    ASSERT_TRUE(win->boxLit(2));
    ASSERT_FALSE(win->boxLit(3));
    const RgbaImage shot = window.shoot("treasure_boxes", 10);
    auto bar = win->seekWidgetByName<Text>("expPerCurNum");
    EXPECT_EQ(bar->getString(), "90万/150万");
    expectText(shot, bar, "90万/150万");
    expectText(shot, win->seekWidgetByName<Text>("Text_title"), "全民夺宝");
    expectText(shot, win->seekWidgetByName<Text>("Text_hurt_head"), "我的伤害");
}

TEST_F(WorldBossShots, TheBeastWindowShowsItsRoundAndContribution) {
    auto& model = SnowmanActivityModel::instance();
    auto win = UIManager::instance().showWindowAs<SnowmanActivityWin>(winnames::SnowmanActivityWin);
    ASSERT_NE(win, nullptr);
    // The window is already open here, so the texts below also show that new data reaches an open
    // window: 40 becomes "40%" and 12 the contribution.
    model.onWinData(40, 1, 12, {});
    model.onRankData({{1, 0, 0, "青云子", 52000, 30}, {2, 1, 1, "白露", 41000, 8}});
    const RgbaImage shot = window.shoot("snowman_window", 10);
    auto rate = win->seekWidgetByName<Text>("rate_txt");
    EXPECT_EQ(rate->getString(), "40%");
    expectText(shot, rate, "40%");
    auto mine = win->seekWidgetByName<Text>("my_contribute");
    EXPECT_EQ(mine->getString(), "我的贡献：12");
    expectText(shot, mine, "我的贡献：12");
    // This asks merely that something is drawn, so the wording of the round text is left open.
    expectDrawn(shot, win->seekWidgetByName<Text>("des_txt"), "round text");
    expectText(shot, win->seekWidgetByName<Text>("title"), "招福年兽");
}

}  // namespace
