// The treasure wave dungeon's window and the six-realms boss window drawn by
// the desktop backend, each text compared with a fresh drawing of its
// expected string (expectDrawn). The screenshots go into sceneshots/ of the
// build folder. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/fabaofb/model/FabaoFbModel.h"
#include "gamecore/systems/fabaofb/view/FabaoFbWin.h"
#include "gamecore/systems/liudaolunhui/model/LiudaolunhuiModel.h"
#include "gamecore/systems/liudaolunhui/view/LiudaolunhuiWin.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

// Draws two solo dungeon windows for a level-45 hero, with the figures handed straight to their
// models instead of coming from a server. The treasure window is opened first and then given its
// data, while the six-realms model is filled before its window opens. Texts with a known value are
// checked twice, as the widget's string and as pixels; the rest only for being drawn. Both models
// are singletons, so they are emptied before and after each test.
class SoloDungeonsShots : public testsupport::ShotWorldTest {
protected:
    SoloDungeonsShots() : ShotWorldTest("sceneshots", "solo dungeon screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        // Clears what earlier tests in the same process may have left, before the hero exists and
        // a window can show it.
        FabaoFbModel::instance().fini();
        LiudaolunhuiModel::instance().setInfo({});
        EntityManager::instance().create_player_avatar(0x7000000000000123LL)->setLevel(45);
    }
    void TearDown() override {
        if (window.isOpen()) {
            // The windows are hidden before their models are emptied, so they are not on show
            // while their data goes.
            UIManager::instance().hide_window(FabaoFbModel::kWindowName);
            UIManager::instance().hide_window(LiudaolunhuiModel::kWindowName);
            FabaoFbModel::instance().fini();
            LiudaolunhuiModel::instance().setInfo({});
        }
        ShotWorldTest::TearDown();
    }
};

TEST_F(SoloDungeonsShots, TheTreasureWindowShowsEntriesAndAwards) {
    UIManager::instance().showWindow(FabaoFbModel::kWindowName);
    auto win = FabaoFbWin::find();
    ASSERT_NE(win, nullptr);
    // Calls the handler as an arriving message would, with the window already open; the second
    // value, 2, becomes the first half of "2+1".
    FabaoFbModel::onWinData(ProtocolArgs({Value(3), Value(2), Value(1), Value(1)}));
    const RgbaImage shot = window.shoot("fabaofb_window", 10);
    auto title = win->seekWidgetByName<Text>("title");
    EXPECT_EQ(title->getString(), "法宝秘境");
    expectText(shot, title, "法宝秘境");
    auto count = win->seekWidgetByName<Text>("Text_count");
    EXPECT_EQ(count->getString(), "2+1");
    expectText(shot, count, "2+1");
    expectDrawn(shot, win->seekWidgetByName<Text>("countHead"), "entries head");
    expectDrawn(shot, win->seekWidgetByName<Text>("awardHead"), "awards head");
    expectDrawn(shot, win->seekWidgetByName("Panel_desc"), "description");
    // The drawn heading says nothing about the rows under it, so the awards are counted
    // separately; their exact number is left open.
    EXPECT_GT(win->awardCount(), 0u);
}

TEST_F(SoloDungeonsShots, TheSixRealmsWindowShowsBossesAndADefeat) {
    LiudaolunhuiModel::instance().setInfo({0, 2});
    UIManager::instance().showWindow(LiudaolunhuiModel::kWindowName);
    auto win = LiudaolunhuiWin::find();
    ASSERT_NE(win, nullptr);
    // The choice precedes the shot, because the defeat mark and the award slots are read with this
    // boss chosen.
    win->select(1);
    const RgbaImage shot = window.shoot("liudaolunhui_window", 10);
    auto title = win->seekWidgetByName<Text>("title");
    EXPECT_EQ(title->getString(), "六界轮回");
    expectText(shot, title, "六界轮回");
    expectDrawn(shot, win->seekWidgetByName<Text>("awardHead"), "awards head");
    expectDrawn(shot, win->seekWidgetByName("defeatImage"), "defeat mark");
    // Guards the tabs()[0] below, and shows that the window lists more than one boss.
    ASSERT_GE(win->tabs().size(), 2u);
    auto label = win->tabs()[0]->getChildByName<Text>("Text_name");
    ASSERT_NE(label, nullptr);
    expectDrawn(shot, label, "boss name");
    EXPECT_FALSE(win->shownSlots().empty());
}

}  // namespace
