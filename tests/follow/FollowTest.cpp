// The hero following a party member on its own, and the actions that visit
// an NPC, follow an entity, gather and ride: on a walkable 63 x 32 tile map,
// the client's requests going to the loopback game-server peer.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "gamecore/action/ActionFollow.h"
#include "gamecore/action/ActionGather.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionNpcVisit.h"
#include "gamecore/action/ActionRide.h"
#include "gamecore/action/Actions.h"
#include "gamecore/ai/heroAI/FollowAI.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "outside/MountsModel.h"
#include "outside/OthersCC.h"
#include "outside/PetConfig.h"
#include "outside/ProcessBar.h"
#include "outside/TeamModel.h"
#include "tests/hero/HeroTest.h"
#include "tests/support/StandInNotes.h"

namespace herotest {
namespace {

// Steps a hero through simulated time on a tile map and checks three things: where it stands, the
// state of its actions, and the requests it sent. The follow AI is reached through the hero's AI
// switch under this type number, given its master first and attached afterwards; the actions are
// put in the hero's queue, or in one case ticked by hand. Network frames are read from the capture
// and calls to neighbouring models from recorded notes. Those models and the follow switch are
// shared by the whole process, so the fixture resets them around a test.
constexpr int kFollowType = 2;

class Follow : public HeroTest {
protected:
    // The base makes the hero's world first; then the shared models are cleared and a map with
    // nothing blocked is laid out. Tests that need obstacles lay their own map over it.
    void SetUp() override {
        HeroTest::SetUp();
        resetFollowNeighbours();
        showMap();
    }

    void TearDown() override {
        resetFollowNeighbours();
        HeroTest::TearDown();
    }

    // Run on both sides of a test, so one that stops halfway cannot pass on a team state, an open
    // process bar, a mount or a switched-off follow AI to the next.
    static void resetFollowNeighbours() {
        TeamModel::instance().fini();
        OthersCC::instance().fini();
        ProcessBar::instance().fini();
        MountsModel::instance().fini();
        FollowAI::setFollowAIOn(true);
    }

    // Takes map pixels, the unit used throughout the expectations, and converts them to the scene
    // coordinates that entities are placed in. The handle must be free, so a test that reuses one
    // destroys the old entity first.
    std::shared_ptr<Actor> at(std::int64_t handle, int type, float mapX, float mapY) {
        const auto p = scenePos(mapX, mapY);
        return figure(handle, type, p.x, p.y);
    }

    // The follow AI of the hero following the master, then attached.
    std::shared_ptr<FollowAI> follower(const std::shared_ptr<PlayerAvatar>& hero, const std::shared_ptr<Actor>& master) {
        auto ai = std::dynamic_pointer_cast<FollowAI>(hero->aiSwitch().getHeroAI(kFollowType));
        // EXPECT is used since an ASSERT cannot leave a function that returns a value; the
        // explicit return after it keeps the cast result from being used when null.
        EXPECT_NE(ai, nullptr);
        if (!ai) return nullptr;
        if (master) {
            // The run to the hero's own tile corner (where the tests put it)
            // ends at once.
            const auto h = mapPosOf(*hero);
            // The master is set before the AI is attached, and three frames let the start run
            // finish. Otherwise the hero could still be moving when a test begins to measure. With
            // a null master the AI is only attached.
            ai->setMaster(master, static_cast<float>(h.first), static_cast<float>(h.second));
            run(3 * kFrame);
        }
        hero->aiSwitch().setAI(kFollowType);
        return ai;
    }

    // A collectable (no actor) at a map point.
    std::shared_ptr<Entity> collectableAt(std::int64_t handle, float mapX, float mapY) {
        // Made through the registry and not through figure(), because a gathering target is a bare
        // entity without an actor.
        auto e = registry().create_entity(handle, EntityConfig::TYPE_COLLECTABLE);
        EXPECT_NE(e, nullptr);
        if (e) e->setPos(scenePos(mapX, mapY).x, scenePos(mapX, mapY).y);
        return e;
    }

    // The body of the pet's normal attack on the target at the map point.
    static testsupport::Body::Bytes petAttack(std::int64_t target, std::uint16_t x, std::uint16_t y) {
        // The expected body is 15 bytes: 16-bit skill id, 64-bit target handle, two 16-bit map
        // coordinates and one zero byte. Comparing the whole body also pins the field order.
        return testsupport::Body()
            .u16(static_cast<std::uint16_t>(PetConfig::getNormalAttackId()))
            .i64(target)
            .u16(x)
            .u16(y)
            .u8(0)
            .bytes();
    }

    // The pet skill requests (200, 1) the client sent since the last forget().
    std::vector<SentFrame> petRequests() {
        std::vector<SentFrame> out;
        // The capture holds the hero's other traffic as well, so the pet's requests are picked by
        // system and sub number.
        for (auto& f : capture->sent()) {
            if (f.sys == 200 && f.sub == 1) out.push_back(f);
        }
        return out;
    }
};

TEST_F(Follow, AttachingTakesTheHerosControlAndDetachingGivesItBack) {
    auto h = heroAt(384, 384);
    ASSERT_TRUE(h->getCanControl());
    h->aiSwitch().setAI(kFollowType);
    EXPECT_FALSE(h->getCanControl());
    h->aiSwitch().setAI(std::nullopt);
    EXPECT_TRUE(h->getCanControl());

    // The hero's lock lets go by itself 10 s after the follow AI took it.
    h->aiSwitch().setAI(kFollowType);
    run(9.5f);
    EXPECT_FALSE(h->getCanControl());
    // 10.1 s after attaching. Control returns although the AI is still attached, so a hero with
    // control is no proof that following has ended.
    run(0.6f);
    EXPECT_TRUE(h->getCanControl());
}

TEST_F(Follow, AMasterOutOfViewIsAskedForAgainEachIdleFrameInFollowModeOnly) {
    auto h = heroAt(384, 384);
    auto master = at(900, EntityConfig::TYPE_AVATAR, 600, 384);
    // The id differs from the handle 900 on purpose: the request to the team names the id, while
    // the returning master is recognised by its handle.
    master->setID(4321);
    auto ai = follower(h, master);
    EntityManager::instance().destroy_entity(900);
    // The test's own reference is dropped too, so nothing here keeps the destroyed master alive
    // for the AI to find.
    master.reset();

    testsupport::StandInNotes notes;
    run(5 * kFrame);
    EXPECT_EQ(notes.calls("TeamModel::requestFollowTeamMember"), 0u) << "follow mode off: nothing asked";

    TeamModel::instance().setFollowState(true);
    run(5 * kFrame);
    const auto asked = notes.calls("TeamModel::requestFollowTeamMember");
    // Five frames are run but only four requests demanded, which leaves room for one frame that is
    // not idle.
    EXPECT_GE(asked, 4u) << "one request per idle frame";
    // calls() counts by function name and count() by the whole line with its arguments, so equal
    // numbers mean that no request named anyone else.
    EXPECT_EQ(notes.count("TeamModel::requestFollowTeamMember 4321"), asked) << "each for the master";
    EXPECT_EQ(ai->getMaster(), nullptr);
    EXPECT_EQ(mapPosOf(*h), (std::pair{384, 384}));

    // The master back in view under its handle: followed again, no more requests.
    at(900, EntityConfig::TYPE_AVATAR, 1000, 384);
    run(3.5f);
    EXPECT_EQ(notes.calls("TeamModel::requestFollowTeamMember"), asked);
    // The master stands 616 px away, beyond the 150 that start a follow. The goal is 1000 - 64 =
    // 936, and 800 is a loose bound that does not depend on the exact tile or arrival time.
    EXPECT_GT(mapPosOf(*h).first, 800) << "the hero ran after the master that came back";
}

TEST_F(Follow, TheHeroRunsToSixtyFourPixelsShortOfAMasterBeyondOneHundredFiftyPixels) {
    struct Case {
        float gap;
        std::pair<int, int> endsAt;  // the tile corner the route finder walks to
    };
    // 151 px: the goal x 384 + 87 = 471 lies in column 14 (448), row 12 (384).
    // 150 px: no follow.
    auto h = heroAt(384, 384);
    for (const Case& c : {Case{151.0f, {448, 384}}, Case{150.0f, {384, 384}}}) {
        SCOPED_TRACE(c.gap);
        // Both rounds share one hero, so it is put back on its starting corner before the gap is
        // measured again.
        h->setPos(scenePos(384, 384).x, scenePos(384, 384).y);
        auto master = at(900, EntityConfig::TYPE_AVATAR, 384 + c.gap, 384);
        follower(h, master);
        run(2.0f);
        EXPECT_EQ(mapPosOf(*h), c.endsAt);
        // Detached and destroyed at the end of a round, because the next one creates another
        // master under handle 900 and attaches the AI afresh.
        h->aiSwitch().setAI(std::nullopt);
        EntityManager::instance().destroy_entity(900);
    }
}

TEST_F(Follow, AMasterWithATargetSendsThePetAndRestsByTurnsWithoutFollowing) {
    // The master is 100 px away, within the 150 limit, so following cannot explain any movement in
    // the first part. Later it is moved far off to show that the fight comes before the follow.
    auto h = heroAt(384, 384);
    auto master = at(900, EntityConfig::TYPE_AVATAR, 484, 384);
    auto monster = at(600, EntityConfig::TYPE_MONSTER, 520, 430);
    master->setTarget(monster);
    auto ai = follower(h, master);
    // Drops what was sent while setting up, so that the counts below start from the first think.
    forget();

    run(2 * kFrame);  // the think, then its rest starts
    ASSERT_TRUE(runs<ActionRest>(*h));
    EXPECT_TRUE(ai->getHasAttack());
    const auto first = petRequests();
    ASSERT_EQ(first.size(), 1u);
    // The body names the monster and its map position, not the hero's or the master's.
    EXPECT_EQ(first[0].body, petAttack(600, 520, 430));

    // The master walks far away: the hero keeps to the fight.
    master->setPos(scenePos(1500, 400).x, scenePos(1500, 400).y);
    forget();
    // 0.1 s rest, then the pause (0.5 s), then the next request.
    run(0.12f);
    EXPECT_FALSE(ai->getHasAttack()) << "the pause step";
    EXPECT_TRUE(petRequests().empty());
    // 0.72 s after the last check of the rest. Rest and pause together take 0.6 s, so one new
    // request fits and a second does not.
    run(0.6f);
    EXPECT_EQ(petRequests().size(), 1u);
    EXPECT_EQ(mapPosOf(*h), (std::pair{384, 384}));

    // Without a target of the master's, the hero's own one is attacked.
    auto own = at(601, EntityConfig::TYPE_MONSTER, 300, 384);
    master->setTarget(nullptr);
    h->setTarget(own);
    forget();
    // Long enough for a rest and a pause from any point of the cycle, so at least one request
    // under the new target must appear. Only the first is compared.
    run(0.8f);
    const auto next = petRequests();
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next[0].body, petAttack(601, 300, 384));

    // A dead target is dropped from the hero and the hero follows again.
    own->life().setDeadState(DEAD_STATE::DEADSTATE_DONE);
    forget();
    run(1.0f);
    EXPECT_EQ(h->getTarget(), nullptr);
    EXPECT_TRUE(petRequests().empty());
    // With the target gone, the distance rule applies again: the master at 1500 is far beyond 150
    // px, so the hero sets off.
    EXPECT_GT(mapPosOf(*h).first, 384);
}

TEST_F(Follow, AHeroInFollowModeStartsJumpsWithoutControl) {
    auto h = heroAt(384, 384);
    for (const bool following : {true, false}) {
        SCOPED_TRACE(following ? "following" : "no AI");
        h->aiSwitch().setAI(following ? std::optional<int>(kFollowType) : std::nullopt);
        // Set after the AI is switched, because attaching and detaching change the control flag
        // themselves. In this order both rounds ask to jump without control, and only the AI
        // differs.
        h->setCanControl(false);
        forget();
        std::optional<bool> answer;
        h->jumps().readyToJump([&](bool ok) { answer = ok; }, false);
        std::size_t asks = 0;
        for (const auto& f : sentMoves()) asks += f.sub == 9 ? 1 : 0;
        EXPECT_EQ(asks, following ? 1u : 0u) << "the protected-state request (1, 9)";
        // While following, the request has gone out and the callback still waits for the reply, so
        // no answer is stored. Without the AI the jump is refused inside the call with false.
        EXPECT_EQ(answer, following ? std::nullopt : std::optional<bool>(false));
    }
}

TEST_F(Follow, TheSharedSwitchTurnsEveryFollowAIOff) {
    auto h = heroAt(384, 384);
    auto master = at(900, EntityConfig::TYPE_AVATAR, 800, 384);
    // Turned off before attaching. The master is 416 px away, so only the switch can keep the hero
    // still.
    FollowAI::toggleFollowAI();
    follower(h, master);
    run(1.0f);
    EXPECT_EQ(mapPosOf(*h), (std::pair{384, 384}));
    // Turned on again without attaching anew or setting the master again: the running AI reads the
    // switch as it goes.
    FollowAI::toggleFollowAI();
    run(1.0f);
    EXPECT_GT(mapPosOf(*h).first, 384);
}

// ---- the NPC visit ----

TEST_F(Follow, TheNpcVisitPicksTheNearestWalkableTileTheFirstScannedOnATie) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> blocked;
        std::pair<int, int> heroTile;
        std::optional<std::pair<int, int>> chosen;  // none: the hero stood in the square
    };
    // The square covers columns 19 to 21 and rows 4 to 6. From tile (20, 12) the nearest is (20,
    // 6); with that blocked, (19, 6) and (21, 6) are equally far and the left one wins. From (12,
    // 5) with (19, 5) blocked, (19, 4) and (19, 6) tie and the upper row wins.
    const std::vector<Case> cases = {
        {"nearest", {}, {20, 12}, std::pair{20, 6}},
        {"tie: the left one is scanned first", {{20, 6}}, {20, 12}, std::pair{19, 6}},
        {"tie across rows: the upper row first", {{19, 5}}, {12, 5}, std::pair{19, 4}},
        {"inside the square", {}, {21, 4}, std::nullopt},
    };
    auto h = heroAt(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A square of side 3 around tile (20, 5).
        showMap(c.blocked);
        const auto start = scenePos(centre(c.heroTile.first), centre(c.heroTile.second));
        h->setPos(start.x, start.y);
        auto visit = std::make_shared<ActionApproachStatic>(ActionApproachStatic::Args{20, 5, 3, h});
        h->add_action_queue({visit});
        // One frame is enough to choose the tile. A hero already inside the square chooses none,
        // and its visit ends in that same frame.
        run(kFrame);
        EXPECT_EQ(visit->getTargetTile(), c.chosen);
        if (!c.chosen) {
            EXPECT_EQ(visit->get_state(), ActionConfig::ACTION_END);
        } else {
            run(4.0f);
            EXPECT_EQ(visit->get_state(), ActionConfig::ACTION_END);
            // Compared with the tile's centre, so the walk has to finish there and not merely
            // touch the tile.
            EXPECT_EQ(mapPosOf(*h), (std::pair{static_cast<int>(centre(c.chosen->first)),
                                               static_cast<int>(centre(c.chosen->second))}));
        }
    }
}

TEST_F(Follow, AnNpcSquareWithoutAWalkableTileFailsTheVisit) {
    // Blocks the nine tiles of the square. The hero starts well outside it, so the visit cannot
    // end early for standing inside, and it must fail without taking a step.
    std::vector<std::pair<int, int>> blocked;
    for (int x = 19; x <= 21; ++x) {
        for (int y = 4; y <= 6; ++y) blocked.emplace_back(x, y);
    }
    showMap(blocked);
    auto h = heroAt(centre(10), centre(10));
    auto visit = std::make_shared<ActionApproachStatic>(ActionApproachStatic::Args{20, 5, 3, h});
    h->add_action_queue({visit});
    run(3 * kFrame);
    EXPECT_EQ(visit->get_state(), ActionConfig::ACTION_FAIL);
    EXPECT_EQ(mapPosOf(*h), (std::pair{static_cast<int>(centre(10)), static_cast<int>(centre(10))}));
}

TEST_F(Follow, TheQuestionSendsTheTalkRequestWithAnEmptyTextOrFailsWithoutTheName) {
    auto h = heroAt(384, 384);
    auto npc = at(800, EntityConfig::TYPE_NPC, 600, 400);
    npc->setName("老村长");
    at(900, EntityConfig::TYPE_NPC, 700, 400)->setName("老村长");  // the lower handle is asked
    for (const auto& [name, found] : {std::pair{"老村长", true}, std::pair{"无名", false}}) {
        SCOPED_TRACE(name);
        // Created inside the loop so that each name is counted from zero; the second name must add
        // no request at all.
        testsupport::StandInNotes notes;
        auto ask = std::make_shared<ActionAsk>(name);
        h->add_action_queue({ask});
        run(3 * kFrame);
        EXPECT_EQ(ask->get_state(), found ? ActionConfig::ACTION_END : ActionConfig::ACTION_FAIL);
        if (found) {
            // The recorded line ends in a space because the text after the handle is empty.
            EXPECT_EQ(notes.last("taskcc::req_talk_to_npc"), "taskcc::req_talk_to_npc 800 ") << "handle 800, empty text";
            EXPECT_EQ(notes.calls("taskcc::req_talk_to_npc"), 1u);
        } else {
            EXPECT_EQ(notes.calls("taskcc::req_talk_to_npc"), 0u);
        }
    }
}

// ---- follow, gather, ride ----

TEST_F(Follow, TheFollowActionKeepsApproachingItsMovingTarget) {
    auto h = heroAt(384, 384);
    auto m = at(600, EntityConfig::TYPE_MONSTER, 800, 400);
    // The hero is to stop 100 px short: 700 for a target at 800, and 1300 once it stands at 1400.
    // The checks allow 3 px, since the stop falls on a frame step.
    auto follow = std::make_shared<ActionFollow>(ActionFollow::Args{h, m, 100.0f, 600});
    h->add_action_queue({follow});
    run(2 * kFrame);
    EXPECT_TRUE(follow->check_is_moving());
    run(4.0f);
    EXPECT_FALSE(follow->check_is_moving()) << "arrived";
    // Arrival only stops the movement. The action stays in progress, which lets it start moving
    // again when the target leaves; as a result it holds its queue until it fails or is stopped.
    EXPECT_EQ(follow->get_state(), ActionConfig::ACTION_DOING) << "it never ends by itself";
    EXPECT_NEAR(mapPosOf(*h).first, 700, 3);

    // The target moves on: the approach runs again.
    m->setPos(scenePos(1400, 400).x, scenePos(1400, 400).y);
    run(kFrame);
    EXPECT_TRUE(follow->check_is_moving());
    run(6.0f);
    EXPECT_NEAR(mapPosOf(*h).first, 1300, 3);
    EXPECT_EQ(follow->get_state(), ActionConfig::ACTION_DOING);

    // The target leaves with nobody else near: the follow fails.
    EntityManager::instance().destroy_entity(600);
    // The test's reference goes along with the registry's, so the target is really gone and not
    // just unlisted.
    m.reset();
    run(1.0f);
    EXPECT_EQ(follow->get_state(), ActionConfig::ACTION_FAIL);
}

TEST_F(Follow, TheGatherActionCollectsRepeatsAndEndsOrCancels) {
    auto h = heroAt(384, 384);
    collectableAt(700, 500, 400);
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "ended");
        // The second round must not see the bar, mount or collection left by the first, so the
        // shared models are cleared here as well as in the fixture.
        OthersCC::instance().fini();
        ProcessBar::instance().fini();
        MountsModel::instance().fini();
        testsupport::StandInNotes notes;
        // Sets the bit of the riding state, which is what makes the gathering call the mount
        // switch once before it collects.
        h->stats().setStatus(1 << ACTOR_STATE::esStateRide);
        auto gather = std::make_shared<ActionGather>(ActionGather::Args{"灵草", 480, 400, 2, 1.0f, 3});
        h->add_action_queue({gather});
        run(3 * kFrame);
        EXPECT_EQ(notes.count("MountsModel::ride_a_mount"), 1u) << "a riding hero leaves its mount";
        // The request carries the handle found near the point, 700, but the coordinates given to
        // the action, 480 and 400, not the collectable's own 500.
        const char* ask = "OthersCC::req_collection 700 480 400 2";
        EXPECT_EQ(notes.calls("OthersCC::req_collection"), 1u);
        EXPECT_EQ(notes.count(ask), 1u);
        EXPECT_EQ(ProcessBar::instance().getSeconds(), std::optional<float>(1.0f));
        // One second of collecting and one second of waiting come before the next request; the
        // extra 0.05 s steps past that limit.
        run(2.05f);
        EXPECT_EQ(notes.calls("OthersCC::req_collection"), 2u);
        EXPECT_EQ(notes.count(ask), 2u) << "again after 1 + 1 s";
        EXPECT_EQ(notes.calls("ProcessBar::show"), 2u);

        // Two of the three rounds have started. Either way of finishing must hide the bar and
        // cancel the third, and the 3 s after it would be time enough for another request.
        if (stopped) {
            h->stopAllActions();
        } else {
            gather->end_action();
        }
        EXPECT_FALSE(ProcessBar::instance().isShown());
        EXPECT_FALSE(gather->isRepeating());
        run(3.0f);
        EXPECT_EQ(notes.count(ask), 2u);
        EXPECT_EQ(notes.count("OthersCC::req_collection 0 0 0 0"), stopped ? 1u : 0u) << "a stop ends the collection";
        // The stop adds one call with all arguments zero to the two collections, hence 3; a normal
        // end sends nothing more.
        EXPECT_EQ(notes.calls("OthersCC::req_collection"), stopped ? 3u : 2u);
    }
}

TEST_F(Follow, TheGatherActionWaitsWithoutACollectable) {
    auto h = heroAt(384, 384);
    testsupport::StandInNotes notes;
    auto gather = std::make_shared<ActionGather>(ActionGather::Args{"灵草", 480, 400, 2, 1.0f, 1});
    h->add_action_queue({gather});
    // Without a collectable the action neither fails nor asks; it keeps looking. Once one is
    // placed, a single frame is enough for the request.
    run(1.0f);
    EXPECT_EQ(notes.calls("OthersCC::req_collection"), 0u);
    EXPECT_EQ(notes.count("MountsModel::ride_a_mount"), 0u) << "on foot: no ride switch";
    collectableAt(700, 500, 400);
    run(kFrame);
    EXPECT_EQ(notes.calls("OthersCC::req_collection"), 1u);
    // Longer than the 2 s after which a repeating gathering asks again, so silence here means the
    // count was respected.
    run(3.0f);
    EXPECT_EQ(notes.calls("OthersCC::req_collection"), 1u) << "a count of 1 does not repeat";
}

TEST_F(Follow, TheRideHoldsTheQueueUntilItsActorIsGone) {
    auto h = heroAt(384, 384);
    auto ride = std::make_shared<ActionRide>(ActionRide::Args{h});
    h->add_action_queue({ride});
    run(5.0f);
    EXPECT_EQ(ride->get_state(), ActionConfig::ACTION_DOING);
    // Still the current action after 5 s: a ride does not end by itself, so whatever is queued
    // behind it waits.
    EXPECT_EQ(h->getActionManager().getCurrAction(), ride);

    // A ride of a creature that has gone fails at its next step.
    auto m = at(600, EntityConfig::TYPE_MONSTER, 800, 400);
    auto lost = std::make_shared<ActionRide>(ActionRide::Args{m});
    // Ticked by hand and not queued, so it can be stepped once more after its creature has been
    // destroyed. The first tick shows that it runs normally while the creature exists.
    lost->action_tick(kFrame);
    ASSERT_EQ(lost->get_state(), ActionConfig::ACTION_DOING);
    EntityManager::instance().destroy_entity(600);
    m.reset();
    lost->action_tick(kFrame);
    EXPECT_EQ(lost->get_state(), ActionConfig::ACTION_FAIL);
}

}  // namespace
}  // namespace herotest
