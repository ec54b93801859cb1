// The map corner and the map window drawn by the desktop backend over the
// development village: in the field the corner shows the demon-hunt button
// "降妖伏魔"; inside a dungeon the mini map with the hero's tile and the
// line; the map window "mapWin" with the village's picture, its names and
// "当前线路:1线". Each text is checked by its string and by its pixels
// (hiding it changes the screenshot inside its box). The screenshots go to
// sceneshots/ under RPG_BUILD_DIR. Skips without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/backend/sdl/ImageFile.h"
#include "common/helpers/ReadableColour.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MiniMap.h"
#include "gamecore/systems/map/model/MapModel.h"
#include "gamecore/systems/map/view/MapWin.h"
#include "tests/support/Display.h"
#include "tests/support/Pump.h"
#include "tests/support/ShotWindow.h"
#include "tests/engine/EngineTest.h"
#include "tests/support/ScreenBox.h"
#include "tests/support/PictureColour.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/Tap.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevHeroProps.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevWorld.h"

namespace {

using namespace engine;

constexpr int kDungeon = 7;

class MapShots : public testsupport::ShotWorldTest {
protected:
    MapShots() : ShotWorldTest("sceneshots", "map screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (!window.isOpen()) return;
        MapModel::instance().reset();
        MainPanel::open();
        ASSERT_NE(MainPanel::find(), nullptr);
    }
    void TearDown() override {
        if (window.isOpen()) {
            UIManager::instance().hide_window(MapWin::kWindowName);
            GameModel::instance().fini();
        }
        ShotWorldTest::TearDown();
    }

    // The development world's entry (0, 13) into the village, in the field or
    // in a dungeon, and its hero; waited for until the tiles have arrived.
    void enterVillage(int fubenId) {
        // An entry as in play, not a reconnection's (which closes the open windows).
        NetManager::instance().setReconnectState(false);
        capture->peer.send(0, 13,
                           testsupport::Body()
                               .u16(static_cast<std::uint16_t>(fubenId))
                               .u16(devserver::kSceneId)
                               .i32(devserver::kSpawnX)
                               .i32(devserver::kSpawnY)
                               .i32(0)
                               .bytes());
        devserver::HeroLook look;
        look.roleId = 42;
        look.name = "李逍遥";
        look.level = 30;
        auto& registry = EntityManager::instance();
        if (!registry.get_player_avatar()) {
            capture->peer.send(devserver::heroAppearance(devserver::DevWorld::heroHandle(look.roleId), look));
        }
        ASSERT_TRUE(testsupport::pumpUntil([&] {
            return registry.get_player_avatar() != nullptr && SceneManager::instance().get_cur_fuben() == fubenId;
        }));
        NetManager::instance().setReconnectState(false);
        XGameScene* map = SceneManager::instance().getGameScene();
        ASSERT_NE(map, nullptr);
        for (int i = 0; i < 600 && !map->getTileLayer().tilesArrived(); ++i) window.runFrames(1);
    }
};

TEST_F(MapShots, TheFieldCornerShowsTheDemonHuntButton) {
    enterVillage(0);
    auto hud = MainPanel::find();
    auto kill = hud->seekWidgetByName("killbossBtn");
    ASSERT_NE(kill, nullptr);
    EXPECT_TRUE(hud->seekWidgetByName("Image_boss_bg")->isVisible());
    EXPECT_FALSE(hud->seekWidgetByName("Panel_bg")->isVisible());
    bool caption = false;
    for (const auto& child : kill->getChildren()) {
        if (auto text = std::dynamic_pointer_cast<Text>(child)) caption = caption || text->getString() == "降妖伏魔";
    }
    EXPECT_TRUE(caption) << "the button carries its label";
    const RgbaImage shot = window.shoot("hud_map_corner_field", 3);
    expectDrawn(shot, *kill, "the demon-hunt button");
    EXPECT_EQ(hud->seekWidgetByName<Text>("mapName")->getString(), "青石村");
    expectDrawn(shot, *hud->seekWidgetByName("mapName"), "the map name");
}

TEST_F(MapShots, InADungeonTheMiniMapShowsTheTileAndTheLine) {
    enterVillage(kDungeon);
    auto hud = MainPanel::find();
    auto mini = hud->seekWidgetByName("Panel_bg");
    ASSERT_TRUE(mini->isVisible());
    ASSERT_NE(MiniMap::picture(), nullptr);
    // The entry point (1040, 784) is tile (32, 24).
    EXPECT_EQ(MiniMap::positionText(), "32,24");
    EXPECT_EQ(MiniMap::lineText(), "1线");
    const RgbaImage shot = window.shoot("hud_mini_map_dungeon", 3);
    expectDrawn(shot, *MiniMap::picture(), "the mini map's picture");
    expectDrawn(shot, *mini, "the mini map with its labels");
}

// The picture shows only inside the map button's shape: the button's rounded
// corners (radius 20, clear) keep what lies below, through either renderer.
TEST_F(MapShots, TheMiniMapIsCutToTheMapButtonsRoundedShape) {
    for (const RendererChoice renderer : {RendererChoice::Sdl, RendererChoice::Gles2}) {
        const std::string name(rendererChoiceName(renderer));
        SCOPED_TRACE(name);
        if (renderer != RendererChoice::Sdl) {
            reopenWith(renderer);
            if (!window.isOpen() || window.backend.activeRenderer() != renderer) {
                RPG_SKIP_WITHOUT_SCREEN() << "no OpenGL ES 2 context here";
            }
        }
        enterVillage(kDungeon);
        auto button = MainPanel::find()->seekWidgetByName("Button_1");
        ASSERT_NE(button, nullptr);
        auto picture = MiniMap::picture();
        ASSERT_NE(picture, nullptr);
        const RgbaImage shot = window.shoot("hud_mini_map_shape_" + name, 3);
        picture->setVisible(false);
        const RgbaImage bare = window.shoot("hud_mini_map_shape_bare_" + name, 2);
        picture->setVisible(true);
        const Rect box = testsupport::windowBox(*button);
        const float right = box.getMaxX() - 5;
        const float top = box.getMaxY() - 5;
        for (const Rect& corner : {Rect{box.getMinX(), box.getMinY(), 5, 5}, Rect{right, box.getMinY(), 5, 5},
                                   Rect{box.getMinX(), top, 5, 5}, Rect{right, top, 5, 5}}) {
            EXPECT_TRUE(testsupport::unchangedIn(shot, bare, corner))
                << "a corner at " << corner.getMinX() << ", " << corner.getMinY();
        }
        // Inside the shape the picture is drawn as itself.
        const testsupport::Drawing inside = testsupport::compareWithCopy(window, shot, *picture, testsupport::freshCopy(*picture),
                                                            Rect{box.getMinX() + 10, box.getMinY() + 30, 30, 30});
        EXPECT_GT(inside.matched, 0.9) << "inside the shape the map shows";
    }
}

TEST_F(MapShots, TheMapWindowShowsTheVillageItsNamesAndTheLine) {
    enterVillage(0);
    enginetest::LogCapture log;
    MapWin::open();
    auto win = std::dynamic_pointer_cast<MapWin>(UIManager::instance().find_window(MapWin::kWindowName));
    ASSERT_NE(win, nullptr);
    ASSERT_NE(win->picture(), nullptr);
    window.runFrames(2);
    EXPECT_EQ(win->lineText(), "当前线路:1线");
    auto name = win->seekWidgetByName<Text>("Text_mapname");
    EXPECT_EQ(name->getString(), "青\n石\n村");
    const RgbaImage shot = window.shoot("map_window", 3);
    expectDrawn(shot, *win->seekWidgetByName("Text_Line"), "the line text");
    expectText(shot, *name, "青\n石\n村");
    expectDrawn(shot, *win->seekWidgetByName("Text_Position"), "the position");
    expectDrawn(shot, *win->picture(), "the picture");
    // The NPC's name on the picture.
    bool npcName = false;
    for (const auto& child : win->picture()->getChildren()) {
        if (auto label = std::dynamic_pointer_cast<Label>(child); label && label->getString() == "村长") {
            npcName = true;
            expectDrawn(shot, *label, "the village head's name");
        }
    }
    EXPECT_TRUE(npcName);
    // Every name on the picture has an edge it stands out from, so that it reads on grass, road and water alike.
    int names = 0;
    for (const auto& child : win->picture()->getChildren()) {
        auto label = std::dynamic_pointer_cast<Label>(child);
        if (!label) continue;
        ++names;
        SCOPED_TRACE(label->getString());
        EXPECT_GE(label->getOutlineSize(), 1);
        const Color4B ink = label->getTextColor();
        const Color4B edge = label->getOutlineColor();
        EXPECT_GE(readable::contrast(Color3B(ink.r, ink.g, ink.b), Color3B(edge.r, edge.g, edge.b)), 4.5);
    }
    EXPECT_GE(names, 3) << "the village head, the monsters and the way home";
    // The world page too: its pictures are all there (its marker, the destination flag).
    testsupport::tap(*win->seekWidgetByName("tab1"));
    window.runFrames(2);
    // The valley's plate shows the level it needs, readable on the plate and inside it.
    auto level = win->seekWidgetByName<Text>("Text_s1");
    auto plate = win->seekWidgetByName<Button>("btnPlace1");
    ASSERT_TRUE(level && plate);
    EXPECT_FALSE(level->getString().empty());
    EXPECT_TRUE(testsupport::inside(testsupport::screenBox(*level), testsupport::screenBox(*plate)));
    const auto behind = testsupport::middleColour(plate->getNormalFile());
    ASSERT_TRUE(behind) << plate->getNormalFile();
    EXPECT_GE(readable::contrast(testsupport::rgb(level->getTextColor()), *behind), 4.5);
    for (const auto& line : log.lines) EXPECT_EQ(line.find("no sprite frame"), std::string::npos) << line;
}

}  // namespace
