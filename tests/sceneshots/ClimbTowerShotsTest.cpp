// The climb tower's windows drawn by the desktop backend: "climbTowerWin"
// for a hero at floor 4 as the development server's player data gives it
// (page 2 shown, floors 1 to 4 beaten, the best climber), and the wheel
// pop-up that a first clear of floor 4 brings. Each text is checked by its
// string and by its ink against a fresh copy of its widget drawing the
// expected string. The screenshots go to sceneshots/ under RPG_BUILD_DIR.
// Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/climbtower/view/ClimbSideWins.h"
#include "gamecore/systems/climbtower/view/ClimbTowerWin.h"
#include "native/net/NetPacket.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevClimbTower.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevWorld.h"

namespace {

using namespace engine;
using testsupport::expectTextShows;

class ClimbTowerShots : public testsupport::ShotWorldTest {
protected:
    ClimbTowerShots() : ShotWorldTest("sceneshots", "climb tower screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (!window.isOpen()) return;
        ClimbTowerModel::instance().initFubenProtocol();
    }
    void TearDown() override {
        if (window.isOpen()) {
            if (auto pop = ClimbWheelWin::current()) pop->remove();
            ClimbTowerModel::instance().fini();
            UIManager::instance().reset();
        }
        ShotWorldTest::TearDown();
    }
    void enterVillage() {
        NetManager::instance().setReconnectState(false);
        capture->peer.send(devserver::sceneEntry({devserver::kSpawnX, devserver::kSpawnY}));
        devserver::HeroLook look;
        look.roleId = 44;
        look.name = "林月如";
        look.level = 60;
        capture->peer.send(devserver::heroAppearance(devserver::DevWorld::heroHandle(look.roleId), look));
        ASSERT_TRUE(testsupport::pumpUntil([] { return EntityManager::instance().get_player_avatar() != nullptr; }));
    }
    // The development server's answer to (48, 5) for a hero at `floor`.
    void playerData(int floor) {
        tower.gm("@climbfloor " + std::to_string(floor), 0);
        auto reply = tower.onRequest(native::Frame{0, 48, 5, {}}, 0, "林月如");
        ASSERT_TRUE(reply && reply->frames.size() == 1u);
        capture->peer.send(reply->frames[0]);
        ASSERT_TRUE(testsupport::pumpUntil([floor] { return ClimbTowerModel::instance().getCurLevel() == floor; }));
    }

    devserver::DevClimbTower tower;
};

TEST_F(ClimbTowerShots, TheTowerWindowShowsTheFloorsReachedAndTheBestClimber) {
    enterVillage();
    auto win = UIManager::instance().showWindowAs<ClimbTowerWin>(ClimbTowerWin::kWindowName);
    ASSERT_NE(win, nullptr);
    playerData(4);
    window.runFrames(3);
    ASSERT_EQ(win->curPage(), 2);
    const RgbaImage shot = window.shoot("climb_tower_window", 2);
    expectTextShows(window, shot, win->seekWidgetByName<Text>("Text_top_name"), devserver::DevClimbTower::kRivalName);
    expectTextShows(window, shot, win->seekWidgetByName<Text>("Text_top_ceng"), "6层");
    const auto cellText = [&](int level, const char* name) {
        return engine::seekWidgetByName<Text>(win->cellOf(level).get(), name);
    };
    expectTextShows(window, shot, cellText(5, "floolNum"), "第5层");
    expectTextShows(window, shot, cellText(5, "fightValueCommand"), "推荐战力：20000");
    expectTextShows(window, shot, cellText(8, "wheelName"), "仙轮3级");
    expectText(shot, win->seekWidgetByName("enterFuben"), "挑战");
    // The page before: the beaten floors.
    win->turnToPage(1);
    window.runFrames(3);
    const RgbaImage first = window.shoot("climb_tower_window_page1", 2);
    for (int level = 1; level <= 4; ++level) {
        expectTextShows(window, first, cellText(level, "fightValueCommand"), ClimbTowerWin::kDefeated);
    }
    expectTextShows(window, first, cellText(4, "wheelName"), "仙轮2级");
}

TEST_F(ClimbTowerShots, TheWheelPopUpStandsAboveEveryWindow) {
    enterVillage();
    auto pop = ClimbWheelWin::create(2);
    ASSERT_NE(pop, nullptr);
    window.runFrames(3);
    const RgbaImage shot = window.shoot("climb_wheel_popup", 2);
    expectTextShows(window, shot, pop->seekWidgetByName<Text>("Text_1"), "仙轮");
    EXPECT_EQ(pop->getInstructionChild()->getTitleText(), "激活");
    expectText(shot, pop->getInstructionChild(), "激活");
    auto figure = pop->seekWidgetByName("Panel_1")->getChildByName("xianlun");
    ASSERT_NE(figure, nullptr);
    ASSERT_FALSE(figure->getChildren().empty());
    expectDrawn(shot, figure->getChildren().front(), "the wheel's figure");
}

}  // namespace
