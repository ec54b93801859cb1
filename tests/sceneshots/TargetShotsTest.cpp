// The HUD's target panel and the world-level dialog drawn by the desktop
// backend over the development village, fed by the development server's
// own frames: the robot player's appearance (0, 4), targeted by the hero,
// shows its name and level on the panel; the world level (179, 32) after
// a tap opens the dialog with "当前世界等级：60级". The screenshots
// (sceneshots/ under RPG_BUILD_DIR) are read back: each text is what the
// frames give and is drawn (hiding it changes its pixels). Skips without a
// display.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/systems/main/model/WorldLevelModel.h"
#include "gamecore/systems/main/model/otherPlayermodel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/support/ShotWorldTest.h"
#include "tools/devserver/DevRobots.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevTarget.h"
#include "tools/devserver/DevWorld.h"

namespace {

using namespace engine;

constexpr int kLevel = 50;

class TargetShots : public testsupport::ShotWorldTest {
protected:
    TargetShots() : ShotWorldTest("sceneshots", "target panel screenshots") {}

    void TearDown() override {
        if (window.isOpen()) {
            otherPlayermodel::instance().fini();
            WorldLevelModel::instance().setMySend(false);
            GameModel::instance().fini();
        }
        ShotWorldTest::TearDown();
    }

    std::shared_ptr<MainPanel> hudOverTheVillage() {
        WorldLevelModel::instance().registerProtocol();
        return sceneshots::hudWithHeroInTheVillage(*capture, window, 44, "林月如", kLevel);
    }
};

TEST_F(TargetShots, TheTargetedRobotShowsItsNameAndLevelOnTheHud) {
    auto hud = hudOverTheVillage();
    ASSERT_NE(hud, nullptr);
    const int x = devserver::kSpawnX + 96;
    const int y = devserver::kSpawnY;
    capture->peer.send(devserver::robotAppearance(x, y, x, y));
    auto& registry = EntityManager::instance();
    ASSERT_TRUE(testsupport::pumpUntil(
        [&] { return registry.get_entity(static_cast<std::int64_t>(devserver::kRobotHandle)) != nullptr; }));
    auto robot = registry.get_entity(static_cast<std::int64_t>(devserver::kRobotHandle));
    registry.get_player_avatar()->setTarget(robot);
    window.runFrames(2);

    auto name = hud->seekWidgetByName<Text>("Text_otherName");
    auto level = hud->seekWidgetByName<Text>("Text_6");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(name->getString(), devserver::kRobotName);
    EXPECT_EQ(level->getString(), "20");
    EXPECT_TRUE(hud->seekWidgetByName("Panel_otherPlayer")->isVisible());
    const RgbaImage shot = window.shoot("hud_target_panel", 3);
    expectDrawn(shot, name, "the name");
    expectText(shot, level, "20");
}

TEST_F(TargetShots, TheWorldLevelDialogShowsTheFigures) {
    auto hud = hudOverTheVillage();
    ASSERT_NE(hud, nullptr);
    // The tap on the icon, answered as the development server answers (179, 31).
    WorldLevelModel::instance().setMySend(true);
    capture->peer.send(devserver::DevTarget::worldLevel(kLevel));
    std::shared_ptr<SkillResetTips> dialog;
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        dialog = std::dynamic_pointer_cast<SkillResetTips>(
            UIManager::instance().find_window(SkillResetTips::kWindowName));
        return dialog != nullptr;
    }));
    window.runFrames(2);
    ASSERT_NE(dialog->textBlock(), nullptr);
    std::string text;
    for (const auto& element : dialog->textBlock()->getElements()) {
        if (auto run = std::dynamic_pointer_cast<RichElementText>(element)) text += run->getText();
    }
    EXPECT_NE(text.find("当前世界等级：60级"), std::string::npos) << text;
    EXPECT_NE(text.find("我的等级：" + std::to_string(kLevel) + "级"), std::string::npos) << text;
    EXPECT_NE(text.find("经验加成：10%"), std::string::npos) << text;
    EXPECT_EQ(dialog->titleText()->getString(), "世界等级");
    const RgbaImage shot = window.shoot("world_level_dialog", 3);
    expectDrawn(shot, dialog->textBlock(), "the figures");
    expectText(shot, dialog->titleText(), "世界等级");
}

}  // namespace
