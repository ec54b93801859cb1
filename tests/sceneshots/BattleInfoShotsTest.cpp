// The dungeon HUD's battle info node drawn by the desktop backend over the
// development village as the development server's experience dungeon sends
// it: the entry "@expfb" gives (0, 13) into dungeon 1 and the first progress
// (20, 12), one kill another (20, 12). The experience panel shows wave
// "1/15", the kill in the wave "1" of "10", the kills in all, the experience
// and, a second later, the count-down "04:59"; each text is checked by its
// string and by its pixels (hiding it changes the screenshot inside its
// box). The screenshots go to sceneshots/ under RPG_BUILD_DIR. Skips
// without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevDungeon.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevWorld.h"

namespace {

using namespace engine;

class BattleInfoShots : public testsupport::ShotWorldTest {
protected:
    BattleInfoShots() : ShotWorldTest("sceneshots", "battle info screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (!window.isOpen()) return;
        FubenModel::instance().initFubenProtocol();
        MainPanel::open();
        ASSERT_NE(MainPanel::find(), nullptr);
    }
    void TearDown() override {
        if (window.isOpen()) GameModel::instance().fini();
        ShotWorldTest::TearDown();
    }

    // Sends the development dungeon's answer to a GM line as the server would.
    void serverAnswers(const std::string& line) {
        auto answer = dungeon.gm(line, kNow);
        ASSERT_TRUE(answer.has_value()) << line;
        for (const auto& frame : answer->frames) capture->peer.send(frame);
    }

    static constexpr std::int64_t kNow = 517108020;
    devserver::DevDungeon dungeon;
};

TEST_F(BattleInfoShots, TheExperienceDungeonShowsItsWaveKillsAndCountDown) {
    // The hero in the village first, as in play; then the GM line's entry into the dungeon.
    NetManager::instance().setReconnectState(false);
    capture->peer.send(devserver::sceneEntry({devserver::kSpawnX, devserver::kSpawnY}));
    devserver::HeroLook look;
    look.roleId = 44;
    look.name = "林月如";
    look.level = 30;
    capture->peer.send(devserver::heroAppearance(devserver::DevWorld::heroHandle(look.roleId), look));
    ASSERT_TRUE(testsupport::pumpUntil([] { return EntityManager::instance().get_player_avatar() != nullptr; }));
    NetManager::instance().setReconnectState(false);
    auto entry = dungeon.gm("@expfb", kNow);
    ASSERT_TRUE(entry && entry->frames.size() == 2u);
    capture->peer.send(entry->frames[0]);
    ASSERT_TRUE(testsupport::pumpUntil([] { return BattleInfoNode::find() != nullptr; }));
    ASSERT_FALSE(BattleInfoNode::find()->isInert());
    XGameScene* map = SceneManager::instance().getGameScene();
    ASSERT_NE(map, nullptr);
    for (int i = 0; i < 600 && !map->getTileLayer().tilesArrived(); ++i) window.runFrames(1);
    // The first progress once the dungeon is drawn, so that the count-down runs from here.
    capture->peer.send(entry->frames[1]);

    auto node = BattleInfoNode::find();
    auto panel = node->seekWidgetByName("Panel_1");
    auto label = [&](const char* parent, const char* name) {
        return seekWidgetByName<Text>(node->seekWidgetByName(parent).get(), name);
    };
    ASSERT_TRUE(testsupport::pumpUntil([&] { return panel->isVisible(); })) << "the first progress arrived";
    serverAnswers("@expkill");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return label("Panel_1", "curKillNum")->getString() == "1"; }));
    window.runFrames(62);

    EXPECT_EQ(label("Panel_1", "waveNum")->getString(), "1/15");
    EXPECT_EQ(label("Panel_1", "totalNum")->getString(), "10");
    EXPECT_EQ(label("Panel_1", "bekilledNum")->getString(), "1");
    EXPECT_EQ(label("Panel_1", "expGet")->getString(), "120");
    EXPECT_EQ(label("expFubenPanel", "downCount")->getString(), "04:59");
    auto bar = seekWidgetByName<LoadingBar>(node->seekWidgetByName("loadingPanel").get(), "loadingBar");
    EXPECT_FLOAT_EQ(bar->getPercent(), 10.0f);

    const RgbaImage shot = window.shoot("battle_info_exp_dungeon", 2);
    expectDrawn(shot, *label("Panel_1", "waveNum"), "the wave");
    expectDrawn(shot, *label("Panel_1", "curKillNum"), "the kills of the wave");
    expectDrawn(shot, *label("Panel_1", "totalNum"), "the monsters of the wave");
    expectDrawn(shot, *label("expFubenPanel", "downCount"), "the count-down");
    expectText(shot, *node->seekWidgetByName("exitBtn"), "退出");
}

}  // namespace
