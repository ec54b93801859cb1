// The hero where it stands: jump points entered prepare their jump (the
// protected state first, then the jump request), teleports in range are
// asked for once, the nearest collect monster shows the collect panel; and
// the jumps the player starts: the skill jump with its cooldown, the dash
// request and the Space key.
#include <gtest/gtest.h>

#include <numbers>

#include "common/utils/Utils.h"
#include "config/TableFile.h"
#include "gamecore/systems/sanjie/config/SanjieConfig.h"
#include "gamecore/state/SceneState.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "tests/mapobjects/MapObjectsTest.h"

namespace mapobjectstest {
namespace {

class HeroJump : public MapObjectsTest {
protected:
    void SetUp() override {
        MapObjectsTest::SetUp();
        testsupport::enterWorldScene(1001);
        // The jump point of the case: box tiles (10, 5)-(12, 7), landing (40, 6).
        showObjects({{object(21, 1, "10,5,12,7,40,6")}});
        hero = heroAt(centre(3), centre(6));
        forget();
    }
    void TearDown() override {
        testsupport::leaveToNoScene();
        hero.reset();
        MapObjectsTest::TearDown();
    }

    // The protected-state answer from the server.
    void answerProtect(int result) { deliver(1, 9, Body().i8(static_cast<std::int8_t>(result))); }

    std::shared_ptr<PlayerAvatar> hero;
};

TEST_F(HeroJump, EnteringABoxPreparesItsJumpOnceAndTheGrantSendsIt) {
    // The box's right edge is (12 + 1) x 32 = 416 px: on it the hero is in.
    putAt(*hero, 416, centre(6));
    hero->jumps().checkCollisionWithJumpPoint();
    EXPECT_EQ(sentOf(9).size(), 1u) << "the protected state is asked for";
    EXPECT_FALSE(hero->getCanControl()) << "control is locked until the answer";
    ASSERT_TRUE(hero->jumps().getHeldJumpPoint());
    EXPECT_EQ(hero->jumps().getHeldJumpPoint()->id, 21);
    EXPECT_TRUE(sentOf(6).empty()) << "no jump before the grant";

    forget();
    answerProtect(MoveCC::kInvincibleGranted);
    EXPECT_EQ(sentOf(6), (std::vector<SentFrame>{jumpFrame(1001, 40, 6, MoveType::mtJumpPoint)}));

    // Walking around inside the held box sends nothing more.
    forget();
    hero->setCanControl(true);
    for (const float x : {320.0f, 352.0f, 400.0f}) {
        putAt(*hero, x, centre(5));
        hero->jumps().checkCollisionWithJumpPoint();
    }
    EXPECT_TRUE(sentMoves().empty());

    // Out (one pixel past the edge) and in again: a new jump.
    putAt(*hero, 417, centre(6));
    hero->jumps().checkCollisionWithJumpPoint();
    EXPECT_FALSE(hero->jumps().getHeldJumpPoint());
    putAt(*hero, 330, centre(6));
    hero->jumps().checkCollisionWithJumpPoint();
    EXPECT_EQ(sentOf(9).size(), 1u);
}

TEST_F(HeroJump, AGrantAfterAStopStillJumpsARefusalDoesNot) {
    struct Case {
        int answer;
        bool jumps;
        bool controlBack;
    };
    for (const Case c : {Case{3, true, true}, Case{0, false, true}, Case{2, false, true}}) {
        SCOPED_TRACE(c.answer);
        hero->setCanControl(true);
        putAt(*hero, centre(3), centre(6));
        hero->jumps().checkCollisionWithJumpPoint();
        putAt(*hero, centre(11), centre(6));
        hero->jumps().checkCollisionWithJumpPoint();
        forget();
        answerProtect(c.answer);
        EXPECT_EQ(sentOf(6).size(), c.jumps ? 1u : 0u);
        EXPECT_EQ(hero->getCanControl(), c.controlBack);
    }
}

TEST_F(HeroJump, WithoutControlNothingIsSentAndThePointStaysHeld) {
    hero->setCanControl(false);
    putAt(*hero, centre(11), centre(6));
    hero->jumps().checkCollisionWithJumpPoint();
    EXPECT_TRUE(sentMoves().empty());
    EXPECT_TRUE(hero->jumps().getHeldJumpPoint()) << "tried again only after leaving the box";
    hero->setCanControl(true);
    hero->jumps().checkCollisionWithJumpPoint();
    EXPECT_TRUE(sentMoves().empty());

    bool told = true;
    hero->setCanControl(false);
    hero->jumps().readyToJump([&](bool granted) { told = granted; }, true);
    EXPECT_FALSE(told) << "a refused preparation reports false at once";
}

TEST_F(HeroJump, TheHeldPointIsACopyThatOutlivesItsMapAndALandingInAnotherBoxJumpsOn) {
    putAt(*hero, centre(11), centre(6));
    hero->jumps().checkCollisionWithJumpPoint();
    ASSERT_TRUE(hero->jumps().getHeldJumpPoint());
    // A new map whose jump point lies where the hero now stands (landing 50, 20).
    showObjects({{object(30, 2, "0,0,5,8,50,20")}});
    putAt(*hero, centre(2), centre(2));
    hero->setCanControl(true);
    forget();
    hero->jumps().checkCollisionWithJumpPoint();
    ASSERT_TRUE(hero->jumps().getHeldJumpPoint());
    EXPECT_EQ(hero->jumps().getHeldJumpPoint()->id, 30) << "out of the old box, into the new one at once";
    answerProtect(MoveCC::kInvincibleGranted);
    EXPECT_EQ(sentOf(6), (std::vector<SentFrame>{jumpFrame(1001, 50, 20, MoveType::mtJumpPoint)}));
}

TEST_F(HeroJump, ATeleportIsInRangeStrictlyWithin91PixelsAndAskedForOncePerEntry) {
    sceneTable(1001, R"({"scenceid": 1001, "scencename": "t", "level": 1,
        "teleport": [{"toSceneid": 1002, "posx": 20, "posy": 20, "name": "a"}]})");
    struct Case {
        float dx, dy;
        bool asks;
    };
    for (const Case c : {Case{91, 0, false}, Case{0, -91, false}, Case{90, 0, true}, Case{-90, 90, true}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        putAt(*hero, 500, 500);
        hero->jumps().checkCollisionWithTransport();
        forget();
        putAt(*hero, 640 + c.dx, 640 + c.dy);
        hero->jumps().checkCollisionWithTransport();
        hero->jumps().checkCollisionWithTransport();
        const auto sent = sentOf(2);
        EXPECT_EQ(sent.size(), c.asks ? 1u : 0u);
        if (c.asks) {
            EXPECT_EQ(sent[0].body, Body().u16(20).u16(20).u8(255).bytes()) << "kind -1 as 255";
        }
    }
    // Leaving the range and entering it again asks again.
    putAt(*hero, 800, 640);
    hero->jumps().checkCollisionWithTransport();
    EXPECT_FALSE(hero->jumps().getHeldTeleport());
    forget();
    putAt(*hero, 640, 640);
    hero->jumps().checkCollisionWithTransport();
    EXPECT_EQ(sentOf(2).size(), 1u);
    EXPECT_TRUE(sentOf(9).empty()) << "no protected state for a teleport";
}

TEST_F(HeroJump, TheNearestCollectMonsterWithin90PixelsShowsTheCollectPanel) {
    const auto at = *hero->getPos();
    // Collect monsters are no actors: placed as the registry makes them.
    const auto collect = [&](std::int64_t handle, float x, float y) {
        auto e = registry().create_entity(handle, EntityConfig::TYPE_COLLECTABLE);
        if (e) e->setPos(x, y);
        return e;
    };
    auto far = collect(501, at.x + 90, at.y + 90);
    ASSERT_TRUE(far);
    hero->jumps().checkCollisionWithCollectMonster();
    EXPECT_EQ(hero->jumps().getCurrentMonster().lock(), far) << "exactly 90 px on both axes counts";
    auto near = collect(502, at.x - 20, at.y);
    auto monster = figure(503, EntityConfig::TYPE_MONSTER, at.x, at.y);
    hero->jumps().checkCollisionWithCollectMonster();
    EXPECT_EQ(hero->jumps().getCurrentMonster().lock(), near) << "the nearest; a plain monster is no candidate";

    near->setPos(at.x - 91, at.y);
    far->setPos(at.x + 91, at.y);
    hero->jumps().checkCollisionWithCollectMonster();
    EXPECT_EQ(hero->jumps().getCurrentMonster().lock(), nullptr);
}

// The collect check reads the registry's collect monsters: one replaced under
// its handle by a monster is no candidate any more, and a scene change
// around the hero leaves none (the panel hides with the last of them).
TEST_F(HeroJump, TheCollectCheckFollowsCollectablesReplacedAndRemoved) {
    const auto at = *hero->getPos();
    auto collect = registry().create_entity(601, EntityConfig::TYPE_COLLECTABLE);
    ASSERT_TRUE(collect);
    collect->setPos(at.x + 10, at.y);
    hero->jumps().checkCollisionWithCollectMonster();
    EXPECT_EQ(hero->jumps().getCurrentMonster().lock(), collect);

    auto monster = registry().create_entity(601, EntityConfig::TYPE_MONSTER);
    ASSERT_TRUE(monster);
    monster->setPos(at.x + 10, at.y);
    hero->jumps().checkCollisionWithCollectMonster();
    EXPECT_EQ(hero->jumps().getCurrentMonster().lock(), nullptr) << "the handle holds a monster now";
    EXPECT_TRUE(registry().get_collect_monster_handles().empty());

    for (std::int64_t handle : {602, 603}) {
        auto e = registry().create_entity(handle, EntityConfig::TYPE_COLLECTABLE);
        ASSERT_TRUE(e);
        e->setPos(at.x - 10, at.y);
    }
    hero->jumps().checkCollisionWithCollectMonster();
    ASSERT_NE(hero->jumps().getCurrentMonster().lock(), nullptr);
    EXPECT_EQ(registry().get_collect_monster_handles().size(), 2u);
    registry().removeEntityExceptHero();
    EXPECT_TRUE(registry().get_collect_monster_handles().empty());
    EXPECT_EQ(hero->jumps().getCurrentMonster().lock(), nullptr) << "checked once the batch is gone";
    EXPECT_EQ(registry().get_player_avatar(), hero);
}

TEST_F(HeroJump, TheSkillJumpAngleOfEachFacing) {
    constexpr double kDeg = std::numbers::pi / 180.0;
    const std::pair<int, double> cases[] = {{0, 0}, {2, 90}, {3, 135}, {4, -180}, {5, -135}, {6, -90}, {7, -45}};
    for (const auto& [dir, degrees] : cases) {
        EXPECT_NEAR(HeroJumps::jumpAngleOfDirection(dir), degrees * kDeg, 1e-12) << dir;
    }
}

TEST_F(HeroJump, TheSkillJumpLandsOnTheFarthestWalkablePointAheadAndStartsItsCooldown) {
    MainPanel::open();
    GameModel::instance().setServerTime(5000);
    putAt(*hero, centre(20), centre(16));
    hero->setDir(OBJECT_DIR::RIGHT);
    auto jump = hero->jumps().skillJumpCB();
    ASSERT_TRUE(jump);
    jump();
    // 350 px to the right of x = 656 is 1006: tile 31.
    EXPECT_EQ(sentOf(6), (std::vector<SentFrame>{jumpFrame(1001, 31, 16, MoveType::mtSkillJump)}));
    EXPECT_DOUBLE_EQ(hero->jumps().getSkillJumpCD(), 10.0);
    EXPECT_EQ(hero->jumps().getJumpSkillStamp(), 5000.0);
    ASSERT_TRUE(MainPanel::shown().skillCD);
    EXPECT_EQ(*MainPanel::shown().skillCD, (MainPanel::Shown::SkillCD{-1, 10.0, 100}));
    EXPECT_FALSE(hero->jumps().canUseJumpSkill());

    run(10.1f);
    EXPECT_DOUBLE_EQ(hero->jumps().getSkillJumpCD(), 0.0) << "counted down by the frames";
    EXPECT_TRUE(hero->jumps().canUseJumpSkill());
    // A cooldown of 0 does not allow a second jump in the same server second.
    GameModel::instance().setServerTime(6000);
    hero->jumps().setJumpSkillTimeStamp(0);
    EXPECT_FALSE(hero->jumps().canUseJumpSkill());
    GameModel::instance().setServerTime(6001);
    EXPECT_TRUE(hero->jumps().canUseJumpSkill());
    EXPECT_FALSE(CenterNotice::current());
    MainPanel::close();
}

TEST_F(HeroJump, NoJumpWithoutRoomAheadAndTheThreeRealmsSceneSaysSo) {
    // Facing down-left at the map's corner: nothing walkable ahead.
    putAt(*hero, 20, 1000);
    hero->setDir(OBJECT_DIR::DOWN_LEFT);
    EXPECT_FALSE(hero->jumps().skillJumpCB());
    EXPECT_FALSE(CenterNotice::current());

    // The three realms' table of the case: its first stage plays on this map.
    auto realms = tablefile::readObject(SanjieConfig::kFile, "HeroJumpTest:");
    ASSERT_TRUE(realms && realms->contains("fuBen1"));
    (*realms)["fuBen1"][0]["sceneId"] = 1001;
    useTestTables(SanjieConfig::kFile, realms->dump());
    SanjieConfig::reload();
    ASSERT_EQ(SanjieConfig::getSceneId(), 1001);
    EXPECT_FALSE(hero->jumps().skillJumpCB());
    EXPECT_EQ(CenterNotice::current(), HeroJumps::kNoJumpDirectionNotice);

    // Room: the three realms' cooldown is 1 s and a refused use says so.
    CenterNotice::clearAll();
    putAt(*hero, centre(30), centre(16));
    auto jump = hero->jumps().skillJumpCB();
    ASSERT_TRUE(jump);
    jump();
    EXPECT_DOUBLE_EQ(hero->jumps().getSkillJumpCD(), 1.0);
    EXPECT_FALSE(hero->jumps().canUseJumpSkill());
    EXPECT_EQ(CenterNotice::current(), HeroJumps::kJumpCoolingNotice);
    run(1.05f);
    EXPECT_TRUE(hero->jumps().canUseJumpSkill()) << "the same second does not matter here";
}

TEST_F(HeroJump, SpaceStopsTheHeroAsksForProtectionAndJumpsOnTheGrant) {
    putAt(*hero, centre(20), centre(16));
    hero->setDir(OBJECT_DIR::UP);
    ActionCommond::move(hero, centre(20), centre(2));
    run(0.1f);
    ASSERT_TRUE(hero->isMoving());
    TaskModel::instance().createAutoEffect();
    TaskModel::instance().setRunTodoTaskId(7);  // a quest run going on
    forget();
    SceneState::instance().onKeyPressed(engine::KeyCode::Space);
    run(kFrame);
    EXPECT_FALSE(hero->isMoving()) << "stopped first";
    EXPECT_FALSE(hero->getCanControl());
    EXPECT_FALSE(TaskModel::instance().getCurTaskId()) << "the quest run stops";
    EXPECT_FALSE(TaskModel::instance().isDoingTask()) << "with its banner";
    EXPECT_EQ(sentOf(9).size(), 1u);
    EXPECT_TRUE(sentOf(6).empty());
    answerProtect(MoveCC::kInvincibleGranted);
    const auto jumps = sentOf(6);
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_EQ(jumps[0].body.back(), MoveType::mtSkillJump);

    // Without control the key does nothing.
    forget();
    SceneState::instance().onKeyPressed(engine::KeyCode::Space);
    EXPECT_TRUE(sentMoves().empty());
}

TEST_F(HeroJump, TheDashAimsShortOfALiveTargetOnAWalkableTile) {
    const auto from = *hero->getPos();
    auto target = figure(601, EntityConfig::TYPE_MONSTER, from.x + 300, from.y);
    ASSERT_TRUE(hero->jumps().approachJump(target, 96));
    const auto aim = SceneManager::instance().GLPosToMapPos(from.x + 204, from.y);
    EXPECT_EQ(sentOf(5), (std::vector<SentFrame>{{1, 5, Body().u16(static_cast<std::uint16_t>(aim.x))
                                                           .u16(static_cast<std::uint16_t>(aim.y))}}));

    // The aim on the hero's own tile: the walkable variant 64 px shorter.
    forget();
    target->setPos(from.x + 100, from.y);
    ASSERT_TRUE(hero->jumps().approachJump(target, 90));
    const auto shorter = sentOf(5);
    ASSERT_EQ(shorter.size(), 1u);
    // Even that one on the hero's own tile: no dash that would go nowhere.
    forget();
    target->setPos(from.x + 40, from.y);
    EXPECT_FALSE(hero->jumps().approachJump(target, 30));
    EXPECT_TRUE(sentOf(5).empty());

    forget();
    target->life().setDeadState(DEAD_STATE::DEADSTATE_DOING);
    EXPECT_FALSE(hero->jumps().approachJump(target, 96));
    EXPECT_TRUE(sentMoves().empty());

    hero->jumps().setCanStartJump(HeroJumps::CanStartJumpInfo{true, 10, 20});
    ASSERT_TRUE(hero->jumps().canStartJump());
    EXPECT_EQ(hero->jumps().canStartJump()->tx, 10);
    hero->jumps().setCanStartJump(std::nullopt);
    EXPECT_FALSE(hero->jumps().canStartJump());
}

TEST_F(HeroJump, ThePollRunsTheChecksUntilStoppedOrTheHeroGoes) {
    putAt(*hero, centre(11), centre(6));
    hero->jumps().checkCollision();
    run(0.04f);
    EXPECT_TRUE(sentOf(9).empty());
    run(0.02f);
    EXPECT_EQ(sentOf(9).size(), 1u);
    hero->jumps().stopCheckCollision();
    EXPECT_FALSE(hero->jumps().isCollisionPolling());
    hero->jumps().checkCollision();
    registry().destroy_entity(hero->getHandle());
    EXPECT_FALSE(hero->jumps().isCollisionPolling());
}

}  // namespace
}  // namespace mapobjectstest
