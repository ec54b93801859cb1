// The approaches before a cast (on foot and by a dash the server grants) and
// the walks to a fight, on a walkable 63 x 32 tile map with the hero's
// requests going to the loopback game-server peer.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/action/ActionApproach.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionMoveToKill.h"
#include "tests/hero/HeroTest.h"

namespace herotest {
namespace {

class Approach : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        showMap();
    }

    // A monster at a map point.
    std::shared_ptr<Actor> monsterAt(std::int64_t handle, float mapX, float mapY, int configId = 0) {
        const auto at = scenePos(mapX, mapY);
        auto m = figure(handle, EntityConfig::TYPE_MONSTER, at.x, at.y);
        if (m && configId) m->setID(configId);
        return m;
    }

    static void moveBy(Entity& e, float dx, float dy) {
        const auto at = e.getPos().value_or(engine::Vec2{});
        e.setPos(at.x + dx, at.y + dy);
    }

    // The dash requests (1, 5) sent since the last forget(): their map points.
    std::vector<std::pair<int, int>> dashRequests() {
        std::vector<std::pair<int, int>> out;
        for (const SentFrame& f : sentMoves()) {
            if (f.sub != 5) continue;
            EXPECT_EQ(f.body.size(), 4u);
            if (f.body.size() < 4) continue;
            out.emplace_back(f.body[0] | f.body[1] << 8, f.body[2] | f.body[3] << 8);
        }
        return out;
    }

    // The mount states asked for (1, 20) as the server received them.
    std::vector<int> mountRequests() { return capture->bytesOf(1, 20); }
};

// ---- the approach on foot ----

TEST_F(Approach, ATargetThatMovedMoreThanTenPixelsGetsANewPathAtTheNextCheckOnly) {
    struct Case {
        float dx, dy;  // layer pixels (y up)
        bool newPath;
    };
    auto h = heroAt(200, 400);
    auto m = monsterAt(600, 1000, 400);
    for (const Case c : {Case{8, 0, false}, Case{10, 10, false}, Case{12, 0, true}, Case{0, -12, true}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        h->stopAllActions();
        h->setPos(scenePos(200, 400).x, scenePos(200, 400).y);
        m->setPos(scenePos(1000, 400).x, scenePos(1000, 400).y);
        ActionApproach::resetRecheckClock();
        auto approach = std::make_shared<ActionApproach>(ActionApproach::Args{h, m, 136.0f});
        h->add_action_queue({approach});
        run(2 * kFrame);  // ready, then the first running step, which looks once
        const engine::Vec2 first = approach->getMapTarget();
        EXPECT_FLOAT_EQ(first.x, 864.0f);
        EXPECT_FLOAT_EQ(first.y, 400.0f);

        moveBy(*m, c.dx, c.dy);
        forget();
        run(0.4f);
        EXPECT_EQ(approach->getMapTarget(), first) << "not before the next check";
        run(0.2f);
        ASSERT_EQ(h->getActionManager().getCurrAction(), approach);
        if (!c.newPath) {
            EXPECT_EQ(approach->getMapTarget(), first);
            EXPECT_TRUE(legs().empty()) << "the walk goes on along its leg";
            continue;
        }
        const engine::Vec2 target = approach->getMapTarget();
        EXPECT_NE(target, first);
        // The new path's first leg starts in the step that made it.
        const auto sent = legs();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].dx, static_cast<std::int32_t>(target.x));
        EXPECT_EQ(sent[0].dy, static_cast<std::int32_t>(target.y));
    }
}

TEST_F(Approach, AllApproachesShareOneCheckClock) {
    auto h = heroAt(200, 300);
    auto walker = monsterAt(700, 200, 700);
    walker->setMoveSpeed(500);
    auto m1 = monsterAt(601, 1000, 300);
    auto m2 = monsterAt(602, 1000, 700);
    auto a1 = std::make_shared<ActionApproach>(ActionApproach::Args{h, m1, 136.0f});
    auto a2 = std::make_shared<ActionApproach>(ActionApproach::Args{walker, m2, 136.0f});
    h->add_action_queue({a1});
    walker->add_action_queue({a2});
    run(2 * kFrame);
    const engine::Vec2 t1 = a1->getMapTarget();
    const engine::Vec2 t2 = a2->getMapTarget();
    moveBy(*m1, 20, 0);
    moveBy(*m2, 20, 0);

    // Frame by frame until one approach looks: the other one has not.
    int frames = 0;
    while (a1->getMapTarget() == t1 && a2->getMapTarget() == t2 && frames < 60) {
        run(kFrame);
        ++frames;
    }
    ASSERT_LT(frames, 60);
    ASSERT_NE(a1->getMapTarget() == t1, a2->getMapTarget() == t2) << "one of the two in this window";
    const bool firstLooked = a1->getMapTarget() != t1;
    auto& waiting = firstLooked ? a2 : a1;
    const engine::Vec2 waitingWas = firstLooked ? t2 : t1;
    // The one that ticks first in each window takes it again.
    run(0.6f);
    EXPECT_EQ(waiting->getMapTarget(), waitingWas);
    // Once it is done the other one gets the next window.
    (firstLooked ? static_cast<Actor&>(*h) : static_cast<Actor&>(*walker)).stopAllActions();
    run(0.6f);
    EXPECT_NE(waiting->getMapTarget(), waitingWas);
}

TEST_F(Approach, TheTargetIsHeldByItsHandle) {
    auto h = heroAt(200, 400);
    monsterAt(600, 1000, 400);
    auto approach = std::make_shared<ActionApproach>(ActionApproach::Args{h, registry().get_entity(600), 136.0f});
    h->add_action_queue({approach});
    run(2 * kFrame);
    EXPECT_FLOAT_EQ(approach->getMapTarget().x, 864.0f);

    // The creature leaves and comes back under the same handle elsewhere:
    // the approach follows the one registered now.
    registry().destroy_entity(600);
    monsterAt(600, 1500, 400);
    run(0.6f);
    ASSERT_EQ(h->getActionManager().getCurrAction(), approach);
    EXPECT_FLOAT_EQ(approach->getMapTarget().x, 1364.0f);

    // It leaves for good with another creature near: that one is taken.
    registry().destroy_entity(600);
    monsterAt(610, 900, 400);
    run(0.6f);
    ASSERT_EQ(h->getActionManager().getCurrAction(), approach);
    EXPECT_EQ(approach->getTargetHandle(), 610);
    EXPECT_FLOAT_EQ(approach->getMapTarget().x, 764.0f);
}

// ---- the approach by jump ----

TEST_F(Approach, ByJumpAsksOnceUnder384PxThenDashesToTheGrantAndTheCastFollows) {
    auto h = heroAt(200, 400);
    auto m = monsterAt(600, 700, 400);
    bool cast = false;
    auto approach = std::make_shared<ActionApproachByJump>(ActionApproachByJump::Args{h, m, 96.0f, 384.0f});
    h->add_action_queue({approach, std::make_shared<ActionCallBack>([&] { cast = true; })});
    run(0.5f);
    ASSERT_EQ(h->getActionManager().getCurrAction(), approach);
    EXPECT_TRUE(h->isMoving()) << "500 px away: the hero walks";
    EXPECT_TRUE(dashRequests().empty());
    EXPECT_TRUE(approach->canBreak());

    // 116 px more at 128 px/s: under 384 px after about 0.9 s; the watch looks every 0.1 s.
    run(0.5f);
    EXPECT_TRUE(dashRequests().empty());
    run(0.15f);
    const auto asked = dashRequests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (std::pair<int, int>{604, 400})) << "96 px before the target";
    EXPECT_FALSE(approach->canBreak());
    EXPECT_FALSE(h->getCanControl());
    EXPECT_FALSE(approach->isWatching());

    // Nothing breaks it now, not even a queue of its own priority.
    h->add_action_queue({std::make_shared<ActionApproachByJump>(ActionApproachByJump::Args{h, m, 96.0f, 384.0f})});
    EXPECT_EQ(h->getActionManager().getCurrAction(), approach);
    run(0.3f);
    EXPECT_EQ(dashRequests().size(), 1u) << "asked once";

    // The server's consent: the dash to its point in the next step.
    h->jumps().setCanStartJump(HeroJumps::CanStartJumpInfo{true, 604, 400});
    const float fromX = h->getPos()->x;
    run(kFrame);
    ASSERT_TRUE(approach->isJumping());
    EXPECT_FALSE(h->jumps().canStartJump()) << "the consent is used up";
    ASSERT_TRUE(approach->getJumpIndex());
    const int style = *approach->getJumpIndex();
    ASSERT_TRUE(style == 1 || style == 2) << style;
    const auto to = scenePos(604, 400);
    // From where the hero stood (it may walk one more frame, about 2 px, first).
    const float speed = style == 1 ? 800.0f : 1300.0f;
    ASSERT_TRUE(approach->getDashSeconds());
    EXPECT_NEAR(*approach->getDashSeconds(), (to.x - fromX) / speed, 3.0f / speed);
    EXPECT_EQ(h->getDoingAction(), style == 1 ? "jump1" : "jump2");

    run(*approach->getDashSeconds() - 2 * kFrame);
    EXPECT_EQ(h->getActionManager().getCurrAction(), approach) << "the dash is not over yet";
    run(4 * kFrame);
    EXPECT_NE(h->getActionManager().getCurrAction(), approach);
    EXPECT_EQ(approach->get_state(), ActionConfig::ACTION_END);
    EXPECT_NEAR(h->getPos()->x, to.x, 0.5f);
    EXPECT_TRUE(h->getCanControl());
    run(2 * kFrame);
    EXPECT_TRUE(cast);
}

TEST_F(Approach, ByJumpGivesWayToAQueueOfItsPriorityOnlyBeforeItAsks) {
    auto h = heroAt(200, 400);
    auto m = monsterAt(600, 700, 400);
    auto first = std::make_shared<ActionApproachByJump>(ActionApproachByJump::Args{h, m, 96.0f, 384.0f});
    h->add_action_queue({first});
    run(0.2f);
    // A plain walk has a lower priority and is refused.
    ActionCommond::move(h, 300, 600);
    EXPECT_EQ(h->getActionManager().getCurrAction(), first);
    auto second = std::make_shared<ActionApproachByJump>(ActionApproachByJump::Args{h, m, 96.0f, 384.0f});
    h->add_action_queue({second});
    EXPECT_EQ(first->get_state(), ActionConfig::ACTION_FAIL);
    EXPECT_FALSE(first->isWatching()) << "its watch stopped with it";
    run(kFrame);
    EXPECT_EQ(h->getActionManager().getCurrAction(), second);
    EXPECT_TRUE(h->getCanControl());
}

TEST_F(Approach, ARefusedDashStopsTheApproachAndGivesControlBack) {
    auto h = heroAt(200, 400);
    auto m = monsterAt(600, 500, 400);  // 300 px: asked at the first look
    bool cast = false;
    auto approach = std::make_shared<ActionApproachByJump>(ActionApproachByJump::Args{h, m, 96.0f, 384.0f});
    h->add_action_queue({approach, std::make_shared<ActionCallBack>([&] { cast = true; })});
    run(0.15f);
    ASSERT_EQ(dashRequests().size(), 1u);
    ASSERT_FALSE(h->getCanControl());
    deliver(1, 5, Body().u8(1));
    // The hero's stop completes its walk before its queue goes: the approach
    // has finished either way, and its cast is dropped.
    EXPECT_TRUE(approach->isFinished());
    EXPECT_FALSE(approach->isWatching());
    EXPECT_TRUE(h->getCanControl());
    EXPECT_TRUE(h->isIdle());
    run(3 * kFrame);
    EXPECT_FALSE(cast);
}

TEST_F(Approach, AConsentLeftFromAnEarlierApproachDashesAtTheFirstStep) {
    auto h = heroAt(200, 400);
    auto m = monsterAt(600, 900, 400);
    h->jumps().setCanStartJump(HeroJumps::CanStartJumpInfo{true, 500, 400});
    auto approach = std::make_shared<ActionApproachByJump>(ActionApproachByJump::Args{h, m, 96.0f, 384.0f});
    h->add_action_queue({approach});
    run(2 * kFrame);
    EXPECT_TRUE(approach->isJumping());
    EXPECT_FALSE(h->jumps().canStartJump());
    EXPECT_FALSE(approach->isWatching()) << "nothing more is asked during the dash";
    run(1.0f);
    EXPECT_EQ(approach->get_state(), ActionConfig::ACTION_END);
    EXPECT_NEAR(h->getPos()->x, scenePos(500, 400).x, 0.5f);
    EXPECT_TRUE(dashRequests().empty());
}

TEST_F(Approach, ByJumpFailsWhenItsTargetIsGoneWithNoOtherNear) {
    auto h = heroAt(200, 400);
    auto m = monsterAt(600, 900, 400);
    auto approach = std::make_shared<ActionApproachByJump>(ActionApproachByJump::Args{h, m, 96.0f, 384.0f});
    h->add_action_queue({approach});
    run(0.3f);
    registry().destroy_entity(600);
    run(0.2f);
    EXPECT_EQ(approach->get_state(), ActionConfig::ACTION_FAIL);
    EXPECT_FALSE(approach->isWatching());
    EXPECT_TRUE(h->isIdle());
    EXPECT_TRUE(dashRequests().empty());
}

// A monster standing just past a wall (the village's wolves beside the
// house): no walkable point lies short of it on the straight line from the
// hero. Either approach walks round the wall to it, and the cast behind waits
// until the hero got there, instead of casting on the spot at a monster out
// of reach, every think, for ever.
TEST_F(Approach, ATargetWithNothingWalkableShortOfItOnTheLineIsWalkedRoundTo) {
    std::vector<std::pair<int, int>> wall;
    for (int x = 18; x <= 20; ++x) {
        for (int y = 8; y <= 16; ++y) wall.emplace_back(x, y);
    }
    for (const bool byJump : {false, true}) {
        SCOPED_TRACE(byJump ? "by jump" : "on foot");
        showMap(wall);
        auto h = heroAt(200, 400);
        auto m = monsterAt(600, 700, 400);  // tile (21, 12), the wall's tiles west of it
        bool cast = false;
        ActionPtr approach;
        if (byJump) {
            approach = std::make_shared<ActionApproachByJump>(ActionApproachByJump::Args{h, m, 96.0f, 384.0f});
        } else {
            approach = std::make_shared<ActionApproach>(ActionApproach::Args{h, m, 96.0f});
        }
        h->add_action_queue({approach, std::make_shared<ActionCallBack>([&] { cast = true; })});
        run(0.5f);
        EXPECT_FALSE(cast) << "no cast from 500 px";
        ASSERT_EQ(h->getActionManager().getCurrAction(), approach);
        EXPECT_TRUE(h->isMoving()) << "the hero sets out";
        for (int i = 0; i < 20 * 60 && !cast; ++i) run(kFrame);
        EXPECT_TRUE(cast) << "the cast follows the walk";
        const auto [x, y] = mapPosOf(*h);
        EXPECT_LE(std::hypot(x - 700.0f, y - 400.0f), 96.0f + 32.0f) << "at the monster: " << x << ", " << y;
        EXPECT_TRUE(h->getCanControl());
        registry().destroy_entity(600);
        registry().destroy_entity(kHeroHandle);
    }
}

TEST_F(Approach, TheDashIsAskedToAWalkablePointShortOfTheTarget) {
    struct Case {
        const char* what;
        float heroX, targetX;
        std::vector<std::pair<int, int>> blocked;
        bool dead;
        std::optional<int> aimX;  // map pixels on the row y = 400; none: nothing asked
    };
    const Case cases[] = {
        {"96 px before the target", 200, 700, {}, false, 604},
        {"that tile blocked: 32 px before it", 200, 700, {{18, 12}}, false, 668},
        {"that tile the hero's own: 32 px before it", 600, 690, {}, false, 658},
        {"nothing walkable short of the target", 200, 700, {{18, 12}, {20, 12}}, false, std::nullopt},
        {"a dead target", 200, 700, {}, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showMap(c.blocked);
        auto h = heroAt(c.heroX, 400);
        auto m = monsterAt(600, c.targetX, 400);
        if (c.dead) m->life().setDeadState(DEAD_STATE::DEADSTATE_DOING);
        forget();
        EXPECT_EQ(h->jumps().approachJump(m, 96.0f), c.aimX.has_value());
        const auto asked = dashRequests();
        if (c.aimX) {
            EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{*c.aimX, 400}}));
        } else {
            EXPECT_TRUE(asked.empty());
        }
        registry().destroy_entity(600);
        registry().destroy_entity(kHeroHandle);
    }
}

// ---- the walks to a fight ----

TEST_F(Approach, AWantedTargetInReachAtTheStartIsTakenAndARidingHeroChangesItsMountOnTheWay) {
    struct Case {
        const char* what;
        bool monsterVariant;
        int mountState;
        bool flyingMountOpen;
        std::vector<int> requests;
    };
    const Case cases[] = {
        {"on foot, a monster of the id", true, EntityConfig::MOUNT_STATE_NONE, true, {}},
        {"on foot, a known target", false, EntityConfig::MOUNT_STATE_NONE, true, {}},
        {"riding, flying mount open", true, EntityConfig::MOUNT_STATE_RIDE, true, {2}},
        {"riding, flying mount closed", true, EntityConfig::MOUNT_STATE_RIDE, false, {0}},
        {"riding to a known target, flying mount open", false, EntityConfig::MOUNT_STATE_RIDE, true, {2}},
    };
    auto h = heroAt(200, 400);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h->stopAllActions();
        h->setTarget(nullptr);
        h->setPos(scenePos(200, 400).x, scenePos(200, 400).y);
        h->setMountState(c.mountState);
        openFeatures(c.flyingMountOpen ? std::initializer_list<int>{SystemIDS::siZunBao}
                                       : std::initializer_list<int>{});
        monsterAt(501, 300, 400, 31);  // nearer, another id
        monsterAt(502, 500, 400, 30);  // 300 px away
        capture->clearSent();
        bool called = false;
        if (c.monsterVariant) {
            ActionCommond::moveToKillMonster(h, 1800, 400, [&] { called = true; }, 30);
        } else {
            ActionCommond::moveToKillTarget(h, 1800, 400, [&] { called = true; }, 502);
        }
        run(kFrame);
        ASSERT_NE(h->getTarget(), nullptr);
        EXPECT_EQ(h->getTarget()->getHandle(), 502);
        EXPECT_EQ(h->getDir().value_or(-1), OBJECT_DIR::RIGHT);
        EXPECT_EQ(mountRequests(), c.requests);
        if (c.requests.empty()) {
            EXPECT_EQ(h->getActionManager().getCurrAction(), nullptr) << "ended in its first step";
        } else {
            // The hero walks on for 0.7 s while the mount changes, then stops.
            const auto walk = h->getActionManager().getCurrAction();
            ASSERT_NE(walk, nullptr);
            run(0.65f);
            EXPECT_EQ(h->getActionManager().getCurrAction(), walk);
            EXPECT_TRUE(h->isMoving() || !c.monsterVariant);
            const float walked = h->getPos()->x - scenePos(200, 400).x;
            EXPECT_GT(walked, 70.0f);
            run(0.1f);
            EXPECT_EQ(walk->get_state(), ActionConfig::ACTION_END);
            const float stoppedAt = h->getPos()->x;
            run(0.3f);
            EXPECT_FLOAT_EQ(h->getPos()->x, stoppedAt) << "the walk stopped";
        }
        run(2 * kFrame);
        EXPECT_TRUE(called);
        registry().destroy_entity(501);
        registry().destroy_entity(502);
    }
}

TEST_F(Approach, ARidingHeroWhoseTargetComesInReachOnTheWayChangesItsMountAndStops0point7sLater) {
    auto h = heroAt(200, 400);
    openFeatures({SystemIDS::siZunBao});
    h->setMountState(EntityConfig::MOUNT_STATE_RIDE);
    monsterAt(502, 800, 400, 30);  // 600 px: out of reach at the start
    capture->clearSent();
    ActionCommond::moveToKillMonster(h, 1800, 400, {}, 30);
    run(kFrame);
    auto walk = current<ActionMoveToKillMonster>(*h);
    ASSERT_NE(walk, nullptr);
    ASSERT_TRUE(walk->isWatching());
    // At 128 px/s the monster is under 480 px after about 0.95 s; the watch looks every 0.3 s.
    run(0.9f);
    EXPECT_TRUE(mountRequests().empty());
    run(0.3f);
    EXPECT_EQ(mountRequests(), std::vector<int>{2});
    ASSERT_NE(h->getTarget(), nullptr);
    EXPECT_EQ(h->getTarget()->getHandle(), 502);
    EXPECT_EQ(h->getActionManager().getCurrAction(), walk) << "walks on while the mount changes";
    run(0.75f);
    EXPECT_EQ(walk->get_state(), ActionConfig::ACTION_END);
    EXPECT_FALSE(walk->isWatching());
    EXPECT_EQ(mountRequests(), std::vector<int>{2}) << "asked once";
}

TEST_F(Approach, AWalkToAFightWithNothingInReachEndsAtItsPointAndTheCallbackRuns) {
    for (const bool monsterVariant : {true, false}) {
        SCOPED_TRACE(monsterVariant ? "a monster of the id" : "a handle never registered");
        auto h = heroAt(200, 400);
        monsterAt(501, 400, 400, 31);  // another id, 200 px away
        bool called = false;
        if (monsterVariant) {
            ActionCommond::moveToKillMonster(h, 328, 400, [&] { called = true; }, 30);
        } else {
            ActionCommond::moveToKillTarget(h, 328, 400, [&] { called = true; }, 4242);
        }
        run(kFrame);
        auto walk = h->getActionManager().getCurrAction();
        ASSERT_NE(walk, nullptr);
        run(1.2f);  // 128 px at 128 px/s
        EXPECT_EQ(walk->get_state(), ActionConfig::ACTION_END);
        EXPECT_EQ(mapPosOf(*h), (std::pair<std::int32_t, std::int32_t>{328, 400}));
        EXPECT_EQ(h->getTarget(), nullptr);
        run(2 * kFrame);
        EXPECT_TRUE(called);
        registry().destroy_entity(501);
        registry().destroy_entity(kHeroHandle);
    }
}

}  // namespace
}  // namespace herotest
