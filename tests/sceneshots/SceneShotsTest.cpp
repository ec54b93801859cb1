// The village drawn by the desktop backend in this process after the server
// has moved the hero there: the loopback game-server peer sends the scene
// entry (0, 13) for scene 1001 at the entry point, the client's network
// session hands it to the scene model, the scene manager loads the map and
// the camera looks at the hero. The screenshot goes into the build folder
// (sceneshots/ under RPG_BUILD_DIR) and is read back: the map fills the
// window, and the tiles around the entry point show walkable ground and the
// pond, the ravine and the house where they fall inside the view. A hero
// made by the test stands there with its body and name drawn and walks to a
// tapped road tile, telling the server each leg; the portal shows its name.
// Skips without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/backend/sdl/ImageFile.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "gamecore/effect/TextEffect.h"
#include "gamecore/entity/DropItem.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/Monster.h"
#include "gamecore/entity/NPC.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorHurt.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneDropModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "tests/sceneshots/VillageHud.h"
#include "tests/support/Display.h"
#include "tests/support/Pump.h"
#include "tests/support/Settings.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevCreatures.h"
#include "tools/devserver/DevScene.h"
#include "tools/devserver/DevWorld.h"

namespace {

using namespace engine;

constexpr int kMapHeight = 1536;

class SceneShots : public testsupport::ShotWorldTest {
protected:
    SceneShots() : ShotWorldTest("sceneshots", "scene screenshots") {}

    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        EntityManager::instance().create_player_avatar(0x7000000000000321LL);
    }

    // The colour on screen of a tile's centre, with where it lies.
    struct Sample {
        bool onScreen = false;
        std::array<int, 3> rgb{};
    };
    Sample tile(const RgbaImage& img, int tx, int ty) const {
        const Vec2 s = SceneManager::instance().world_pos_to_view_pos(tx * 32 + 16.0f, kMapHeight - (ty * 32 + 16.0f));
        const int px = static_cast<int>(s.x);
        const int py = img.height - 1 - static_cast<int>(s.y);
        if (px < 0 || py < 0 || px >= img.width || py >= img.height) return {};
        return {true, {img.channel(px, py, 0), img.channel(px, py, 1), img.channel(px, py, 2)}};
    }

    // The server's entry into the village at the entry point, with the map's
    // tiles drawn.
    XGameScene* enterVillage() {
        capture->peer.send(0, 13, testsupport::Body().u16(0).u16(1001).i32(1040).i32(784).i32(0));
        auto& scene = SceneManager::instance();
        EXPECT_TRUE(testsupport::pumpUntil([&] { return scene.get_cur_scene() == 1001; }));
        XGameScene* map = scene.getGameScene();
        if (!map) return nullptr;
        EXPECT_TRUE(sceneshots::waitOutTheEntry(window));
        // The world's entry opens the HUD; these shots are of the map and what stands on it.
        UIManager::instance().hide_window(MainPanel::kWindowName);
        return map;
    }
};

TEST_F(SceneShots, TheServersEntryShowsTheVillageAroundTheEntryPoint) {
    auto& scene = SceneManager::instance();
    XGameScene* map = enterVillage();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getMapFile(), "1001.mmap");
    const RgbaImage img = window.shoot("village", 3);
    ASSERT_EQ(img.width, 1136);
    ASSERT_EQ(img.height, 640);

    // The view lies inside the map: its corners are map tiles, not the
    // window's empty background.
    const Rect view = map->getViewRect();
    EXPECT_GE(view.getMinX(), 0.0f);
    EXPECT_GE(view.getMinY(), 0.0f);
    EXPECT_LE(view.getMaxX(), 2048.0f);
    EXPECT_LE(view.getMaxY(), static_cast<float>(kMapHeight));
    for (const auto& [px, py] : {std::pair{2, 2}, std::pair{1133, 2}, std::pair{2, 637}, std::pair{1133, 637}}) {
        const int sum = img.channel(px, py, 0) + img.channel(px, py, 1) + img.channel(px, py, 2);
        EXPECT_GT(sum, 60) << "a map tile in the corner " << px << ", " << py;
    }

    const auto green = [](const Sample& s) { return s.rgb[1] > s.rgb[0] + 40 && s.rgb[1] > s.rgb[2] + 40; };
    const auto brown = [](const Sample& s) { return s.rgb[0] > s.rgb[1] && s.rgb[1] > s.rgb[2] + 20; };

    // The roads cross at the entry point; grass beside them.
    for (const auto& [tx, ty] : {std::pair{30, 24}, std::pair{34, 24}, std::pair{32, 21}, std::pair{32, 27}}) {
        const Sample s = tile(img, tx, ty);
        ASSERT_TRUE(s.onScreen) << tx << "," << ty;
        EXPECT_TRUE(brown(s)) << "the road at " << tx << "," << ty;
        EXPECT_TRUE(scene.can_move(tx, ty));
    }
    for (const auto& [tx, ty] : {std::pair{29, 21}, std::pair{35, 27}, std::pair{27, 28}}) {
        const Sample s = tile(img, tx, ty);
        ASSERT_TRUE(s.onScreen) << tx << "," << ty;
        EXPECT_TRUE(green(s)) << "grass at " << tx << "," << ty;
        EXPECT_TRUE(scene.can_move(tx, ty));
    }
    // What blocks the way, where the view reaches it.
    const Sample pond = tile(img, 46, 13);
    ASSERT_TRUE(pond.onScreen);
    EXPECT_GT(pond.rgb[2], pond.rgb[0] + 60) << "the pond is blue";
    EXPECT_FALSE(scene.can_move(46, 13));
    const Sample ravine = tile(img, 21, 16);
    ASSERT_TRUE(ravine.onScreen);
    EXPECT_LT(ravine.rgb[0] + ravine.rgb[1] + ravine.rgb[2], 200) << "the ravine is dark";
    EXPECT_FALSE(scene.can_move(21, 16));
    const Sample house = tile(img, 38, 30);
    ASSERT_TRUE(house.onScreen);
    EXPECT_FALSE(green(house)) << "the house's roof";
    EXPECT_FALSE(scene.can_move(38, 30));
}

// After a camera move by a fraction of a pixel, the line where two grass
// tiles meet is grass too: no seam of another tile's colour between them (a
// line along a whole tile edge; a flower's pixel on the edge is no seam).
TEST_F(SceneShots, AfterASubPixelCameraMoveNoSeamLiesBetweenTwoGrassTiles) {
  struct Shape {
    RendererChoice renderer;
    Size frame;
  };
  for (const Shape& shape : {Shape{RendererChoice::Sdl, {1136, 640}}, Shape{RendererChoice::Gles2, {1136, 640}},
                             Shape{RendererChoice::Gles2, {800, 600}}, Shape{RendererChoice::Gles2, {1280, 720}},
                             Shape{RendererChoice::Gles2, {1260, 540}}}) {
    const RendererChoice renderer = shape.renderer;
    const std::string name = std::string(rendererChoiceName(renderer)) + "_" +
                             std::to_string(static_cast<int>(shape.frame.width)) + "x" +
                             std::to_string(static_cast<int>(shape.frame.height));
    SCOPED_TRACE(name);
    if (renderer != RendererChoice::Sdl) {
        reopenWith(renderer, shape.frame);
        if (!window.isOpen() || window.backend.activeRenderer() != renderer) {
            RPG_SKIP_WITHOUT_SCREEN() << "no OpenGL ES 2 context here";
        }
    }
    ASSERT_NE(enterVillage(), nullptr);
    auto& scene = SceneManager::instance();
    const auto grass = [](const RgbaImage& img, int x, int y) {
        if (x < 0 || y < 0 || x >= img.width || y >= img.height) return false;
        const int py = img.height - 1 - y;
        const int r = img.channel(x, py, 0), g = img.channel(x, py, 1), b = img.channel(x, py, 2);
        return g > r + 30 && g > b + 30;
    };
    for (const Vec2 camera : {Vec2{1040.37f, 812.61f}, Vec2{1101.5f, 790.25f}, Vec2{987.83f, 845.09f}}) {
        SceneCamera::instance().lookAt(camera.x, camera.y);
        const RgbaImage img = window.shoot("seams_" + name, 3);
        ASSERT_GT(img.width, 0);
        int edgesChecked = 0;
        for (int ty = 0; ty < kMapHeight / 32; ++ty) {
            for (int tx = 0; tx + 1 < 2048 / 32; ++tx) {
                // The corners of tile (tx, ty) on the window: its right and its top edge.
                const Vec2 low = scene.world_pos_to_view_pos(tx * 32.0f, kMapHeight - (ty + 1) * 32.0f);
                const Vec2 high = scene.world_pos_to_view_pos((tx + 1) * 32.0f, kMapHeight - ty * 32.0f);
                const int x0 = static_cast<int>(std::lround(std::min(low.x, high.x)));
                const int x1 = static_cast<int>(std::lround(std::max(low.x, high.x)));
                const int y0 = static_cast<int>(std::lround(std::min(low.y, high.y)));
                const int y1 = static_cast<int>(std::lround(std::max(low.y, high.y)));
                if (x0 < 4 || y0 < 4 || x1 + 4 >= img.width || y1 + 4 >= img.height) continue;
                // The vertical edge at x1 (with the tile to the right) and the horizontal one at y1 (above).
                int seamRun = 0, longest = 0, rows = 0;
                for (int y = y0 + 3; y < y1 - 3; ++y) {
                    if (!grass(img, x1 - 4, y) || !grass(img, x1 + 3, y)) {
                        seamRun = 0;
                        continue;
                    }
                    ++rows;
                    const bool seam = !grass(img, x1 - 1, y) || !grass(img, x1, y);
                    seamRun = seam ? seamRun + 1 : 0;
                    longest = std::max(longest, seamRun);
                }
                if (rows > 16) ++edgesChecked;
                EXPECT_LT(longest, 8) << "a seam between tiles (" << tx << ", " << ty << ") and (" << tx + 1 << ", "
                                      << ty << ") at window x " << x1 << ", camera " << camera.x << ", " << camera.y;
                seamRun = longest = 0;
                for (int x = x0 + 3; x < x1 - 3; ++x) {
                    if (!grass(img, x, y1 - 4) || !grass(img, x, y1 + 3)) {
                        seamRun = 0;
                        continue;
                    }
                    const bool seam = !grass(img, x, y1 - 1) || !grass(img, x, y1);
                    seamRun = seam ? seamRun + 1 : 0;
                    longest = std::max(longest, seamRun);
                }
                EXPECT_LT(longest, 8) << "a seam between tiles (" << tx << ", " << ty << ") and the one above at window y "
                                      << y1 << ", camera " << camera.x << ", " << camera.y;
            }
        }
        EXPECT_GT(edgesChecked, 20) << "grass meets grass on the screen";
    }
  }
}

TEST_F(SceneShots, TheNamedHeroStandsAtTheEntryPointAndWalksWhereTheMapIsTapped) {
    auto& scene = SceneManager::instance();
    ASSERT_NE(enterVillage(), nullptr);
    auto hero = EntityManager::instance().get_player_avatar();
    ASSERT_NE(hero, nullptr);
    hero->setHp(100);
    hero->setMoveSpeed(200);
    hero->setDir(OBJECT_DIR::DOWN);
    hero->setName("李逍遥");
    hero->setModelID(2001);
    hero->onCreateFinish();
    for (int i = 0; i < 120 && !hero->getModel(); ++i) window.backend.runFrame(1.0f / 60.0f);
    ASSERT_NE(hero->getModel(), nullptr) << "the body has loaded";
    ASSERT_EQ(hero->getPos(), (Vec2{1040, kMapHeight - 784}));

    // The figure and its name over the entry point: a shot with both and
    // one without each tells them from the ground under them.
    const RgbaImage standing = window.shoot("hero", 3);
    const Vec2 at = scene.world_pos_to_view_pos(1040, kMapHeight - 784);
    auto label = hero->getNameLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "李逍遥");
    const Rect labelBox = label->getBoundingBox();
    const Vec2 labelAt = label->getParent()->convertToWorldSpace(labelBox.origin);
    const Rect nameBox{labelAt.x, labelAt.y, labelBox.size.width, labelBox.size.height};
    EXPECT_GT(nameBox.size.width, 30.0f);
    EXPECT_GT(nameBox.getMinY(), at.y) << "the name stands over the hero";
    testsupport::expectTextOf(window, standing, *label, "李逍遥");
    testsupport::expectShown(window, standing, *hero->getModel()->getNode(), "the body at its place");

    // A tap four tiles east on the road: the hero walks there and tells the
    // server each leg.
    capture->clearSent();
    const Vec2 target = scene.world_pos_to_view_pos(36 * 32 + 16, kMapHeight - (24 * 32 + 16));
    window.backend.input().touchBegan(1, target);
    window.backend.input().touchEnded(1, target);
    window.shoot("hero_walking", 10);
    EXPECT_GT(hero->getPos()->x, 1040.0f) << "on its way east";
    EXPECT_LT(hero->getPos()->x, 36 * 32 + 16.0f);
    EXPECT_TRUE(hero->isMoving());
    EXPECT_EQ(hero->getDoingAction(), "run");
    bool reported = false;
    for (const auto& frame : capture->sent()) reported = reported || (frame.sys == 1 && frame.sub == 1);
    EXPECT_TRUE(reported) << "the leg went to the server";
    for (int i = 0; i < 600 && hero->isMoving(); ++i) window.backend.runFrame(1.0f / 60.0f);
    const Vec2 there = *hero->getPos();
    EXPECT_NEAR(there.x, 36 * 32 + 16, 2.0f);
    EXPECT_NEAR(there.y, kMapHeight - (24 * 32 + 16), 2.0f);
}

// The village's portal wears its name "回城点" over it, put there by the
// portal-name timer of the scene manager.
TEST_F(SceneShots, ThePortalShowsItsNameOverIt) {
    auto& scene = SceneManager::instance();
    ASSERT_NE(enterVillage(), nullptr);
    XSceneObject* portal = scene.getSceneEffectByName("2");
    ASSERT_NE(portal, nullptr);
    ASSERT_EQ(portal->getObjectData2(), "回城点");
    const Vec2 at = scene.mapPosToGLPos(58 * 32 + 16, 40 * 32 + 16);
    SceneCamera::instance().lookAt(at.x, at.y);
    for (int i = 0; i < 60; ++i) window.backend.runFrame(1.0f / 60.0f);
    auto label = std::dynamic_pointer_cast<Label>(portal->getChildByName(SceneManager::kPortalNameChild));
    ASSERT_NE(label, nullptr) << "made within half a second";
    EXPECT_EQ(label->getString(), "回城点");

    const RgbaImage named = window.shoot("portal", 3);
    const Rect box = label->getBoundingBox();
    const Vec2 origin = portal->convertToWorldSpace(box.origin);
    const Rect onScreen{origin.x, origin.y, box.size.width, box.size.height};
    EXPECT_GT(onScreen.size.width, 30.0f);
    EXPECT_TRUE(Rect(0, 0, 1136, 640).containsPoint(onScreen.origin)) << "the name is in view";
    testsupport::expectTextOf(window, named, *label, "回城点");
}

// What the development server sends on entering the game: the scene entry,
// the hero and the creatures. The hero stands at the entry point under the
// camera, the village head and the monsters around it, each with its name
// over its head.
TEST_F(SceneShots, TheDevelopmentWorldsHeroVillageHeadAndMonstersStandThereNamed) {
    // A game entered afresh: the server's hero message makes the hero.
    EntityManager::instance().destroy_entity(0x7000000000000321LL);
    ASSERT_EQ(EntityManager::instance().get_player_avatar(), nullptr);
    capture->peer.send(devserver::sceneEntry({devserver::kSpawnX, devserver::kSpawnY}));
    devserver::HeroLook look;
    look.roleId = 42;
    look.name = "李逍遥";
    capture->peer.send(devserver::heroAppearance(devserver::DevWorld::heroHandle(look.roleId), look));
    devserver::DevCreatures creatures(7);
    for (const auto& frame : creatures.sceneFrames(0)) capture->peer.send(frame);
    auto& registry = EntityManager::instance();
    const std::size_t expected = 1 + creatures.creatures().size() + creatures.collectables().size();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return registry.entityCount() == expected; })) << registry.entityCount();
    auto hero = registry.get_player_avatar();
    ASSERT_NE(hero, nullptr) << "the hero message made the hero";
    XGameScene* map = SceneManager::instance().getGameScene();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(sceneshots::waitOutTheEntry(window));

    std::shared_ptr<NPC> head;
    std::vector<std::shared_ptr<Monster>> monsters;
    for (const auto& c : creatures.creatures()) {
        auto e = registry.get_entity(static_cast<std::int64_t>(c.handle));
        ASSERT_NE(e, nullptr) << c.name;
        if (auto npc = std::dynamic_pointer_cast<NPC>(e)) head = npc;
        if (auto monster = std::dynamic_pointer_cast<Monster>(e)) monsters.push_back(monster);
    }
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(monsters.size(), creatures.creatures().size() - 1);
    for (int i = 0; i < 180 && !(hero->getModel() && head->getModel() && monsters.front()->getModel()); ++i) {
        window.backend.runFrame(1.0f / 60.0f);
    }

    // Where a name label lies in the window, and whether it is inside.
    const auto nameBox = [](const Entity& e) {
        const Rect box = e.getNameLabel()->getBoundingBox();
        const Vec2 at = e.getNameLabel()->getParent()->convertToWorldSpace(box.origin);
        return Rect{at.x, at.y, box.size.width, box.size.height};
    };
    const Rect window{0, 0, 1136, 640};
    const auto shown = [&](const Entity& e) {
        const Rect box = nameBox(e);
        return e.getNameLabel()->isVisible() && e.getRoot()->isVisible() && window.containsPoint(box.origin) &&
               window.containsPoint({box.getMaxX(), box.getMaxY()});
    };

    const RgbaImage named = this->window.shoot("village_creatures", 3);
    ASSERT_NE(hero->getNameLabel(), nullptr);
    EXPECT_EQ(hero->getNameLabel()->getString(), "李逍遥");
    EXPECT_TRUE(shown(*hero)) << "the hero stands in view";
    EXPECT_EQ(hero->getPos(), (Vec2{devserver::kSpawnX, kMapHeight - devserver::kSpawnY})) << "at the entry point";
    ASSERT_NE(head->getNameLabel(), nullptr);
    EXPECT_EQ(head->getNameLabel()->getString(), "村长");
    EXPECT_TRUE(shown(*head)) << "the village head stands in view";
    std::shared_ptr<Monster> inView;
    for (const auto& m : monsters) {
        ASSERT_NE(m->getNameLabel(), nullptr);
        const std::string label = m->getNameLabel()->getString();
        EXPECT_TRUE(label == "山野狼(5级)" || label == "石傀儡(8级)" || label == "黑风妖(20级)") << label;
        if (!inView && shown(*m)) inView = m;
    }
    ASSERT_NE(inView, nullptr) << "a monster with its name in view";

    // The names are drawn as their strings draw, where they stand.
    for (const Entity* e : {static_cast<const Entity*>(hero.get()), static_cast<const Entity*>(head.get()),
                            static_cast<const Entity*>(inView.get())}) {
        SCOPED_TRACE(*e->getName());
        testsupport::expectTextOf(this->window, named, *e->getNameLabel(), e->getNameLabel()->getString());
    }
}

// The hero strikes a wolf of the development world: the server's results
// (0, 56) float the lost HP over it; its loot (15, 2) lies named on the
// ground beside the hero.
TEST_F(SceneShots, AStruckWolfShowsItsLostHpAndItsLootLiesNamedOnTheGround) {
    EntityManager::instance().destroy_entity(0x7000000000000321LL);
    capture->peer.send(devserver::sceneEntry({devserver::kSpawnX, devserver::kSpawnY}));
    devserver::HeroLook look;
    look.roleId = 42;
    look.name = "李逍遥";
    const std::uint64_t heroHandle = devserver::DevWorld::heroHandle(look.roleId);
    capture->peer.send(devserver::heroAppearance(heroHandle, look));
    devserver::DevCreatures creatures(7);
    for (const auto& frame : creatures.sceneFrames(0)) capture->peer.send(frame);
    auto& registry = EntityManager::instance();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return registry.entityCount() == 1 + creatures.creatures().size() + creatures.collectables().size(); }));
    XGameScene* map = SceneManager::instance().getGameScene();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(sceneshots::waitOutTheEntry(window));

    // A monster in view.
    const auto hero = registry.get_player_avatar();
    ASSERT_NE(hero, nullptr);
    for (int i = 0; i < 180 && !hero->getModel(); ++i) window.backend.runFrame(1.0f / 60.0f);
    const Rect view{0, 0, 1136, 640};
    std::shared_ptr<Monster> wolf;
    const devserver::Creature* wolfRow = nullptr;
    for (const auto& c : creatures.creatures()) {
        auto m = std::dynamic_pointer_cast<Monster>(registry.get_entity(static_cast<std::int64_t>(c.handle)));
        if (!m) continue;
        const Vec2 at = m->getRoot()->convertToWorldSpace({0, 0});
        if (view.containsPoint({at.x - 60, at.y}) && view.containsPoint({at.x + 100, at.y + 150})) {
            wolf = m;
            wolfRow = &c;
            break;
        }
    }
    ASSERT_NE(wolf, nullptr) << "a monster stands in view";
    const int wolfX = wolfRow->tileX * 32 + 16;
    const int wolfY = wolfRow->tileY * 32 + 16;
    window.runFrames(5);
    window.runFrames(2);

    // One result of the hero's normal attack: 150 of the wolf's 300 HP.
    testsupport::Body results;
    results.i64(static_cast<std::int64_t>(heroHandle)).u16(devserver::kSpawnX).u16(devserver::kSpawnY);
    results.u16(1).u8(1).u16(0).u16(0).u8(0).u8(1).u8(1);
    results.i64(static_cast<std::int64_t>(wolfRow->handle))
        .u16(static_cast<std::uint16_t>(wolfX))
        .u16(static_cast<std::uint16_t>(wolfY))
        .u8(1);
    results.u32(150).u32(150).u16(0).u32(0).u32(0);
    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_3, 1);
    capture->peer.send(0, 56, results.bytes());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return wolf->hurt().isLabelTimerRunning(); })) << "the results arrived";
    // The number is built of digit images on the scene's text layer.
    std::shared_ptr<Node> number;
    for (int i = 0; i < 120 && !number; ++i) {
        window.backend.runFrame(1.0f / 60.0f);
        for (const auto& child : TextEffect::sceneRoot()->getChildren()) {
            auto text = std::dynamic_pointer_cast<TextEffect::TextNode>(child);
            if (text && text->combat.handle == wolf->getHandle() && text->combat.text == "-150") number = text;
        }
    }
    ASSERT_NE(number, nullptr) << "the lost HP floats beside the monster";
    window.runFrames(6);
    const RgbaImage struck = window.shoot("wolf_struck", 2);
    // The glyphs stand centred on the node's lower edge.
    const Size size = number->getContentSize();
    const Vec2 low = number->convertToWorldSpace({-15, -20});
    const Vec2 high = number->convertToWorldSpace({size.width + 15, size.height});
    testsupport::expectShown(window, struck, *number, "the number");
    const Rect digits = testsupport::windowBox(*number);
    EXPECT_TRUE(Rect(low.x, low.y, high.x - low.x, high.y - low.y).containsPoint({digits.getMidX(), digits.getMidY()}))
        << "the number stands beside the monster";
    SettingModel::instance().reset();

    // Its loot: an item of the client's table, dropped by nobody in particular.
    SceneDropModel::instance().InitDropModel();
    const std::int64_t dropHandle = 0x7100000000000001LL;
    const int dropX = wolfX + 40;
    const int dropY = wolfY;
    capture->peer.send(15, 2,
                       testsupport::Body()
                           .i64(dropHandle)
                           .i32(dropX)
                           .i32(dropY)
                           .i32(3000001)
                           .i32(0)
                           .u32(0)
                           .i32(0)
                           .i32(101)
                           .i32(0)
                           .i32(1)
                           .i32(60)
                           .bytes());
    std::shared_ptr<DropItem> drop;
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        drop = std::dynamic_pointer_cast<DropItem>(registry.get_entity(dropHandle));
        return drop != nullptr && drop->getDropNameLabel() != nullptr;
    }));
    window.runFrames(3);
    const RgbaImage looted = window.shoot("wolf_loot", 2);
    testsupport::expectTextOf(window, looted, *drop->getDropNameLabel(), "小还丹");
    testsupport::expectShown(window, looted, *drop->getIcon(), "the icon");
    SceneDropModel::instance().fini();
}

}  // namespace
