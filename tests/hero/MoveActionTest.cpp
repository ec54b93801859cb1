// The move action on maps built in memory: legs reported one per waypoint,
// arrival, the keep-distance trim, the joystick's slide along a wall, the
// server's corrections, the move time, shield tiles, the collect check and
// the debug lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamecore/action/ActionManager.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "tests/hero/HeroTest.h"

namespace herotest {
namespace {

using MoveAction = HeroTest;

// Only the corridor's tiles are walkable: from tile (2, 2) right to
// (10, 2), down to (10, 6), left to (4, 6), down to (4, 10), right to (12, 10).
void showCorridor() {
    auto map = testsupport::plainMap(63, 32, 0);
    map.grid.fillRect(2, 2, 10, 2, native::MapGrid::kWalkable);
    map.grid.fillRect(10, 2, 10, 6, native::MapGrid::kWalkable);
    map.grid.fillRect(4, 6, 10, 6, native::MapGrid::kWalkable);
    map.grid.fillRect(4, 6, 4, 10, native::MapGrid::kWalkable);
    map.grid.fillRect(4, 10, 12, 10, native::MapGrid::kWalkable);
    ASSERT_TRUE(testsupport::showMap(map));
}

// The corridor's waypoints: every turn's tile centre, then the end.
const std::vector<float> kCorridorPath = {centre(10), centre(2), centre(10), centre(6), centre(4),
                                          centre(6),  centre(4), centre(10), centre(12), centre(10)};

TEST_F(MoveAction, EachWaypointIsOneLegReportedFromWhereTheHeroStands) {
    showCorridor();
    auto h = heroAt(centre(2), centre(2));
    bool ended = false;
    ActionCommond::move(h, centre(12), centre(10), [&] { ended = true; });
    run(kFrame);
    auto walk = current<ActionMove>(*h);
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->getPath(), kCorridorPath);

    std::vector<Leg> expected;
    std::size_t seen = 0;
    // 8 + 4 + 6 + 4 + 8 tiles at 128 px/s: 7.5 s.
    for (int frame = 0; frame < 60 * 9 && !ended; ++frame) {
        const auto sent = legs();
        if (sent.size() > seen) {
            ASSERT_EQ(sent.size(), seen + 1) << "one leg at a time";
            const std::size_t w = seen;
            expected.push_back({sent.back().sx, sent.back().sy, static_cast<std::int32_t>(kCorridorPath[w * 2]),
                                static_cast<std::int32_t>(kCorridorPath[w * 2 + 1])});
            seen = sent.size();
        }
        run(kFrame);
    }
    EXPECT_TRUE(ended);
    const auto sent = legs();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent, expected);
    // Each leg starts where the previous one ended.
    EXPECT_EQ((std::pair{sent[0].sx, sent[0].sy}), (std::pair{80, 80}));
    for (std::size_t i = 1; i < sent.size(); ++i) {
        EXPECT_EQ((std::pair{sent[i].sx, sent[i].sy}), (std::pair{sent[i - 1].dx, sent[i - 1].dy}));
    }
    EXPECT_EQ(mapPosOf(*h), (std::pair{400, 336}));
}

TEST_F(MoveAction, KeepDistanceTrimsTheLastLegOrEndsAtOnce) {
    showMap();
    struct Case {
        const char* what;
        float distance;       // straight, to the target
        bool walks;
        std::int32_t stopX;  // where the hero stops (map x)
    };
    for (const Case c : {Case{"100 px away, keep 128: done at once", 100, false, 400},
                         Case{"300 px away, keep 128: stops 128 short", 300, true, 572}}) {
        SCOPED_TRACE(c.what);
        auto h = heroAt(400, 400);
        run(kFrame);
        forget();
        bool called = false;
        ActionCommond::move(h, 400 + c.distance, 400, [&] { called = true; }, std::nullopt, std::nullopt, 128.0f);
        run(kFrame);
        if (!c.walks) {
            EXPECT_EQ(h->getActionManager().getCurrAction(), nullptr) << "ended in its first step";
            run(kFrame);
            EXPECT_TRUE(called) << "the callback behind it runs";
            EXPECT_TRUE(legs().empty());
        } else {
            run(2.0f);
            EXPECT_TRUE(called);
            EXPECT_EQ(legs(), (std::vector<Leg>{{400, 400, c.stopX, 400}}));
        }
        EXPECT_EQ(mapPosOf(*h).first, c.stopX);
        registry().destroy_entity(kHeroHandle);
        run(kFrame);
    }
}

TEST_F(MoveAction, AJoystickPushUpRightAlongAWallSlidesToTheFirstOpenCornerFirst) {
    // A block of wall above and left of the hero (tiles x 0 to 9, rows 0 to
    // 9), open ground to the right of it. The push up-right aims into the
    // wall; the search's nearest reachable tile is the hero's own (5, 10), so
    // the walk slides right along the wall while the up-right neighbour is
    // blocked: to tile (9, 10), whose up-right neighbour (10, 9) is open.
    auto map = testsupport::plainMap(kColumns, kRows);
    map.grid.fillRect(0, 0, 9, 9, 0);
    ASSERT_TRUE(testsupport::showMap(map));
    auto h = heroAt(centre(5), centre(10));
    run(kFrame);
    forget();
    ActionCommond::move(h, centre(5) + 8, centre(8), {}, OBJECT_DIR::UP_RIGHT);
    run(2 * kFrame);
    auto walk = current<ActionMove>(*h);
    ASSERT_NE(walk, nullptr);
    ASSERT_GE(walk->getPath().size(), 4u);
    EXPECT_EQ(walk->getPath()[0], centre(9));
    EXPECT_EQ(walk->getPath()[1], centre(10));
    EXPECT_EQ(legs(), (std::vector<Leg>{{176, 336, 304, 336}})) << "first along the wall to the slide tile's centre";
}
TEST_F(MoveAction, ShieldTilesMakeTheWalkerSeeThrough) {
    auto map = testsupport::plainMap(63, 32);
    map.grid.fillRect(8, 5, 9, 5, native::MapGrid::kWalkable | native::MapGrid::kShield);
    ASSERT_TRUE(testsupport::showMap(map));
    auto h = heroAt(centre(5), centre(5));
    ActionCommond::move(h, centre(12), centre(5));
    run(0.3f);
    EXPECT_FALSE(h->buffs().isTranslucent());
    run(0.5f);  // on tile 8
    EXPECT_TRUE(h->buffs().isTranslucent());
    run(1.0f);
    EXPECT_FALSE(h->buffs().isTranslucent());
}

TEST_F(MoveAction, AMapShownUnderAWalkerIsReadWhereItStands) {
    // The walk reads a tile's shield once while it stays on the tile; a map
    // shown meanwhile is read again at once.
    ASSERT_TRUE(testsupport::showMap(testsupport::plainMap(63, 32)));
    auto h = heroAt(centre(5), centre(5));
    ActionCommond::move(h, centre(12), centre(5));
    run(3 * kFrame);
    EXPECT_FALSE(h->buffs().isTranslucent());
    auto shielded = testsupport::plainMap(63, 32);
    shielded.grid.fillRect(0, 5, 62, 5, native::MapGrid::kWalkable | native::MapGrid::kShield);
    ASSERT_TRUE(testsupport::showMap(shielded));
    run(kFrame);
    EXPECT_TRUE(h->buffs().isTranslucent());
    ASSERT_TRUE(testsupport::showMap(testsupport::plainMap(63, 32)));
    run(kFrame);
    EXPECT_FALSE(h->buffs().isTranslucent());
}

TEST_F(MoveAction, AStraightJoystickPushAtAWallStartsAtTheCentreOfItsOwnTile) {
    // A wall across the map right above the hero's row: pushing up leads to
    // the hero's own tile, whose centre is the slide point.
    std::vector<std::pair<int, int>> wall;
    for (int x = 0; x < kColumns; ++x) wall.push_back({x, 9});
    showMap(wall);
    auto h = heroAt(centre(5) + 10, centre(10) + 10);
    run(kFrame);
    forget();
    ActionCommond::move(h, centre(5) + 10, centre(9), {}, OBJECT_DIR::UP);
    run(2 * kFrame);
    auto walk = current<ActionMove>(*h);
    ASSERT_NE(walk, nullptr);
    ASSERT_GE(walk->getPath().size(), 2u);
    EXPECT_EQ(walk->getPath()[0], centre(5));
    EXPECT_EQ(walk->getPath()[1], centre(10));
    EXPECT_EQ(legs(), (std::vector<Leg>{{186, 346, 176, 336}}));
}
TEST_F(MoveAction, AServerCorrectionOnTheThirdOfFiveWaypointsRetriesTheLeg) {
    showCorridor();
    auto h = heroAt(centre(2), centre(2));
    ActionCommond::move(h, centre(12), centre(10));
    run(kFrame);
    auto walk = current<ActionMove>(*h);
    ASSERT_NE(walk, nullptr);
    // Walk on until the third leg (to waypoint 3) has started.
    for (int i = 0; i < 60 * 5 && walk->currentWaypoint() < 2; ++i) run(kFrame);
    ASSERT_EQ(walk->currentWaypoint(), 2u);
    run(0.2f);
    forget();
    const auto before = mapPosOf(*h);
    EXPECT_TRUE(walk->continueMove(300, 200, static_cast<float>(before.first), static_cast<float>(before.second)));
    EXPECT_EQ(legs(), (std::vector<Leg>{{300, 200, 336, 208}})) << "from the server's point to waypoint 2";
    run(0.25f);
    EXPECT_EQ(mapPosOf(*h), before) << "the hero stands, where the client has it";
    EXPECT_EQ(legs().size(), 1u);
    forget();
    run(0.1f);
    EXPECT_EQ(legs(), (std::vector<Leg>{{before.first, before.second, 144, 208}})) << "then on to waypoint 3";
    EXPECT_EQ(h->getActionManager().getCurrAction(), walk);

    for (int i = 2; i <= 5; ++i) {
        EXPECT_TRUE(walk->continueMove(300, 200, 0, 0)) << "correction " << i;
    }
    EXPECT_FALSE(walk->continueMove(300, 200, 0, 0)) << "the sixth is not taken";
    EXPECT_EQ(walk->retriesLeft(), 0);
}

TEST_F(MoveAction, ACorrectionOnTheFirstLegOrAOneWaypointPathIsNotTaken) {
    showCorridor();
    auto h = heroAt(centre(2), centre(2));
    ActionCommond::move(h, centre(12), centre(10));
    run(0.2f);
    auto walk = current<ActionMove>(*h);
    ASSERT_NE(walk, nullptr);
    ASSERT_EQ(walk->currentWaypoint(), 0u);
    forget();
    EXPECT_FALSE(walk->continueMove(100, 80, 0, 0)) << "no previous waypoint";
    EXPECT_TRUE(legs().empty());

    showMap();
    h->stopAllActions();
    ActionCommond::move(h, centre(8), centre(2));
    run(0.2f);
    walk = current<ActionMove>(*h);
    ASSERT_NE(walk, nullptr);
    ASSERT_EQ(walk->waypointCount(), 1u);
    EXPECT_FALSE(walk->continueMove(100, 80, 0, 0));
    EXPECT_EQ(walk->retriesLeft(), ActionMove::kRetries) << "nothing is used up";
}

TEST_F(MoveAction, AMoveTimeTimesTheLegsToEndThen) {
    showCorridor();
    auto h = heroAt(centre(2), centre(2));
    bool ended = false;
    // 30 tiles of path at 128 px/s would take 7.5 s.
    ActionCommond::move(h, centre(12), centre(10), [&] { ended = true; }, std::nullopt, 3.0f);
    run(2.9f);
    EXPECT_FALSE(ended);
    run(0.2f);
    EXPECT_EQ(mapPosOf(*h), (std::pair{400, 336}));
    run(2 * kFrame);
    EXPECT_TRUE(ended);
}

TEST_F(MoveAction, TheDebugLinesFollowTheSwitchAndGoWhenTheWalkEnds) {
    showCorridor();
    auto h = heroAt(centre(2), centre(2));
    ActionCommond::move(h, centre(12), centre(10));
    run(kFrame);
    EXPECT_EQ(ActionMove::debugLineCount(), 0u) << "switched off";
    h->stopAllActions();

    Config::instance().debug = true;
    ActionCommond::move(h, centre(12), centre(10));
    run(kFrame);
    ASSERT_NE(ActionMove::debugLineLayer(), nullptr);
    EXPECT_EQ(ActionMove::debugLineLayer()->getTag(), ActionMove::kDebugLayerTag);
    EXPECT_EQ(ActionMove::debugLineCount(), 5u) << "to the first waypoint, then one per waypoint";
    h->stopAllActions();
    EXPECT_EQ(ActionMove::debugLineCount(), 0u) << "a failed walk erases them";

    ActionCommond::move(h, centre(8), centre(2));
    run(kFrame);
    EXPECT_EQ(ActionMove::debugLineCount(), 1u);
    run(2.0f);
    EXPECT_EQ(h->getActionManager().getCurrAction(), nullptr);
    EXPECT_EQ(ActionMove::debugLineCount(), 0u) << "an ended walk erases them";
}

TEST_F(MoveAction, NoPathFailsTheWalkAndDropsTheCallback) {
    showCorridor();
    auto h = heroAt(centre(2), centre(2));
    bool called = false;
    // Tile (30, 20) lies in a closed region of its own.
    auto map = testsupport::plainMap(63, 32, 0);
    map.grid.fillRect(2, 2, 10, 2, native::MapGrid::kWalkable);
    map.grid.fillRect(30, 20, 31, 20, native::MapGrid::kWalkable);
    ASSERT_TRUE(testsupport::showMap(map));
    ActionCommond::move(h, centre(30), centre(20), [&] { called = true; });
    run(3 * kFrame);
    EXPECT_EQ(h->getActionManager().getCurrAction(), nullptr);
    EXPECT_FALSE(called);
}

TEST_F(MoveAction, TheHerosWalkChecksForCollectMonstersUntilItEnds) {
    showMap();
    auto h = heroAt(400, 400);
    ActionCommond::move(h, 600, 400);
    run(2 * kFrame);
    auto walk = current<ActionMove>(*h);
    ASSERT_NE(walk, nullptr);
    EXPECT_TRUE(walk->isCollectCheckRunning());
    h->stopMove();
    EXPECT_FALSE(walk->isCollectCheckRunning());

    auto other = figure(kHeroHandle + 1, EntityConfig::TYPE_AVATAR, scenePos(400, 500).x, scenePos(400, 500).y);
    other->setMoveSpeed(500);
    ActionCommond::move(other, 600, 500);
    run(kFrame);
    auto otherWalk = current<ActionMove>(*other);
    ASSERT_NE(otherWalk, nullptr);
    EXPECT_FALSE(otherWalk->isCollectCheckRunning()) << "the hero's walks only";
}

}  // namespace
}  // namespace herotest
