// The HUD's map corner, the mini map, the map window "mapWin" and the line
// chooser "linePanel" in the scene state: the real HUD from its shipped
// layout, the village's map picture at 8 map pixels a picture pixel, scene
// entries and line confirmations sent by the loopback game-server peer, and
// the line request read there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "engine/animation/DragonBoneHelper.h"
#include "engine/input/Event.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MiniMap.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/systems/map/model/MapModel.h"
#include "gamecore/systems/map/view/LinePanel.h"
#include "gamecore/systems/map/view/MapMarks.h"
#include "gamecore/systems/map/view/MapWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "native/system/SystemHelpers.h"
#include "outside/yaoshoulieshamodel.h"
#include "tests/state/StateTest.h"
#include "tests/support/StandInNotes.h"
#include "tests/support/Tap.h"

namespace {

using testsupport::Body;

// The two field scenes. kDungeon is a dungeon id, which enter() takes first, with the village as
// the scene under it.
constexpr int kVillage = 1001;
constexpr int kValley = 1002;
constexpr int kDungeon = 7;
// The village: 64 x 48 tiles, its picture 256 x 192.
constexpr float kVillageHeight = 1536.0f;

// The models, the window manager, the guide and the notices are shared by the whole test program,
// so the fixture brings them to a known state before each test and closes the two map windows
// after it.
class HudMap : public statetest::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        MapModel::instance().reset();
        playInTheScene();
        NetManager::instance().setReconnectState(false);
        MapModel::instance().registerProtocol();
        Instruction::instance().fini();
        // After this the hero is at the village's entry point, tile (32, 24), where the walking
        // tests start. The notices are cleared after the entry because tests compare the full
        // list.
        enter(0, kVillage);
        CenterNotice::clearAll();
    }
    void TearDown() override {
        // The windows go first, while the models they show are still set up. Tests may leave them
        // open.
        UIManager::instance().hide_window(MapWin::kWindowName);
        UIManager::instance().hide_window(LinePanel::kWindowName);
        Instruction::instance().fini();
        GameModel::instance().fini();
        MapModel::instance().reset();
        StateTest::TearDown();
    }

    // A scene entry as in play: the open windows stay (the entry leaves the
    // session marked for a reconnection, whose next entry would close them).
    void enter(int fubenId, int sceneId) {
        serverEnters(fubenId, sceneId);
        NetManager::instance().setReconnectState(false);
    }

    static std::shared_ptr<MainPanel> hud() { return MainPanel::find(); }
    static std::shared_ptr<PlayerAvatar> hero() { return EntityManager::instance().get_player_avatar(); }
    static std::shared_ptr<MapWin> mapWin() {
        MapWin::open();
        // The window manager gives a base pointer. The cast yields null when the window is not
        // open, which the tests check before they use it or rely on having just opened it.
        return std::dynamic_pointer_cast<MapWin>(UIManager::instance().find_window(MapWin::kWindowName));
    }
    static std::shared_ptr<LinePanel> openLines() {
        auto win = mapWin();
        // The chooser is opened as a player does it, by the map window's button. The name has to
        // keep the layout's spelling.
        testsupport::tap(*win->seekWidgetByName("ButtonRefesh"));
        return std::dynamic_pointer_cast<LinePanel>(UIManager::instance().find_window(LinePanel::kWindowName));
    }
    // Map pixels count y from the top, GL positions from the bottom. In the village, 1536 high,
    // map point (100, 70) is GL (100, 1466).
    static engine::Vec2 gl(float mapX, float mapY) { return SceneManager::instance().mapPosToGLPos(mapX, mapY); }
    static std::vector<std::string> labels(const std::vector<std::shared_ptr<engine::Button>>& buttons) {
        std::vector<std::string> out;
        for (const auto& b : buttons) out.push_back(b->getTitleText());
        return out;
    }
    // The confirmation (26, 55), waited for until it is handled.
    void serverConfirmsLine(int current, int maximum) {
        capture->peer.send(
            26, 55, Body().u8(static_cast<std::uint8_t>(current)).u8(static_cast<std::uint8_t>(maximum)).bytes());
        // The wait ends as soon as the current line equals the awaited one, so a caller has to
        // confirm a line other than the present one, or it would not wait for the message at all.
        // A failed ASSERT leaves this helper only, and the test goes on.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return MapModel::instance().getCurrentLine() == current; }));
    }
};

// The brightest channel the node's drawn parts (the nodes without children)
// are drawn with.
int brightestDrawn(const engine::Node& node) {
    // An invisible node counts as 0 together with all that is below it.
    if (!node.isVisible()) return 0;
    if (node.getChildren().empty()) {
        // Only the leaves are measured, and a container's own colour is ignored. A leaf drawn in
        // (128, 100, 90) gives 128.
        const engine::Color3B c = node.getDisplayedColor();
        return std::max({int(c.r), int(c.g), int(c.b)});
    }
    int most = 0;
    for (const auto& child : node.getChildren()) most = std::max(most, brightestDrawn(*child));
    return most;
}

// How bright the demon-hunt button's figure (its skeleton) is drawn.
int figureBrightness(const engine::Node& button) {
    for (const auto& part : button.getChildren()) {
        // The first skeleton among the button's direct children is measured. The button's other
        // parts are left out, so they cannot hide a wrongly drawn figure.
        if (dynamic_cast<const engine::DragonBoneNode*>(part.get())) return brightestDrawn(*part);
    }
    // The failure is recorded and the test runs on with 0. Without it that 0 would satisfy the
    // check for a dimmed figure, which asks for at most 128.
    ADD_FAILURE() << "the button has no figure";
    return 0;
}

// ---- the mini map ----

TEST_F(HudMap, TheMiniMapKeepsTheHeroAtItsCentreAndNamesItsTile) {
    ASSERT_TRUE(MiniMap::isBuilt());
    ASSERT_NE(MiniMap::picture(), nullptr) << "the village has a ratio";
    EXPECT_EQ(MapModel::instance().getRate(kVillage), 8.0);
    // The second pair, the hero's position, places the picture: 1600 / 8 = 200 and 800 / 8 = 100
    // are the picture point, and at half size that is (100, 50). The view centre (63, 76) less
    // this gives (-37, 26). The 920 of the first pair has no part in it.
    MiniMap::lookAt(1600.0f, 920.0f, 1600.0f, 800.0f);
    EXPECT_FLOAT_EQ(MiniMap::picture()->getPositionX(), -37.0f);
    EXPECT_FLOAT_EQ(MiniMap::picture()->getPositionY(), 26.0f);
    // The hero's picture point (200, 100), halved by the scale, lands on the view centre.
    const float scale = MiniMap::picture()->getScale();
    EXPECT_FLOAT_EQ(-37.0f + 200.0f * scale, MiniMap::kViewCentre.x);
    EXPECT_FLOAT_EQ(26.0f + 100.0f * scale, MiniMap::kViewCentre.y);

    struct Case {
        float mapX, mapY;
        const char* text;
    };
    // A tile is 32 map pixels, rounded down: 95 is in tile 2 and 96 in tile 3, 63 in tile 1 and 64
    // in tile 2. gl() turns the point over first, because lookAt() takes GL positions while the
    // label counts rows from the top.
    for (const Case& c : {Case{95, 64, "2,2"}, Case{96, 63, "3,1"}, Case{0, 0, "0,0"}}) {
        const engine::Vec2 at = gl(c.mapX, c.mapY);
        MiniMap::lookAt(at.x, at.y, at.x, at.y);
        EXPECT_EQ(MiniMap::positionText(), c.text) << c.mapX << "," << c.mapY;
    }
}

TEST_F(HudMap, AMiniMapBuiltBeforeTheSharedSheetsAreLoadedStillDrawsTheHerosMark) {
    auto& frames = engine::SpriteFrameCache::getInstance();
    // The HUD from SetUp() may have brought the sheet into the shared cache, so it is taken out
    // again and the next line makes sure of it. init() then has to load the sheet itself before it
    // asks for the mark.
    frames.removeSpriteFramesFromFile(std::string(mapmarks::kMarkSheet) + ".plist");
    ASSERT_EQ(frames.getSpriteFrameByName(mapmarks::kHeroCircle), nullptr);
    std::vector<std::string> warnings;
    // The sink refers to a local vector, so it has to be taken off again before the test ends.
    // That happens right after init(), which also keeps later messages out of the list.
    engine::setLogSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    auto corner = engine::Node::create();
    MiniMap::init(corner.get(), nullptr);
    engine::setLogSink({});
    EXPECT_EQ(warnings, std::vector<std::string>{});
    std::size_t marks = 0;
    for (const auto& child : corner->getChildren()) {
        const auto sprite = std::dynamic_pointer_cast<engine::Sprite>(child);
        // A sprite without a frame would still be a child, so the frame is tested and not just the
        // type. The bool adds 0 or 1 to the count.
        marks += sprite && sprite->getSpriteFrame() != nullptr;
    }
    EXPECT_EQ(marks, 1u) << "the hero's mark has its picture";
    // The mini map is static while its parent `corner` ends with this test, so it is released
    // first.
    MiniMap::destroy();
}

TEST_F(HudMap, MarksStandOnTheirTilesMarkPoints) {
    struct Case {
        engine::Vec2 pixel;
        float x, y;
    };
    // The corners (10, 20) and (13, 21) have their middle at (11.5, 20.5). It is not rounded to a
    // whole tile.
    const SceneRefresh area{10001, 10, 20, 13, 21};
    const engine::Vec2 centre = MapModel::areaCentre(area);
    EXPECT_FLOAT_EQ(centre.x, 11.5f);
    EXPECT_FLOAT_EQ(centre.y, 20.5f);
    for (const Case& c :
         {Case{MapModel::npcMarkPixel(centre.x, centre.y), 384, 640}, Case{MapModel::npcMarkPixel(5, 5), 176, 144},
          Case{MapModel::teleportMarkPixel(5, 5), 144, 176}}) {
        // An NPC's mark is at x * 32 + 16 and y * 32 - 16: (11.5, 20.5) gives 368 + 16 = 384 and
        // 656 - 16 = 640. A teleport's mark has the signs the other way round, so (5, 5) gives 144
        // and 176 where an NPC gets 176 and 144.
        EXPECT_FLOAT_EQ(c.pixel.x, c.x);
        EXPECT_FLOAT_EQ(c.pixel.y, c.y);
    }

    // The village's picture: the three monster areas, the village head and
    // the two teleports (the return point and the east gate to the wood).
    auto* picture = MiniMap::picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(MiniMap::sceneMarkCount(), 6);
    std::vector<std::pair<float, float>> at;
    // The positions of all children are collected and the expected points are searched among them,
    // so the order in which marks are added does not matter.
    for (const auto& child : picture->getChildren()) at.emplace_back(child->getPositionX(), child->getPositionY());
    // The wolves' area (40, 26)-(50, 34): centre (45, 30), map pixel (1456, 944).
    const auto wolves = std::make_pair(1456.0f / 8.0f, (kVillageHeight - 944.0f) / 8.0f);
    // The black wind demon's area (16, 38)-(22, 43): centre (19, 40.5), map
    // pixel (624, 1280).
    const auto demon = std::make_pair(624.0f / 8.0f, (kVillageHeight - 1280.0f) / 8.0f);
    // The village head at (28, 22): map pixel (912, 688).
    const auto head = std::make_pair(912.0f / 8.0f, (kVillageHeight - 688.0f) / 8.0f);
    // The teleport at (58, 40): map pixel (1840, 1296).
    const auto gate = std::make_pair(1840.0f / 8.0f, (kVillageHeight - 1296.0f) / 8.0f);
    // The east gate at (60, 24): map pixel (1904, 784).
    const auto eastGate = std::make_pair(1904.0f / 8.0f, (kVillageHeight - 784.0f) / 8.0f);
    // An exact comparison works here because each point is a whole number: the wolves are at 1456
    // / 8 = 182 and (1536 - 944) / 8 = 74, the demon at 78 and 32. A new point that is not a
    // multiple of 8 map pixels still compares exactly, as eighths have an exact float value.
    EXPECT_NE(std::find(at.begin(), at.end(), eastGate), at.end());
    EXPECT_NE(std::find(at.begin(), at.end(), wolves), at.end());
    EXPECT_NE(std::find(at.begin(), at.end(), demon), at.end());
    EXPECT_NE(std::find(at.begin(), at.end(), head), at.end());
    EXPECT_NE(std::find(at.begin(), at.end(), gate), at.end());
}

// A mark belongs to a handle: an update makes it or moves it, and a removal takes it away.
// Removing a handle that has no mark changes nothing.
TEST_F(HudMap, EntityMarksFollowTheirHandlesAndGoWithThePicture) {
    MiniMap::updateEntityPoint(0, 10, 10);
    EXPECT_EQ(MiniMap::entityMarkCount(), 0) << "no handle, no mark";
    MiniMap::updateEntityPoint(77, 800, 736);
    MiniMap::updateEntityPoint(77, 160, 1536);
    EXPECT_EQ(MiniMap::entityMarkCount(), 1) << "one mark per handle";
    MiniMap::removeEntityPoint(78);
    EXPECT_EQ(MiniMap::entityMarkCount(), 1);
    // The scene is the one already shown, and even so the reset drops the entity marks.
    MiniMap::resetMap(kVillage);
    EXPECT_EQ(MiniMap::entityMarkCount(), 0) << "a new picture starts without entity marks";
    // The handle gets a new mark after the reset, so that the removal below has something to
    // remove.
    MiniMap::updateEntityPoint(77, 160, 1536);
    MiniMap::removeEntityPoint(77);
    EXPECT_EQ(MiniMap::entityMarkCount(), 0);
}

// ---- the map corner ----

TEST_F(HudMap, TheCornerShowsTheDemonHuntInTheFieldAndTheMiniMapInADungeon) {
    auto panel = hud();
    ASSERT_NE(panel, nullptr);
    auto bossBg = panel->seekWidgetByName("Image_boss_bg");
    auto mini = panel->seekWidgetByName("Panel_bg");
    auto kill = panel->seekWidgetByName("killbossBtn");
    ASSERT_TRUE(bossBg && mini && kill);
    EXPECT_TRUE(bossBg->isVisible());
    EXPECT_FALSE(mini->isVisible());
    EXPECT_FALSE(kill->isBright()) << "dimmed while the feature is closed";
    // isBright() is only the button's own flag. The figure is a child skeleton with its own drawn
    // colour, so it is measured separately; 128 is about half of the full 255.
    EXPECT_LE(figureBrightness(*kill), 128) << "its figure is drawn dimmed";
    EXPECT_EQ(MainPanel::shown().mapName, "青石村");

    // The scene id is still the village's. The dungeon id alone swaps the two panels and the name,
    // and the entry with 0 below has to undo it.
    enter(kDungeon, kVillage);
    EXPECT_FALSE(bossBg->isVisible());
    EXPECT_TRUE(mini->isVisible());
    EXPECT_TRUE(MainPanel::shown().miniMapPanel);
    EXPECT_NE(MainPanel::shown().mapName, "青石村") << "the dungeon's name";

    enter(0, kVillage);
    EXPECT_TRUE(bossBg->isVisible());
    EXPECT_EQ(MainPanel::shown().mapName, "青石村");
}

TEST_F(HudMap, TheDemonHuntButtonBeforeItsFeatureOpensGivesItsOpenLevel) {
    testsupport::StandInNotes notes;
    // States what the test depends on: at the fixture's hero level the feature is still closed. If
    // it were open, the click would send a request and raise no notice.
    ASSERT_FALSE(GameSysModel::instance().isSysEnabled(SystemIDS::siZhenmota));
    MainPanel::onKillBossClick();
    // The level is read from the model and not written here, so the expected notice follows a
    // change of the open level.
    const auto level = GameSysModel::instance().getSysOpenLevel(SystemIDS::siZhenmota).value_or(0);
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{std::to_string(level) + "级开启降妖伏魔"}));
    EXPECT_EQ(notes.calls("yaoshoulieshamodel::requestgetZhenmoData"), 0u);
    EXPECT_EQ(notes.calls("yaoshoulieshamodel::requestFengMoData"), 0u);
}

TEST_F(HudMap, AtItsOpenLevelTheDemonHuntButtonBrightensAndAsksForTheTower) {
    testsupport::StandInNotes notes;
    const auto level = GameSysModel::instance().getSysOpenLevel(SystemIDS::siZhenmota);
    ASSERT_TRUE(level);
    auto& hunt = yaoshoulieshamodel::instance();
    // An easily recognised value: the refresh caused by the level change has to pass on this 99.
    hunt.ZhenyaoTime = 99;
    // The HUD's level display switches the corner when the level changes.
    hero()->setLevel(*level);
    EXPECT_TRUE(hud()->seekWidgetByName("killbossBtn")->isBright());
    EXPECT_GT(figureBrightness(*hud()->seekWidgetByName("killbossBtn")), 200) << "drawn at full brightness";
    // calls() counts by name alone and count() by name with its argument. Both being 1 means there
    // was a single call and that it had this argument.
    EXPECT_EQ(notes.calls("yaoshoulieshamodel::updateZhenyaoState"), 1u);
    EXPECT_EQ(notes.count("yaoshoulieshamodel::updateZhenyaoState 99"), 1u) << "the hunt state refreshes with its time";
    MainPanel::onKillBossClick();
    EXPECT_EQ(notes.calls("yaoshoulieshamodel::requestgetZhenmoData"), 1u);
    EXPECT_EQ(notes.count("yaoshoulieshamodel::requestgetZhenmoData 1"), 1u) << "floor 1 of the tower";
    EXPECT_EQ(notes.calls("yaoshoulieshamodel::requestFengMoData"), 0u);
    EXPECT_TRUE(CenterNotice::shown().empty());
}

// The window opens as the player's log shows it: without a warning (its
// layout has the loop the window plays).
TEST_F(HudMap, TheMapButtonAndTheNameOpenTheMapWindow) {
    auto& ui = UIManager::instance();
    for (const char* name : {"Button_1", "btnMapName"}) {
        // The mini map and its button show only in a dungeon, so the entry comes before the first
        // tap. Nothing goes back to the field, so the name is then tapped in the dungeon too.
        if (std::string(name) == "Button_1") enter(kDungeon, kVillage);
        std::string log;
        {
            // The capture lasts for this block, so the log holds only what the tap causes. The
            // text is copied out before the capture ends.
            native::ScopedLogCapture capture;
            testsupport::tap(*hud()->seekWidgetByName(name));
            log = capture.text();
        }
        EXPECT_NE(ui.find_window(MapWin::kWindowName), nullptr) << name;
        EXPECT_EQ(log.find("[WARN]"), std::string::npos) << name << ": " << log;
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << name << ": " << log;
        // Closed for the next round, so that the second tap has to open the window itself.
        ui.hide_window(MapWin::kWindowName);
    }
}

// A new HUD shows the line the client is on, not the first line.
TEST_F(HudMap, ANewHudShowsTheLineTheClientIsOn) {
    EXPECT_EQ(MiniMap::lineText(), "1线");
    serverConfirmsLine(2, 3);
    EXPECT_EQ(MiniMap::lineText(), "2线");
    // Closing the HUD takes the static mini map with it, but the line stays in MapModel. The new
    // HUD has to read it there, as no further confirmation comes.
    MainPanel::close();
    EXPECT_FALSE(MiniMap::isBuilt()) << "the HUD released its mini map";
    MainPanel::open();
    EXPECT_EQ(MiniMap::lineText(), "2线");
}

// ---- the map window ----

TEST_F(HudMap, ATapOnThePictureBecomesAMapTile) {
    const engine::Size picture{840, 522};
    struct Case {
        engine::Size window;
        engine::Vec2 touch;
    };
    // The page is 1136 wide and centred in the window. A window of 1280 leaves 144 pixels over, 72
    // on each side, so a touch at 172 is picture point 100.
    for (const Case& c : {Case{{1136, 640}, {100, 50}}, Case{{1280, 640}, {172, 50}}}) {
        const engine::Vec2 p = MapWin::tapToPicturePoint(c.touch, {0, 0}, picture, c.window);
        EXPECT_FLOAT_EQ(p.x, 100.0f) << c.window.width;
        EXPECT_FLOAT_EQ(p.y, 50.0f) << c.window.width;
        // With a ratio of 10 and a map 3200 high, x is 100 * 10 = 1000, and 1000 / 32 = 31.25
        // gives tile 31. The picture's y counts from the bottom, so the row comes from 3200 - 500
        // = 2700, and 2700 / 32 = 84.4 gives 84.
        EXPECT_EQ(MapWin::tapTargetTile(p, 10.0, 3200.0f), (TilePos{31, 84}));
    }
}

TEST_F(HudMap, TheWindowShowsTheSceneTheHeroAndTheLine) {
    auto win = mapWin();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->sceneId(), kVillage);
    ASSERT_NE(win->picture(), nullptr);
    EXPECT_EQ(win->lineText(), "当前线路:1线");
    // The name is written downwards, one character to a line, so the line breaks belong to the
    // text.
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_mapname")->getString(), "青\n石\n村");
    // The entry point (1040, 784) is tile (32, 24).
    EXPECT_EQ(win->positionText(), "( 32,24 )");
    EXPECT_FALSE(win->flag()->isVisible());

    const engine::Vec2 at = gl(100, 70);
    // Only the mini map is told, yet the open window has to follow. 100 / 32 and 70 / 32 round
    // down to tile (3, 2), and the circle stands at x = 100 / 8 = 12.5.
    MiniMap::lookAt(at.x, at.y, at.x, at.y);
    EXPECT_EQ(win->positionText(), "( 3,2 )");
    EXPECT_FLOAT_EQ(win->heroCircle()->getPositionX(), at.x / 8.0f);
}

TEST_F(HudMap, ATapWalksTheHeroAndArrivalSwitchesOnAutoFight) {
    auto win = mapWin();
    ASSERT_NE(win->picture(), nullptr);
    TaskModel::instance().setRunTodoTaskId(7);  // a quest run going on
    // The picture point (130, 90) is map pixel (1040, 816): tile (32, 25), one below the entry.
    win->walkToPicturePoint({130.0f, 90.0f});
    // The flag marks the goal at once, before the hero has taken a step.
    EXPECT_TRUE(win->flag()->isVisible());
    EXPECT_FALSE(TaskModel::instance().getCurTaskId()) << "the quest run stops";
    ASSERT_EQ(hero()->commands().count(), 1u) << "the walk waits for the hero's next idle step";
    // Takes up the queued walk by hand, so the test does not wait for the hero's own next idle
    // step.
    hero()->onIdle();
    EXPECT_TRUE(TaskModel::instance().isDoingTask()) << "the auto-run banner shows";
    // Each try moves the game on by 0.1 seconds. The arrival switches the auto fight on, so that
    // flag serves as the sign that the walk has ended.
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        step(1, 0.1f);
        return MainPanel::shown().autoFight;
    })) << "the walk arrived and the HUD fights";
    EXPECT_FALSE(win->flag()->isVisible()) << "the end of the move hides the flag";
}

// The hero walking: the camera's follow steps move the mini map, its tile
// label and the open map window's circle and position with the hero, on the
// way and at the end of the walk.
TEST_F(HudMap, TheMiniMapAndTheMapWindowFollowTheWalkingHero) {
    auto win = mapWin();
    ASSERT_NE(win->picture(), nullptr);
    ASSERT_EQ(MiniMap::positionText(), "32,24") << "the entry point";
    // The hero's creation points the camera at it (the fixture makes the hero directly).
    SceneCamera::instance().add_target(hero()->getHandle());
    // The picture point (140, 98) is map pixel (1120, 752): tile (35, 23).
    win->walkToPicturePoint({140.0f, 98.0f});
    hero()->onIdle();
    std::vector<std::string> seen;
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        step(1, 0.1f);
        // A label is kept only when it differs from the last one. A label that jumped straight
        // from the start to the goal would leave two entries, so more than two means it changed on
        // the way.
        if (seen.empty() || seen.back() != MiniMap::positionText()) seen.push_back(MiniMap::positionText());
        return MainPanel::shown().autoFight;
    })) << "the walk arrives";
    EXPECT_GT(seen.size(), 2u) << "the label changed on the way, not only at the end";
    // The expected figures come from where the hero really stopped, not from the tapped tile. The
    // labels, the picture and the circle must agree with that position.
    const engine::Vec2 at = hero()->getPos().value_or(engine::Vec2{});
    const int tileX = static_cast<int>(std::floor(at.x / 32.0f));
    const int tileY = static_cast<int>(std::floor((kVillageHeight - at.y) / 32.0f));
    // Tile 35 was tapped. Asking for 34 or more leaves room for a stop a little short of it, and
    // still proves a walk from tile 32.
    EXPECT_GE(tileX, 34) << "the hero went east";
    EXPECT_EQ(MiniMap::positionText(), std::to_string(tileX) + "," + std::to_string(tileY));
    // A picture pixel is 8 map pixels and the mini map draws it at half size, so the shift is the
    // position / 16: a hero at x = 1120 puts the picture at 63 - 70 = -7. The map window's circle,
    // checked below, uses position / 8.
    EXPECT_FLOAT_EQ(MiniMap::picture()->getPositionX(), MiniMap::kViewCentre.x - at.x / 16.0f);
    EXPECT_FLOAT_EQ(MiniMap::picture()->getPositionY(), MiniMap::kViewCentre.y - at.y / 16.0f);
    EXPECT_EQ(win->positionText(), "( " + std::to_string(tileX) + "," + std::to_string(tileY) + " )");
    EXPECT_FLOAT_EQ(win->heroCircle()->getPositionX(), at.x / 8.0f);
    EXPECT_FLOAT_EQ(win->heroCircle()->getPositionY(), at.y / 8.0f);
}

// The cave's boss entrance pans the camera to the boss and back. When the
// show is over the camera follows the hero as before it: the view stands
// above the walking hero and the mini map's tile label goes along (it stayed
// on the tile where the show ended, in every scene after it).
TEST_F(HudMap, AfterTheBossEntranceTheCameraAndTheMiniMapFollowTheHeroAgain) {
    auto& camera = SceneCamera::instance();
    camera.add_target(hero()->getHandle());
    bool over = false;
    // The show reports its end through the callback, which sets `over`. The wait below ends only
    // then, so the walk cannot start in the middle of the show.
    TaskModel::instance().doBossEnter(std::string("灵山巫王"), [&] { over = true; }, 26);
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        step(1, 0.1f);
        return over;
    })) << "the show ends";
    // Another half second after the callback, so that the walk begins with the camera at rest.
    step(5, 0.1f);

    auto win = mapWin();
    const std::string before = MiniMap::positionText();
    win->walkToPicturePoint({140.0f, 98.0f});
    hero()->onIdle();
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        step(1, 0.1f);
        return MainPanel::shown().autoFight;
    })) << "the walk arrives";
    const engine::Vec2 at = hero()->getPos().value_or(engine::Vec2{});
    const int tileX = static_cast<int>(std::floor(at.x / 32.0f));
    const int tileY = static_cast<int>(std::floor((kVillageHeight - at.y) / 32.0f));
    // Needed beside the next check: a hero that did not move would agree with a label that did not
    // move either.
    EXPECT_NE(MiniMap::positionText(), before) << "the hero walked to another tile";
    EXPECT_EQ(MiniMap::positionText(), std::to_string(tileX) + "," + std::to_string(tileY));
    const auto view = camera.getViewCentre();
    ASSERT_TRUE(view.has_value());
    EXPECT_NEAR(view->x, at.x, 1.0f) << "the view follows the hero";
    // GL y runs upwards, so adding the offset puts the view centre above the hero.
    EXPECT_NEAR(view->y, at.y + SceneCamera::kTargetHeightOffset, 1.0f) << "with the hero below its centre";
}

TEST_F(HudMap, TheListsExpandOneHeadAtATime) {
    // A head and each child are 62 high, so four children need 62 + 4 * 62 = 310. Children are
    // placed by their middle, counted from the bottom, and the first is the highest: 4 * 62 - 31 =
    // 217, then 62 less for each, down to 31.
    EXPECT_FLOAT_EQ(MapWin::expandedHeight(4), 310.0f);
    std::vector<float> ys;
    for (int j = 1; j <= 4; ++j) ys.push_back(MapWin::childY(4, j));
    EXPECT_EQ(ys, (std::vector<float>{217, 155, 93, 31}));

    auto win = mapWin();
    ASSERT_EQ(win->heads().size(), 2u);
    EXPECT_EQ(win->expandedHead(), 1) << "the monsters start expanded";
    EXPECT_EQ(labels(win->headChildren(0)), (std::vector<std::string>{"村长"}));
    // The monster list names the collectables too (they have no mark on the picture).
    EXPECT_EQ(labels(win->headChildren(1)),
              (std::vector<std::string>{"山野狼(5)", "石傀儡(8)", "灵芝(1)", "黑风妖(20)"}));
    EXPECT_FLOAT_EQ(win->heads()[1]->getContentSize().height, MapWin::expandedHeight(4));
    EXPECT_TRUE(win->headChildren(1)[0]->isVisible());
    EXPECT_FLOAT_EQ(win->headChildren(1)[0]->getPositionY(), MapWin::childY(4, 1));

    // Opening one head closes the other: the first grows to 62 + 62 = 124 for its single child and
    // the second shrinks to the bare 62. A further click on the open head closes it, and -1 says
    // that none is open.
    win->clickHead(0);
    EXPECT_EQ(win->expandedHead(), 0);
    EXPECT_FALSE(win->headChildren(1)[0]->isVisible());
    EXPECT_FLOAT_EQ(win->heads()[1]->getContentSize().height, 62.0f);
    EXPECT_FLOAT_EQ(win->heads()[0]->getContentSize().height, 124.0f);
    win->clickHead(0);
    EXPECT_EQ(win->expandedHead(), -1);
    EXPECT_FALSE(win->headChildren(0)[0]->isVisible());
}

// An entry of the old scene would walk to tiles that mean nothing in the new one.
TEST_F(HudMap, TheListsFollowTheSceneWithThePage) {
    auto win = mapWin();
    EXPECT_EQ(labels(win->headChildren(0)), (std::vector<std::string>{"村长"}));
    // The window stays open across the entry. The test dispatches EnterSceneFinish itself, and
    // after it the scene, the lists and the name all have to be the valley's.
    enter(0, kValley);
    // The entry completes (the loading window's signal).
    CustomEventHelper::dispatchEvent(CustomEvent::EnterSceneFinish);
    EXPECT_EQ(win->sceneId(), kValley);
    EXPECT_EQ(labels(win->headChildren(0)), (std::vector<std::string>{"守谷人"}));
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_mapname")->getString(), "落\n霞\n谷");
}

TEST_F(HudMap, WorldSlotsRefuseTheCurrentSceneAndTooLowALevel) {
    // One level short of the 60 that slot 1 asks for. Together with the next test, at exactly 60,
    // this fixes the limit: a scene opens at its level, not one above it.
    hero()->setLevel(59);
    auto win = mapWin();
    win->selectTab(1);
    EXPECT_FALSE(win->seekWidgetByName("PanelCurrentMap")->isVisible());
    EXPECT_EQ(win->slotScene(0), kVillage);
    EXPECT_EQ(win->slotScene(1), kValley);
    EXPECT_FALSE(win->seekWidgetByName("s2")->isVisible()) << "an empty slot hides";
    EXPECT_TRUE(win->seekWidgetByName("imageLock1")->isVisible());
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_s1")->getString(), "60");
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_s0")->getString(), "") << "slot 0 shows no level";
    EXPECT_EQ(win->seekWidgetByName<engine::Text>("Text_s1_0")->getString(), "落\n霞\n谷");

    // Slot 1 is refused for the level and slot 0 because the hero is already there. Their order
    // here is the order of the notices below.
    win->releaseSlot(1);
    win->releaseSlot(0);
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{"等级不够60级，不能进入该场景。", "您已经在该场景。"}));
    EXPECT_NE(UIManager::instance().find_window(MapWin::kWindowName), nullptr) << "the window stays";
}

TEST_F(HudMap, AtItsLevelTheSlotIsOpenAndTeleports) {
    hero()->setLevel(60);
    auto win = mapWin();
    win->selectTab(1);
    EXPECT_FALSE(win->seekWidgetByName("imageLock1")->isVisible());
    win->releaseSlot(1);
    EXPECT_EQ(UIManager::instance().find_window(MapWin::kWindowName), nullptr) << "the teleport closes the window";
    EXPECT_TRUE(CenterNotice::shown().empty());
}

// A drag moves the world picture by the finger's way from where it stood,
// never uncovering the page; a tap does not move it.
TEST_F(HudMap, TheWorldPictureDragsWithinThePage) {
    auto win = mapWin();
    win->selectTab(1);
    auto picture = win->seekWidgetByName("Image_wrold");
    ASSERT_EQ(picture->getPosition(), (engine::Vec2{0, -90}));
    static std::uint64_t serial = 0;
    auto drag = [&](engine::Vec2 from, std::vector<engine::Vec2> way) {
        // Each drag gets a new serial number, so the picture sees separate touches and not one
        // that goes on.
        engine::Touch touch(1, ++serial, from);
        engine::EventTouch began(engine::EventTouch::EventCode::Began, {&touch});
        ASSERT_TRUE(picture->onTouchBegan(&touch, &began));
        // An empty way sends a begin and an end with no move between them, which is a tap.
        for (engine::Vec2 to : way) {
            touch.moveTo(to);
            engine::EventTouch moved(engine::EventTouch::EventCode::Moved, {&touch});
            picture->onTouchMoved(&touch, &moved);
        }
        engine::EventTouch ended(engine::EventTouch::EventCode::Ended, {&touch});
        picture->onTouchEnded(&touch, &ended);
    };
    // The finger goes 100 to the left and 20 up, so the picture moves from (0, -90) to (-100,
    // -70).
    drag({600, 300}, {{500, 320}});
    EXPECT_EQ(picture->getPosition(), (engine::Vec2{-100, -70}));
    // Past the edge (the picture is 1400 x 700 on a page of 1136 x 560) and back.
    drag({600, 300}, {{0, 600}, {650, 300}});
    // The way is measured from the touch's start, not added up move by move. The finger ends 50 to
    // the right of its start, so x is -100 + 50 = -50, whatever was cut off at the edge in
    // between. Adding up from the cut position (-264, 0) would end at (0, -140).
    EXPECT_EQ(picture->getPosition(), (engine::Vec2{-50, -70}));
    drag({600, 300}, {{0, 600}});
    // The picture may go left to 1136 - 1400 = -264 and up to 0, or the page would show beside it.
    // From (-50, -70) a way of (-600, 300) passes both limits and is cut to them.
    EXPECT_EQ(picture->getPosition(), (engine::Vec2{-264, 0}));
    drag({600, 300}, {});
    EXPECT_EQ(picture->getPosition(), (engine::Vec2{-264, 0})) << "a tap leaves it";
}

// ---- lines ----

TEST_F(HudMap, TheChooserOffersOneLineMoreThanTheMaximum) {
    auto lines = openLines();
    ASSERT_NE(lines, nullptr);
    // Before a confirmation the village's minScene 1 counts.
    ASSERT_EQ(lines->rows().size(), 1u);
    EXPECT_EQ(labels(lines->rows()[0]), (std::vector<std::string>{"1线", "2线"}));

    struct Case {
        int maximum;
        std::vector<std::size_t> rows;
    };
    // One line more than the maximum, three to a row: 5 makes six lines in rows of 3 and 3, 4
    // makes five in rows of 3 and 2, and 2 makes three in a single row.
    for (const Case& c : {Case{5, {3, 3}}, Case{4, {3, 2}}, Case{2, {3}}}) {
        MapModel::instance().setMaxLines(c.maximum);
        // fill() has to replace the rows. If it added to them, the rows of the maximum before
        // would still be counted.
        lines->fill();
        std::vector<std::size_t> sizes;
        for (const auto& row : lines->rows()) sizes.push_back(row.size());
        EXPECT_EQ(sizes, c.rows) << c.maximum;
    }
    MapModel::instance().setMaxLines(4);
    lines->fill();
    // The numbers run on from row to row, so the second row starts at 4.
    EXPECT_EQ(labels(lines->rows()[1]), (std::vector<std::string>{"4线", "5线"}));
    EXPECT_FLOAT_EQ(lines->rows()[1][1]->getPositionX(), 168.0f);

    // Opened by its name alone (the console's open), it fills itself too.
    UIManager::instance().hide_window(LinePanel::kWindowName);
    // The maximum is still 4, so five lines in two rows are expected, though neither the map
    // window's button nor the test has called for a fill.
    auto byName = std::dynamic_pointer_cast<LinePanel>(UIManager::instance().showWindow(LinePanel::kWindowName));
    ASSERT_NE(byName, nullptr);
    ASSERT_EQ(byName->rows().size(), 2u);
    EXPECT_EQ(labels(byName->rows()[0]), (std::vector<std::string>{"1线", "2线", "3线"}));
}

TEST_F(HudMap, TheCurrentLineAndABattleOnlyShowTheirNotices) {
    auto lines = openLines();
    // Drops what was sent earlier, so the empty list at the end speaks for the two taps alone.
    capture->clearSent();
    testsupport::tap(*lines->rows()[0][0]);
    // The battle bit is added to the present state, so the hero's other state bits stay. It is set
    // after the first tap, which is therefore refused for the current line and not for the battle.
    hero()->setState(hero()->getState() | (1u << ACTOR_STATE::esStateBattle));
    testsupport::tap(*lines->rows()[0][1]);
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{"不能切换当前线路", "战斗状态不能切换线路"}));
    EXPECT_NE(UIManager::instance().find_window(LinePanel::kWindowName), nullptr);
    EXPECT_TRUE(capture->sent().empty());
}

TEST_F(HudMap, ALineIsAskedForWithTheHerosTileAndTheConfirmationShowsIt) {
    MapModel::instance().setMaxLines(3);
    auto win = mapWin();
    auto lines = openLines();
    const engine::Vec2 at = gl(100, 70);
    // The hero is placed by a GL position. The request has to turn it into tile (3, 2) itself.
    hero()->setPos(at.x, at.y);
    capture->clearSent();
    testsupport::tap(*lines->rows()[0][2]);
    EXPECT_EQ(UIManager::instance().find_window(LinePanel::kWindowName), nullptr);
    const auto sent = capture->sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].sys, 26);
    EXPECT_EQ(sent[0].sub, 56);
    EXPECT_EQ(sent[0].body, Body().i32(kVillage).u8(3).i16(3).i16(2).bytes());
    EXPECT_EQ(MapModel::instance().getCurrentLine(), 1) << "nothing changes before the confirmation";

    // The line changes only now, with the server's answer, and the window, the mini map, the
    // notice and the maximum follow it. The new maximum of 5 then makes six lines, two full rows
    // in the chooser.
    serverConfirmsLine(3, 5);
    EXPECT_EQ(win->lineText(), "当前线路:3线");
    EXPECT_EQ(MiniMap::lineText(), "3线");
    EXPECT_EQ(CenterNotice::shown(), (std::vector<std::string>{"切换线路为3线"}));
    EXPECT_EQ(MapModel::instance().getMaxLines(), 5);
    lines = openLines();
    EXPECT_EQ(lines->rows().size(), 2u) << "six lines next time";
}

}  // namespace
