// The experience dungeon's windows drawn by the desktop backend: "fubenWin"
// with the mode of a level-75 hero, the entries left and the claim panel of
// a cleared run's base experience as the development server gives them, and "expGetWin" with its two claimable
// amounts. Each text is checked by its string and by its pixels (hiding it
// changes the screenshot inside its box). The screenshots go to sceneshots/
// under RPG_BUILD_DIR. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/fuben/view/FubenWin.h"
#include "gamecore/net/NetManager.h"
#include "native/net/NetPacket.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/Pump.h"
#include "tools/devserver/DevDungeon.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevWorld.h"

namespace {

using namespace engine;

class ExpDungeonShots : public testsupport::ShotWorldTest {
protected:
    ExpDungeonShots() : ShotWorldTest("sceneshots", "experience dungeon screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (!window.isOpen()) return;
        FubenModel::instance().initFubenProtocol();
    }
    void TearDown() override {
        if (window.isOpen()) UIManager::instance().reset();
        ShotWorldTest::TearDown();
    }

    // The hero of `level` in the village, as in play.
    void enterVillage(int level) {
        NetManager::instance().setReconnectState(false);
        capture->peer.send(devserver::sceneEntry({devserver::kSpawnX, devserver::kSpawnY}));
        devserver::HeroLook look;
        look.roleId = 44;
        look.name = "林月如";
        look.level = static_cast<std::uint8_t>(level);
        capture->peer.send(devserver::heroAppearance(devserver::DevWorld::heroHandle(look.roleId), look));
        ASSERT_TRUE(testsupport::pumpUntil([] { return EntityManager::instance().get_player_avatar() != nullptr; }));
    }
    // The development server's counts after a cleared run entered by the GM
    // line (which uses no entry): both entries left and the run's experience
    // as the base.
    void clearedRunCounts() {
        dungeon.gm("@expfb", kNow);
        dungeon.gm("@expwin", kNow);
        dungeon.onRequest(native::Frame{0, 26, 33, {}}, kNow);
        auto reply = dungeon.onRequest(native::Frame{0, 20, 10, {}}, kNow);
        ASSERT_TRUE(reply && reply->frames.size() == 1u);
        capture->peer.send(reply->frames[0]);
        ASSERT_TRUE(testsupport::pumpUntil([] { return FubenModel::instance().getLeftBuyCount() == kBase; }));
    }

    static constexpr std::int64_t kNow = 517108020;
    static constexpr std::int64_t kBase = 123 * devserver::DevDungeon::kExpPerKill;
    devserver::DevDungeon dungeon;
};

TEST_F(ExpDungeonShots, TheEntryWindowShowsTheModeTheEntriesAndTheClaimPanel) {
    enterVillage(75);
    auto win = UIManager::instance().showWindowAs<FubenWin>(FubenWin::kWindowName);
    ASSERT_NE(win, nullptr);
    clearedRunCounts();
    window.runFrames(3);
    auto mode = win->seekWidgetByName<Text>("modeName");
    auto condition = win->seekWidgetByName<Text>("conditionText");
    auto next = win->seekWidgetByName<Text>("nextText");
    auto left = win->seekWidgetByName<Text>("leftCount");
    auto base = win->seekWidgetByName<Text>("expBase");
    EXPECT_EQ(mode->getString(), "困难模式");
    EXPECT_EQ(condition->getString(), "70级");
    EXPECT_EQ(next->getString(), "90级开启下一难度");
    EXPECT_EQ(left->getString(), "2/2");
    EXPECT_EQ(base->getString(), std::to_string(kBase));
    const RgbaImage shot = window.shoot("exp_dungeon_window", 2);
    expectText(shot, mode, "困难模式");
    expectText(shot, condition, "70级");
    expectText(shot, next, "90级开启下一难度");
    expectText(shot, left, "2/2");
    expectDrawn(shot, base, "the base experience");
    expectDrawn(shot, win->seekWidgetByName("halfBtn"), "the half claim");
}

TEST_F(ExpDungeonShots, TheClaimWindowShowsBothAmounts) {
    enterVillage(75);
    clearedRunCounts();
    FubenModel::instance().setSelMode(2);
    auto win = UIManager::instance().showWindowAs<ExpGetWin>(ExpGetWin::kWindowName);
    ASSERT_NE(win, nullptr);
    window.runFrames(3);
    auto half = win->seekWidgetByName<Text>("halfExp");
    auto twice = win->seekWidgetByName<Text>("doubleExp");
    EXPECT_EQ(half->getString(), std::to_string(kBase / 2));
    EXPECT_EQ(twice->getString(), std::to_string(kBase * 2));
    const RgbaImage shot = window.shoot("exp_get_window", 2);
    expectDrawn(shot, half, "the half amount");
    expectDrawn(shot, twice, "the double amount");
    expectText(shot, win->seekWidgetByName("enterBtn"), "直接进入");
}

}  // namespace
