// The world-map teleport: its refusals in order, the hero's preparation at
// its next idle turn, the teleport show with the companions held, the
// request (1, 13) at the show's top; and the route over the scene tables'
// teleports.
#include <gtest/gtest.h>

#include "gamecore/action/ActionTeleport.h"
#include "gamecore/entity/player/Child.h"
#include "gamecore/entity/player/Pet.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "tests/mapobjects/MapObjectsTest.h"

namespace mapobjectstest {
namespace {

// The hero starts at level 40, above the 30 that scene 2002 asks for, so the level refuses a
// teleport only where a case lowers it.
class WorldTeleport : public MapObjectsTest {
protected:
    void SetUp() override {
        MapObjectsTest::SetUp();
        // Scene 2002 needs level 30; its first area's centre is (12, 14).
        sceneTable(2002, R"({"scenceid": 2002, "scencename": "b", "level": 30,
            "area": [{"id": 1, "range": [0, 0, 20, 0, 20, 20, 0, 20], "center": [12, 14]},
                     {"id": 2, "center": [1, 1]}]})");
        hero = heroAt(centre(10), centre(10));
        hero->setLevel(40);
        forget();
    }
    void TearDown() override {
        // The flag lives in the shared scene manager: a case that ends in the middle of the show
        // would otherwise hand it on to the next one.
        SceneManager::instance().setTeleportScene(false);
        testsupport::leaveToNoScene();
        hero.reset();
        MapObjectsTest::TearDown();
    }

    static SceneManager& scene() { return SceneManager::instance(); }
    // No toast gives no value, so a missing refusal fails the comparison instead of reading the
    // back of an empty list.
    static std::optional<std::string> lastToast() {
        const auto& shown = CenterNotice::shown();
        if (shown.empty()) return std::nullopt;
        return shown.back();
    }

    std::shared_ptr<PlayerAvatar> hero;
};

TEST_F(WorldTeleport, RefusalsComeInOrderSectSceneLevelDungeonCombat) {
    const std::uint32_t pk = 1u << ACTOR_STATE::esPkState;
    struct Case {
        const char* toast;
        int fuben;
        int sceneId;
        int level;
        bool combat;
    };
    // Each row keeps the causes of the later refusals in place, which is what proves the order:
    // the first row also has too low a level, a dungeon and combat. Level 29 is one short of the
    // 30 needed, and 30 itself is enough, so the third row gets past the level to the dungeon.
    const Case cases[] = {
        {"仙宗属地不能传送", 19, 703, 1, true},
        {"等级不够，不能进入该场景", 7, 1001, 29, true},
        {"副本中不可传送", 7, 1001, 30, true},
        {"战斗状态不可传送", 0, 1001, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        enter(c.fuben, c.sceneId);
        hero->setLevel(c.level);
        hero->setState(c.combat ? pk : 0u);
        // Without this the toast of the row before could pass for this row's answer.
        CenterNotice::clearAll();
        scene().teleportToScene(2002);
        EXPECT_EQ(lastToast(), c.toast);
        EXPECT_EQ(hero->commands().count(), 0u) << "a refusal changes nothing else";
        EXPECT_FALSE(scene().isTeleportScene());
    }
}

TEST_F(WorldTeleport, TheStepStopsEveryoneShowsTheTeleportAndAsksAtItsTop) {
    enter(0, 1001);
    auto& registry = EntityManager::instance();
    registry.set_player_pet(801);
    registry.set_player_child(802);
    auto pet = std::dynamic_pointer_cast<PlayerPet>(figure(801, EntityConfig::TYPE_PLAYER_PET, 100, 100));
    auto child = std::dynamic_pointer_cast<PlayerChild>(figure(802, EntityConfig::TYPE_PLAYER_CHILD, 100, 100));
    ASSERT_TRUE(pet);
    ASSERT_TRUE(child);
    MainPanel::open();
    MainPanel::startAutoFight();
    // This command fails the case if it ever runs, so the teleport has to drop what was queued
    // before it. The walk starts before the next frame, which keeps the hero from an idle turn in
    // the meantime.
    hero->addCommandQueue([] { ADD_FAILURE() << "an old command was kept"; });
    ActionCommond::move(hero, centre(40), centre(10));
    run(0.1f);
    ASSERT_TRUE(hero->isMoving());

    scene().teleportToScene(2002);
    // The old command is gone and the step has taken its place. It runs only at the hero's idle
    // turn, so the frames below go from the stopped walk to the show and then to the request.
    EXPECT_EQ(hero->commands().count(), 1u) << "only the teleport step waits";
    EXPECT_FALSE(scene().isTeleportScene()) << "not before the hero's idle turn";
    EXPECT_FALSE(MainPanel::shown().autoFight);
    run(kFrame);
    EXPECT_FALSE(hero->isMoving()) << "the walk stops";

    run(3 * kFrame);
    EXPECT_TRUE(scene().isTeleportScene());
    EXPECT_NE(current<ActionTeleport>(*hero), nullptr);
    // Both companions lose control along with the hero's show, so they cannot wander off during
    // it.
    EXPECT_FALSE(pet->getCanControl());
    EXPECT_FALSE(child->getCanControl());
    EXPECT_TRUE(sentOf(13).empty()) << "asked at the show's top";

    run(1.0f);
    // The landing (12, 14) is the centre of the table's first area; the second area's (1, 1) is
    // not used.
    EXPECT_EQ(sentOf(13), (std::vector<SentFrame>{{1, 13, Body().u16(2002).u16(12).u16(14).u8(1)}}));
    MainPanel::close();
}

TEST_F(WorldTeleport, ATargetWithoutATableOrAnAreaCentreIsNotAskedFor) {
    // Level 1 keeps the level refusal out of the way: 2003 has a table whose only area lacks a
    // centre, and 2999 has no table at all.
    sceneTable(2003, R"({"scenceid": 2003, "scencename": "c", "level": 1, "area": [{"id": 1}]})");
    for (const int target : {2003, 2999}) {
        SCOPED_TRACE(target);
        scene().teleportToScene(target);
        EXPECT_EQ(hero->commands().count(), 0u);
    }
}

TEST_F(WorldTeleport, TheSceneRouteTakesTheFirstTeleportOfTheShortestChain) {
    // 3001 -> 3002 -> 3004 and 3001 -> 3003 -> 3005 -> 3004; 3002 leads
    // back to 3001 too (no loop), 3006 has no table.
    sceneTable(3001, R"({"scenceid": 3001, "scencename": "a", "teleport": [
        {"toSceneid": 3006, "posx": 1, "posy": 1}, {"toSceneid": 3003, "posx": 2, "posy": 2},
        {"toSceneid": 3002, "posx": 3, "posy": 3}]})");
    sceneTable(3002, R"({"scenceid": 3002, "scencename": "b", "teleport": [
        {"toSceneid": 3001, "posx": 4, "posy": 4}, {"toSceneid": 3004, "posx": 5, "posy": 5}]})");
    sceneTable(3003, R"({"scenceid": 3003, "scencename": "c", "teleport": [{"toSceneid": 3005, "posx": 6, "posy": 6}]})");
    sceneTable(3005, R"({"scenceid": 3005, "scencename": "e", "teleport": [{"toSceneid": 3004, "posx": 7, "posy": 7}]})");
    sceneTable(3004, R"({"scenceid": 3004, "scencename": "d", "teleport": [{"toSceneid": 3002, "posx": 8, "posy": 8}]})");
    // Scene 3007 has a table, but no teleport leads to it, unlike 3999 below, which has no table
    // either.
    sceneTable(3007, R"({"scenceid": 3007, "scencename": "f"})");

    // The teleport to 3002 stands last in the list of 3001, so the length of the chain decides and
    // not the order in the table. The answer is where the first teleport stands, not where the
    // chain ends.
    EXPECT_EQ(SceneManager::get_nearest_position(3001, 3004), (TilePos{3, 3})) << "two teleports beat three";
    EXPECT_EQ(SceneManager::get_nearest_position(3001, 3002), (TilePos{3, 3})) << "a direct teleport";
    // The way back goes 3004 -> 3002 -> 3001, and its first teleport stands at (8, 8).
    EXPECT_EQ(SceneManager::get_nearest_position(3004, 3001), (TilePos{8, 8}));
    EXPECT_EQ(SceneManager::get_nearest_position(3001, 3007), std::nullopt);
    EXPECT_EQ(SceneManager::get_nearest_position(3001, 3999), std::nullopt);

    // The entry 42 is no scene of the case, so a search that clears the caller's path or leaves
    // its own steps in it shows up below.
    std::vector<int> path{42};
    const auto route = SceneManager::calculate_to_target_map_teleport(*SceneConfig::getSceneConfig(3001),
                                                                      *SceneConfig::getSceneConfig(3004), &path);
    ASSERT_TRUE(route);
    // The distance counts teleports: 3001 -> 3002 -> 3004 makes 2.
    EXPECT_EQ(route->distance, 2);
    EXPECT_EQ(path, std::vector<int>{42}) << "the path is given back as it came";
}

}  // namespace
}  // namespace mapobjectstest
