// The auto-run: the grid test, the jump-point targets, teleport chains, the
// NPC and monster runs with their final moves, the banner and the watchdog,
// a target missing from the scene table, the resume after scene loads, and
// the stops.
#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "gamecore/action/CommandType.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"
#include "gamecore/systems/common/ui/Toast.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/task/model/FindPathOnJumpPoint.h"
#include "tests/questrun/QuestRunTest.h"
#include "tests/support/StandInNotes.h"
#include "tests/support/Walks.h"

namespace questruntest {
namespace {

// Scenes 2001 -> 2002 -> 2004 and 2001 -> 2003 -> 2004; 2002 stands first in 2001's list.
constexpr const char* kScene2001 =
    R"({"scenceid":2001,"npc":[],"teleport":[{"toSceneid":2002,"posx":50,"posy":6},{"toSceneid":2003,"posx":40,"posy":20}]})";
// The only way out of 2002 is tile (12, 8) to 2004, the position the one-hop plan has to hand
// back.
constexpr const char* kScene2002 = R"({"scenceid":2002,"teleport":[{"toSceneid":2004,"posx":12,"posy":8}]})";
constexpr const char* kScene2003 = R"({"scenceid":2003,"teleport":[{"toSceneid":2004,"posx":14,"posy":9}]})";
// The goal of the chains. Its empty teleport list makes every search that starts here come back
// empty. NPC 7 is at tile (30, 6), and entity 10001 has an area over columns 20 to 29 and rows 10
// to 15.
constexpr const char* kScene2004 =
    R"({"scenceid":2004,"npc":[{"id":7,"posx":30,"posy":6}],"teleport":[],)"
    R"("refresh":[{"entityid":10001,"mapx1":20,"mapy1":10,"mapx2":29,"mapy2":15}]})";

// Each case starts with the four scene tables in place and the hero on tile (3, 6). A case then
// picks its scene with enter(), and the runs take their targets from the table of that scene.
class AutoRun : public QuestRunTest {
protected:
    void SetUp() override {
        QuestRunTest::SetUp();
        sceneTable(2001, kScene2001);
        sceneTable(2002, kScene2002);
        sceneTable(2003, kScene2003);
        sceneTable(2004, kScene2004);
        hero = heroAt(centre(3), centre(6));
        forget();
    }
    void TearDown() override {
        hero.reset();
        QuestRunTest::TearDown();
    }
    // Takes map pixels, not tiles, so callers multiply a tile by 32 first. The result is the
    // straight-line distance from the hero's present position.
    float distanceTo(float mapX, float mapY) const {
        const auto [x, y] = mapPosOf(*hero);
        return std::hypot(static_cast<float>(x) - mapX, static_cast<float>(y) - mapY);
    }
    std::shared_ptr<PlayerAvatar> hero;
};

TEST(GridTest, ASingleResultPointCountsWithinThirtyPixelsOnBothAxes) {
    struct Case {
        // An empty optional means no result at all, which is a different input from a result that
        // holds no points.
        std::optional<std::vector<float>> result;
        bool path;
    };
    const float tx = 500, ty = 300;
    // The target is (500, 300). (530, 330) is 30 off on both axes and still counts. (531, 300) is
    // 31 off on x and (500, 269) is 31 off on y, so one axis over the limit is enough to fail.
    // Four values are two points, and these count even though (100, 100) is far from the target.
    for (const Case& c : {Case{std::vector<float>{530, 330}, true}, Case{std::vector<float>{470, 270}, true},
                         Case{std::vector<float>{531, 300}, false}, Case{std::vector<float>{500, 269}, false},
                         Case{std::vector<float>{0, 0, 100, 100}, true}, Case{std::vector<float>{}, false},
                         Case{std::nullopt, false}}) {
        // 99 labels the case without a result, since no vector in the list has that size.
        SCOPED_TRACE(c.result ? c.result->size() : 99);
        EXPECT_EQ(FindPathOnJumpPoint::countsAsPath(c.result, tx, ty), c.path);
    }
}

TEST(JumpRoute, TilesBecomeJumpPointCentresInOrder) {
    // The flat list is read as x, y pairs, and each tile becomes tile * 32 + 16: 10 gives 336, 20
    // gives 656, 15 gives 496 and 40 gives 1296.
    EXPECT_EQ(TaskModel::jumpTargets({10, 20, 15, 40}),
              (std::vector<std::pair<float, float>>{{336.0f, 656.0f}, {496.0f, 1296.0f}}));
    EXPECT_TRUE(TaskModel::jumpTargets({}).empty());
}

TEST_F(AutoRun, TheTeleportChainHasTheFewestHopsAndTakesTheFirstOnATie) {
    // The plan maps a scene to the teleport to take in it. The goal has no entry of its own, so a
    // route through three scenes holds two.
    const auto plan = TaskModel::findPathTeleport(2001, 2004);
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan.at(2001).toSceneid, 2002) << "B stands before C in A's list";
    EXPECT_EQ(plan.at(2002).toSceneid, 2004);

    const auto direct = TaskModel::findPathTeleport(2002, 2004);
    ASSERT_EQ(direct.size(), 1u);
    // The position stays in tiles here; the walk to it is what turns it into pixels.
    EXPECT_EQ(direct.at(2002).pos, (TilePos{12, 8}));

    EXPECT_TRUE(TaskModel::findPathTeleport(2004, 2001).empty()) << "no way back";
    // A scene without a table is a dead end, never a crash.
    EXPECT_TRUE(TaskModel::findPathTeleport(2999, 2001).empty());
}

TEST_F(AutoRun, AnNpcRunStopsFourTilesShortAndTheArrivalEndsTheRun) {
    enter(0, 2004);
    auto& tasks = TaskModel::instance();
    int arrived = 0;
    // The command type goes where a position run passes its x, and the NPC's id goes where that
    // run passes its y.
    ASSERT_TRUE(tasks.runToDoSomething(2004, CommandType::MOVE_AND_ASK_NPC, 7, [&] { ++arrived; }));
    EXPECT_TRUE(tasks.isDoingTask()) << "the banner shows";
    EXPECT_TRUE(tasks.isWatchdogRunning());
    ASSERT_TRUE(runUntil([&] { return arrived > 0; }));
    EXPECT_EQ(arrived, 1);
    // The distance is measured to (960, 192), the corner of tile (30, 6) and not its centre. Two
    // pixels are allowed because the walk moves in steps.
    EXPECT_NEAR(distanceTo(30 * 32, 6 * 32), TaskModel::kAskNpcKeepDistance, 2.0f);
    EXPECT_FALSE(tasks.isDoingTask()) << "the banner goes on arrival";
    EXPECT_FALSE(tasks.isWatchdogRunning());
}

TEST_F(AutoRun, AMonsterRunGoesToTheCornerPointOfTheAreaCentre) {
    enter(0, 2004);
    int arrived = 0;
    ASSERT_TRUE(TaskModel::instance().runToDoSomething(2004, CommandType::MOVE_AND_KILL_MONSTER, 10001,
                                                       [&] { ++arrived; }));
    // No monster is about: the walk goes all the way.
    ASSERT_TRUE(runUntil([&] { return arrived > 0; }));
    // The middle of columns 20 to 29 is 24.5 and of rows 10 to 15 is 12.5. Times 32 that is (784,
    // 400), with no half tile added, which is also the centre of tile (24, 12).
    EXPECT_EQ(mapPosOf(*hero), (std::pair<std::int32_t, std::int32_t>{784, 400}));
}

TEST_F(AutoRun, ATargetMissingFromTheSceneTableEndsTheRun) {
    enter(0, 2004);
    auto& tasks = TaskModel::instance();
    for (const int kind : {CommandType::MOVE_AND_ASK_NPC, CommandType::MOVE_AND_KILL_MONSTER, CommandType::MOVE}) {
        SCOPED_TRACE(kind);
        // The banner is raised beforehand, so finding it hidden below shows that the failed run
        // took it down and not just that it never came up.
        tasks.createAutoEffect();
        // 999 is neither an NPC nor a refresh entity in the table of 2004, so all three kinds
        // fail. The kind is cast to float because the same parameter carries a scene coordinate in
        // position runs.
        EXPECT_FALSE(tasks.runToDoSomething(2004, static_cast<float>(kind), 999, [] {}));
        EXPECT_FALSE(tasks.isDoingTask()) << "the banner is hidden";
        EXPECT_FALSE(tasks.isWatchdogRunning());
        EXPECT_FALSE(tasks.getCurTaskId().has_value());
        ASSERT_FALSE(Toast::shown().empty());
        EXPECT_EQ(Toast::shown().back(), "此处找不到任务目标") << "the player is told";
    }
    // Time passes before the check so that a walk started late would be seen as well.
    run(0.5f);
    EXPECT_TRUE(legs().empty()) << "the hero stays";
}

TEST_F(AutoRun, AChatPositionIsRunToAsTheTileUnderIt) {
    enter(0, 2004);
    // Scene pixels (y up) on the fixture's 1024 px high map.
    const auto scene = scenePos(20 * 32 + 5, 9 * 32 + 7);
    ASSERT_TRUE(TaskModel::instance().runToDoSomething(2004, scene.x, scene.y, {}, false, true));
    const auto walk = testsupport::walkOf(*hero);
    ASSERT_NE(walk, nullptr);
    // The point lies 5 and 7 pixels inside tile (20, 9). Both offsets are dropped, which leaves
    // the tile's corner at 20 * 32 = 640 and 9 * 32 = 288.
    EXPECT_EQ(walk->getMapTarget(), (engine::Vec2{640.0f, 288.0f}));
}

TEST_F(AutoRun, ACrossSceneRunWalksTheChainAndResumesAtTheGoal) {
    auto& tasks = TaskModel::instance();
    // The EnterSceneFinish events dispatched below move the plan on through this subscription, so
    // it has to come before them.
    tasks.listenEnterScene();
    enter(0, 2001);
    int arrived = 0;
    ASSERT_TRUE(tasks.runToDoSomething(2004, CommandType::MOVE_AND_ASK_NPC, 7, [&] { ++arrived; }));
    EXPECT_TRUE(tasks.isDoingTask());
    EXPECT_FALSE(tasks.isWatchdogRunning()) << "no watchdog on the chain";
    // Two separate states carry the run over scene loads: the teleport list says where to walk in
    // each scene, and the pending run keeps what to do at the goal.
    ASSERT_TRUE(tasks.getTeleportList().has_value());
    ASSERT_TRUE(tasks.getPendingRun().has_value());
    ASSERT_NE(testsupport::walkOf(*hero), nullptr);
    EXPECT_EQ(testsupport::walkOf(*hero)->getMapTarget().x, 50 * 32) << "to 2001's teleport to 2002";

    // The load of the next scene of the plan: its teleport next.
    hero->stopMove();
    forget();
    // Entering the scene only changes the place. The event on the next line is what starts the
    // next leg.
    enter(0, 2002);
    CustomEventHelper::dispatchEvent(CustomEvent::EnterSceneFinish);
    ASSERT_NE(testsupport::walkOf(*hero), nullptr);
    EXPECT_EQ(testsupport::walkOf(*hero)->getMapTarget().x, 12 * 32);
    // An intermediate scene uses up a teleport but leaves the pending run alone, since the goal is
    // still ahead.
    EXPECT_TRUE(tasks.getPendingRun().has_value());

    // The goal: the plan goes, the pending run starts in the scene.
    hero->stopMove();
    enter(0, 2004);
    CustomEventHelper::dispatchEvent(CustomEvent::EnterSceneFinish);
    EXPECT_FALSE(tasks.getTeleportList().has_value());
    EXPECT_FALSE(tasks.getPendingRun().has_value());
    EXPECT_TRUE(tasks.isWatchdogRunning());
    // The callback given in scene 2001 has come through two scene loads and fires only now, at the
    // NPC.
    ASSERT_TRUE(runUntil([&] { return arrived > 0; }));
    EXPECT_FALSE(tasks.isDoingTask());
}

TEST_F(AutoRun, WithoutAChainNothingWalksAndTheBannerStaysUntilAStop) {
    auto& tasks = TaskModel::instance();
    enter(0, 2004);
    // Scene 2004 has no teleports, so there is no chain to 2001. The call still returns true,
    // unlike a target missing from the present scene's table.
    ASSERT_TRUE(tasks.runToDoSomething(2001, CommandType::MOVE, 0));
    ASSERT_TRUE(tasks.getTeleportList().has_value());
    // The list is present but empty, which differs from the absent list that means no plan.
    EXPECT_TRUE(tasks.getTeleportList()->empty());
    run(0.3f);
    EXPECT_TRUE(legs().empty());
    EXPECT_TRUE(tasks.isDoingTask());
    tasks.stopAutoRun();
    EXPECT_FALSE(tasks.isDoingTask());
    EXPECT_FALSE(tasks.getTeleportList().has_value());
    EXPECT_FALSE(tasks.getPendingRun().has_value());
}

TEST_F(AutoRun, StopAutoRunWithoutARunStillClearsTheJumpStep) {
    bool stepped = false;
    hero->jumps().setJumpCallback([&] { stepped = true; });
    // A plain walk, not an auto-run, so the stop has to reach the jump step even with no run under
    // way.
    ActionCommond::move(hero, centre(40), centre(6));
    TaskModel::instance().stopAutoRun();
    EXPECT_FALSE(hero->jumps().getJumpCallback());
    // The step is dropped, not run: calling it here would carry on the route being stopped.
    EXPECT_FALSE(stepped);
}

TEST_F(AutoRun, StopAIQueuesTheCallbackAfterClearingTheQueue) {
    auto& tasks = TaskModel::instance();
    hero->addCommandQueue([] {});
    hero->addCommandQueue([] {});
    int ran = 0;
    tasks.stopAI([&] { ++ran; });
    // One and not three: the two older steps are gone, and the callback waits in the queue for the
    // hero's idle turn.
    EXPECT_EQ(hero->commands().count(), 1u);
    tasks.stopAI();
    EXPECT_EQ(hero->commands().count(), 0u) << "nothing is queued without a callback";
}

TEST_F(AutoRun, BehindAWallTheRunGoesOverTheJumpPointThenMakesTheFinalMove) {
    // A wall down column 30; the jump point's box (24, 4)-(26, 8) lands at (40, 6).
    auto map = testsupport::plainMap(kColumns, kRows);
    // The wall spans every row, so no walk can go round it.
    map.grid.fillRect(30, 0, 30, kRows - 1, 0);
    map.objectLayers.push_back({100, "objects", {mapobjectstest::object(21, 1, "24,4,26,8,40,6")}});
    testsupport::enterSceneOn(map, 0, 2004);
    SceneManager::instance().setCurrSceneJumpPoints({});
    auto& tasks = TaskModel::instance();
    // The rest of the case depends on this: with an open path the run would go straight to the
    // target and set no jump step.
    ASSERT_FALSE(FindPathOnJumpPoint::isHasPath(50 * 32, 6 * 32));

    int arrived = 0;
    tasks.runToDest(50, 6, [&] { ++arrived; }, CommandType::MOVE_AND_ASK_NPC);
    ASSERT_TRUE(hero->jumps().getJumpCallback()) << "the walk waits for the jump";
    const auto toJump = testsupport::walkOf(*hero);
    ASSERT_NE(toJump, nullptr);
    // The first walk ends inside the box, columns 24 to 26, so x lies from 768 up to but not
    // including 864.
    EXPECT_GE(toJump->getMapTarget().x, 24 * 32.0f);
    EXPECT_LT(toJump->getMapTarget().x, 27 * 32.0f);
    EXPECT_EQ(std::fmod(toJump->getMapTarget().x, 32.0f), 16.0f) << "a tile centre";

    // The landing runs the next step: the last one clears the callback and walks to the target.
    auto landed = hero->jumps().getJumpCallback();
    // The step is called by hand in place of a real landing. It runs from a copy because it clears
    // the stored callback while it is running.
    landed();
    EXPECT_FALSE(hero->jumps().getJumpCallback());
    const auto toTarget = testsupport::walkOf(*hero);
    ASSERT_NE(toTarget, nullptr);
    EXPECT_NE(toTarget, toJump) << "a new walk";
    // The last walk aims at the corner of tile (50, 6), while the walk to the jump point aimed at
    // a tile centre.
    EXPECT_EQ(toTarget->getMapTarget(), (engine::Vec2{50 * 32.0f, 6 * 32.0f}));
    EXPECT_EQ(arrived, 0);
}

TEST_F(AutoRun, FlyingIsAskedOutsideDungeonTwentyThreeAndRedBagsStayOnlyInSceneNine) {
    auto& tasks = TaskModel::instance();
    enter(0, 2004);
    Toast::clearAll();
    CenterNotice::clearAll();
    // Refusals are counted over both kinds of message, so the case does not depend on which of
    // them shows one.
    const auto refusals = [] { return Toast::shown().size() + CenterNotice::shown().size(); };
    // The shipped village table (1001) has the area the teleport asks for.
    hero->setLevel(10);
    tasks.flyToScene(2004);
    enter(23);
    tasks.flyToScene(1001);
    EXPECT_EQ(refusals(), 0u) << "already there; and never inside dungeon 23";
    EXPECT_EQ(hero->commands().count(), 0u);
    enter(27);
    tasks.flyToScene(1001);
    EXPECT_EQ(refusals(), 1u) << "the scene manager refuses inside another dungeon";
    enter(0);
    tasks.flyToScene(1001);
    EXPECT_EQ(hero->commands().count(), 1u) << "the teleport waits for the hero's next idle turn";
    // The queued teleport is dropped so that it cannot run during the red-bag part below.
    hero->clearCommand();

    auto& bags = ActivityExModel::instance();
    bags.onGetRedBag(9, {{1, 1}, {2, 0}});
    enter(0, 9);
    tasks.enterScene();
    EXPECT_EQ(bags.blessingBags().size(), 2u) << "the red-bag scene keeps its bags";
    enter(0, 2004);
    tasks.enterScene();
    // Changing the scene alone does not decide this: the bags are judged when enterScene() runs,
    // by the scene the hero is in then.
    EXPECT_TRUE(bags.blessingBags().empty());
}

}  // namespace
}  // namespace questruntest
