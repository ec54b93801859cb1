// The action command facade: the walks with their mount requests, the walks
// to a fight, the approach-and-cast, the magic treasure's skill request, the
// NPC visit and the teleport show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionMoveToKill.h"
#include "gamecore/action/ActionNpcVisit.h"
#include "gamecore/action/ActionSkill.h"
#include "gamecore/action/ActionTeleport.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "tests/hero/HeroTest.h"
#include "tests/support/StandInNotes.h"

namespace herotest {
namespace {

// Runs the action commands on a shown map and judges them from outside: by the hero's current or
// waiting action, by the frames the capture recorded, and by the hero's position after a given
// time.
class Command : public HeroTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since showing the map builds on what it prepares.
        HeroTest::SetUp();
        showMap();
    }

    // The mount states asked for (1, 20) as the server received them.
    std::vector<int> mountRequests() { return capture->bytesOf(1, 20); }

    // Skills of the case: 61 needs a target within 200 px, 62 has the range
    // only, 63 has no condition.
    void useSkillTable() {
        // Skill 64 moves its caster by itself, with a move distance of 100, and has the 200 px
        // range without the target condition. Every cooldown is 0, so one case can cast right
        // after another without being refused for that reason.
        useTestTables("res/data/config/skill/SkillConfig3.json", R"({
            "61": {"id": 61, "name": "t", "skillSubLevel": [{"cooldownTime": 0,
                   "spellConds": [{"cond": 13, "value": 200}, {"cond": 20, "value": 1}]}]},
            "62": {"id": 62, "name": "r", "skillSubLevel": [{"cooldownTime": 0,
                   "spellConds": [{"cond": 13, "value": 200}]}]},
            "63": {"id": 63, "name": "n", "skillSubLevel": [{"cooldownTime": 0}]},
            "64": {"id": 64, "name": "m", "skillMoveDist": 100, "skillMoveType": 3, "skillSubLevel": [{"cooldownTime": 0,
                   "spellConds": [{"cond": 13, "value": 200}]}]}
        })");
    }
    // Looks a skill up in the test table, so `useSkillTable` has to run first. A missing id marks
    // the test as failed but still returns an empty record, because the function must return a
    // reference and GoogleTest's fatal assertions work only in functions returning void.
    static const SkillConfig::Record& skill(int id) {
        const auto* r = SkillConfig::loadSkillConfig(id);
        EXPECT_NE(r, nullptr) << id;
        static SkillConfig::Record none;
        return r ? *r : none;
    }

    // A monster at a map point.
    std::shared_ptr<Actor> monsterAt(std::int64_t handle, float mapX, float mapY, int configId = 0) {
        // The tests think in map points while a figure is placed in scene coordinates, so the
        // point is converted here.
        const auto at = scenePos(mapX, mapY);
        auto m = figure(handle, EntityConfig::TYPE_MONSTER, at.x, at.y);
        // An id of 0 means that the caller doesn't care, and the monster keeps the id it was
        // created with.
        if (m && configId) m->setID(configId);
        return m;
    }

    // The skill requests (5, 2) sent since the last forget().
    std::vector<SentFrame> skillRequests() {
        std::vector<SentFrame> out;
        // Keeps the order of sending and leaves out other traffic, so that a walk's own frames
        // don't disturb the comparison.
        for (auto& f : capture->sent()) {
            if (f.sys == 5 && f.sub == 2) out.push_back(f);
        }
        return out;
    }
};

TEST_F(Command, ALongWalkOfTheHeroOnFootAsksToRideATenthOfASecondLater) {
    struct Case {
        const char* what;
        float distance;
        std::optional<int> joystick;
        int mountState;
        bool mountOpen;
        bool asks;
    };
    // The pair 601 and 600 fixes the limit: the walk has to be longer than 600 px. The joystick
    // case uses 1500 px so that its refusal cannot be put down to the distance.
    const Case cases[] = {
        {"a map click 601 px away", 601, std::nullopt, EntityConfig::MOUNT_STATE_NONE, true, true},
        {"600 px is not far enough", 600, std::nullopt, EntityConfig::MOUNT_STATE_NONE, true, false},
        {"the joystick never asks", 1500, OBJECT_DIR::RIGHT, EntityConfig::MOUNT_STATE_NONE, true, false},
        {"a flying hero counts as on foot", 601, std::nullopt, EntityConfig::MOUNT_STATE_FLYING, true, true},
        {"a riding hero does not ask", 601, std::nullopt, EntityConfig::MOUNT_STATE_RIDE, true, false},
        {"the mount feature closed", 601, std::nullopt, EntityConfig::MOUNT_STATE_NONE, false, false},
    };
    auto h = heroAt(200, 400);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One hero serves all the cases, so its actions, position, mount state, open features and
        // the captured frames are all reset here. A walk left over from the case before would
        // change both the distance and the requests.
        h->stopAllActions();
        h->setPos(scenePos(200, 400).x, scenePos(200, 400).y);
        h->setMountState(c.mountState);
        openFeatures(c.mountOpen ? std::initializer_list<int>{SystemIDS::siMount} : std::initializer_list<int>{});
        capture->clearSent();
        ActionCommond::move(h, 200 + c.distance, 400, {}, c.joystick);
        EXPECT_TRUE(mountRequests().empty()) << "not inside the call";
        // The request is due 0.1 s after the walk begins. The checks at 0.05 s and 0.15 s lie on
        // either side of that, which also shows that the cases without a request are not merely
        // late.
        run(0.05f);
        EXPECT_TRUE(mountRequests().empty()) << "not before 0.1 s";
        run(0.1f);
        EXPECT_EQ(mountRequests(), c.asks ? std::vector<int>{1} : std::vector<int>{});
    }
}

TEST_F(Command, AWalkToAFightAsksToRideAtOnceBeyond1000PxOutsideDungeons) {
    struct Case {
        const char* what;
        bool monsterVariant;
        int fuben;
        float distance;
        bool asks;
    };
    // The dungeon rule belongs to the walk that looks for a monster by id. The walk to a known
    // target asks to ride in dungeon 7 as well, so the two commands must not share that check.
    const Case cases[] = {
        {"a quest's walk in a world scene", true, 0, 1001, true},
        {"a quest's walk in a dungeon", true, 7, 1001, false},
        {"1000 px is not far enough", true, 0, 1000, false},
        {"a walk to a known target, also in a dungeon", false, 7, 1001, true},
    };
    auto h = heroAt(100, 400);
    openFeatures({SystemIDS::siMount});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 0 stands for a world scene and any other number for a dungeon.
        enter(c.fuben);
        capture->clearSent();
        if (c.monsterVariant) {
            ActionCommond::moveToKillMonster(h, 100 + c.distance, 400, {}, 999);
        } else {
            ActionCommond::moveToKillTarget(h, 100 + c.distance, 400, {}, 4242);
        }
        // No frame is run between the command and this check, so the request has to be sent inside
        // the call, unlike the delayed one of a plain walk.
        EXPECT_EQ(mountRequests(), c.asks ? std::vector<int>{1} : std::vector<int>{});
    }
    // The last case ends inside dungeon 7, and that state has to be undone before other tests run.
    testsupport::leaveDungeon();
}

TEST_F(Command, AWalkToAFightEndsWhenItsTargetComesInReach) {
    auto h = heroAt(200, 400);
    monsterAt(501, 600, 400, 31);   // 400 px away, another id
    monsterAt(502, 1400, 400, 30);  // the one looked for, far away
    bool called = false;
    ActionCommond::moveToKillMonster(h, 1400, 400, [&] { called = true; }, 30);
    // One frame lets the queued walk become the current action. Monster 501 is within 480 px
    // already, so the walk would end here if the id were not compared.
    run(kFrame);
    auto walk = current<ActionMoveToKillMonster>(*h);
    ASSERT_NE(walk, nullptr) << "a monster of another id is ignored";
    EXPECT_EQ(walk->getActionName(), "ActionMoveToKillMonster");
    EXPECT_TRUE(h->isMoving());
    EXPECT_TRUE(walk->isWatching());
    // At 128 px/s the monster 1200 px away comes within 480 px after about 5.6 s.
    run(5.4f);
    // The gap to close is 1200 - 480 = 720 px, which takes 5.625 s at 128 px/s. The walk must
    // still be current after 5.4 s and over after 6.0 s.
    EXPECT_EQ(h->getActionManager().getCurrAction(), walk);
    run(0.6f);
    EXPECT_NE(h->getActionManager().getCurrAction(), walk);
    ASSERT_NE(h->getTarget(), nullptr);
    EXPECT_EQ(h->getTarget()->getHandle(), 502);
    // The callback is queued behind the walk, so it needs further frames after the walk has ended.
    run(2 * kFrame);
    EXPECT_TRUE(called);

    // In reach at the start: the target is taken and the action ends at once.
    called = false;
    // Clears monster 502 from the first half, so that a target found below must have been set by
    // the second walk.
    h->setTarget(nullptr);
    // Placed 300 px from where the hero stands now, which is not the starting point, because the
    // first walk moved it. The distance is below the 480 px reach.
    monsterAt(503, static_cast<float>(mapPosOf(*h).first) + 300, 400, 40);
    ActionCommond::moveToKillMonster(h, 1800, 400, [&] { called = true; }, 40);
    run(kFrame);
    ASSERT_NE(h->getTarget(), nullptr);
    EXPECT_EQ(h->getTarget()->getHandle(), 503);
    EXPECT_EQ(h->getActionManager().getCurrAction(), nullptr) << "ended in its first step";
    run(2 * kFrame);
    EXPECT_TRUE(called);
}

TEST_F(Command, OutOfRangeByUnder64PxApproachesOnFootBy64ByJump) {
    useSkillTable();
    struct Case {
        float gap;  // beyond the 200 px range
        bool byJump;
    };
    auto h = heroAt(200, 400);
    // With a range of 200 px the targets stand 263 and 264 px away. The first is approached on
    // foot and the second by jump, so a gap of exactly 64 already counts as a jump.
    for (const Case c : {Case{63, false}, Case{64, true}}) {
        SCOPED_TRACE(c.gap);
        h->stopAllActions();
        // The handle includes the gap, giving 663 and 664, so the two cases use different
        // entities. The map x is the hero's 200, plus the range of 200, plus the gap.
        auto m = monsterAt(600 + static_cast<int>(c.gap), 200 + 200 + c.gap, 400);
        h->setTarget(m);
        ActionCommond::ApproachAndUseSkill(h, skill(61));
        run(kFrame);
        if (c.byJump) {
            auto approach = current<ActionApproachByJump>(*h);
            ASSERT_NE(approach, nullptr);
            // The two approaches also differ in priority, which matters to whatever tries to
            // interrupt them. The foot approach has `PRIORITY_ONE`.
            EXPECT_EQ(approach->getPriority(), ActionConfig::PRIORITY_THREE);
            EXPECT_FLOAT_EQ(approach->getDistance(), 96.0f);
            EXPECT_FLOAT_EQ(approach->getRapidDistance(), 384.0f);
        } else {
            auto approach = current<ActionApproach>(*h);
            ASSERT_NE(approach, nullptr);
            EXPECT_EQ(approach->getActionName(), "ActionApproach");
            EXPECT_EQ(approach->getPriority(), ActionConfig::PRIORITY_ONE);
            EXPECT_FLOAT_EQ(approach->getDistance(), 136.0f) << "the range less 64";
        }
        // Removes this case's monster so that the next case cannot pick it up as a target.
        registry().destroy_entity(m->getHandle());
    }
}

TEST_F(Command, InRangeOnFootTheCastIsQueuedInTheSameCall) {
    useSkillTable();
    auto h = heroAt(200, 400);
    auto m = monsterAt(600, 350, 400);
    h->setTarget(m);
    ActionCommond::ApproachAndUseSkill(h, skill(61));
    // Read without running a frame: at 150 px the target is in range, so no approach is needed and
    // the cast itself is already waiting.
    auto cast = std::dynamic_pointer_cast<ActionSkill>(h->getActionManager().getWaitingAction());
    ASSERT_NE(cast, nullptr);
    EXPECT_EQ(cast->getSkillId(), 61);
    ASSERT_TRUE(cast->getArgs().target);
    EXPECT_EQ(cast->getArgs().target->targetEntityHandle, 600);

    // Without control the cast does nothing.
    h->stopAllActions();
    // The earlier actions were stopped just before, so an empty queue here means that the command
    // added nothing.
    h->setCanControl(false);
    ActionCommond::ApproachAndUseSkill(h, skill(61));
    EXPECT_EQ(h->getActionManager().getWaitingAction(), nullptr);
}

// A self-moving skill without a target condition moves the hero toward the
// target found for the cast and carries that target's handle; without a
// self-move, or once the target went, the hero stays where it is.
TEST_F(Command, ASkillWithoutATargetConditionStillMovesTowardTheFoundTarget) {
    useSkillTable();
    auto h = heroAt(200, 400);
    auto m = monsterAt(600, 350, 400);
    h->setTarget(m);
    ActionCommond::ApproachAndUseSkill(h, skill(64));
    auto cast = std::dynamic_pointer_cast<ActionSkill>(h->getActionManager().getWaitingAction());
    ASSERT_NE(cast, nullptr);
    ASSERT_TRUE(cast->getArgs().movePos);
    // The hero stands at 200 and the monster at 350. Stopping 100 px short of it gives 250, so the
    // hero moves 50 px and not the full distance of 100.
    EXPECT_NEAR(cast->getArgs().movePos->x, 250.0f, 1.0f) << "100 px short of the monster";
    EXPECT_NEAR(cast->getArgs().movePos->y, 400.0f, 1.0f);
    ASSERT_TRUE(cast->getArgs().target);
    EXPECT_EQ(cast->getArgs().target->targetEntityHandle, 600);

    h->stopAllActions();
    // Skill 62 has the same range condition but no move distance. The cast still carries a
    // position, and it is the hero's own.
    ActionCommond::ApproachAndUseSkill(h, skill(62));
    cast = std::dynamic_pointer_cast<ActionSkill>(h->getActionManager().getWaitingAction());
    ASSERT_NE(cast, nullptr);
    ASSERT_TRUE(cast->getArgs().movePos);
    EXPECT_NEAR(cast->getArgs().movePos->x, 200.0f, 1.0f) << "no self-move: the hero stays";
}

TEST_F(Command, AnApproachToATargetAlreadyInReachEndsAtOnceAndTheCastRuns) {
    auto h = heroAt(200, 400);
    auto m = monsterAt(600, 300, 400);
    bool cast = false;
    h->add_action_queue({std::make_shared<ActionApproach>(ActionApproach::Args{h, m, 136.0f}),
                         std::make_shared<ActionCallBack>([&] { cast = true; })});
    run(kFrame);
    EXPECT_EQ(h->getActionManager().getCurrAction(), nullptr) << "100 px is within 136: ended in its first step";
    run(kFrame);
    EXPECT_TRUE(cast);
    // No walking leg was sent to the server, so the approach ended without a first step.
    EXPECT_TRUE(legs().empty());

    // Farther away it walks to the point 136 px short of the target.
    m->setPos(scenePos(600, 400).x, scenePos(600, 400).y);
    cast = false;
    h->add_action_queue({std::make_shared<ActionApproach>(ActionApproach::Args{h, m, 136.0f}),
                         std::make_shared<ActionCallBack>([&] { cast = true; })});
    run(2 * kFrame);
    EXPECT_TRUE(h->isMoving());
    // The walk aims at 600 - 136 = 464, on the straight line to the target. A single leg is
    // expected, as nothing stands in the way.
    EXPECT_EQ(legs(), (std::vector<Leg>{{200, 400, 464, 400}}));
    // The 264 px take about 2.1 s at 128 px/s, so 2.5 s leave time for the callback to run as
    // well.
    run(2.5f);
    EXPECT_TRUE(cast);
}

TEST_F(Command, ATargetThatLeftWithNoOtherNearStopsTheApproachAndDropsTheCast) {
    auto h = heroAt(200, 400);
    auto m = monsterAt(600, 800, 400);
    bool cast = false;
    h->add_action_queue({std::make_shared<ActionApproach>(ActionApproach::Args{h, m, 136.0f}),
                         std::make_shared<ActionCallBack>([&] { cast = true; })});
    run(0.5f);
    ASSERT_TRUE(h->isMoving());
    // The target vanishes while the hero is still on its way. No other monster was placed, so the
    // approach has nothing to switch to.
    registry().destroy_entity(600);
    run(3 * kFrame);
    EXPECT_FALSE(h->isMoving());
    EXPECT_TRUE(h->isIdle());
    // One frame more gives a wrongly kept callback the chance to run before the check.
    run(kFrame);
    EXPECT_FALSE(cast);
}

TEST_F(Command, TheHerosDeathEndsAutoFightOutsideDungeonsOnly) {
    MainPanel::open();
    for (const int fuben : {0, 7}) {
        SCOPED_TRACE(fuben);
        enter(fuben);
        // Each round needs a living hero, so the one that died is destroyed at the end of the
        // round and a new one is made here.
        auto h = heroAt(200, 400);
        MainPanel::startAutoFight();
        ASSERT_TRUE(MainPanel::shown().autoFight);
        h->startDead();
        // Auto fight must be off after a death in the world scene and still on after one in
        // dungeon 7.
        EXPECT_EQ(MainPanel::shown().autoFight, fuben != 0);
        registry().destroy_entity(kHeroHandle);
    }
    testsupport::leaveDungeon();
}

TEST_F(Command, AnApproachByJumpAsksForTheDashOnceWithin384PxAndHoldsOn) {
    auto h = heroAt(200, 400);
    auto m = monsterAt(600, 700, 400);
    h->add_action_queue({std::make_shared<ActionApproachByJump>(
        ActionApproachByJump::Args{h, m, 96.0f, 384.0f})});
    // After 0.5 s the hero has walked 64 px and is 436 px from the target, still beyond the 384 px
    // at which the dash is asked for.
    run(0.5f);
    auto approach = current<ActionApproachByJump>(*h);
    ASSERT_NE(approach, nullptr);
    EXPECT_FALSE(approach->hasAskedDash()) << "500 px away: it walks";
    auto dashes = [&] {
        std::vector<SentFrame> out;
        // Only the frames with sub id 5 are dash requests. The hero also walks during this test,
        // so its ordinary moves have to be left out of the count.
        for (const SentFrame& f : sentMoves()) {
            if (f.sub == 5) out.push_back(f);
        }
        return out;
    };
    EXPECT_TRUE(dashes().empty());
    // 116 px more at 128 px/s brings it under 384 px; the watch looks every 0.1 s.
    run(0.6f);
    EXPECT_TRUE(approach->hasAskedDash());
    // Once the dash is asked for, the approach can't be interrupted and the player has no control.
    // Both hold while the hero waits for the dash.
    EXPECT_FALSE(approach->canBreak());
    EXPECT_FALSE(h->getCanControl());
    const auto sent = dashes();
    ASSERT_EQ(sent.size(), 1u);
    run(0.5f);
    EXPECT_EQ(dashes().size(), 1u) << "asked once";

    // Ending the action early has to undo the loss of control, or the hero could not be moved any
    // more.
    h->stopAllActions();
    EXPECT_TRUE(h->getCanControl()) << "a failed approach gives control back";
}

TEST_F(Command, TheTreasuresSkillIsSentOnlyWhereItsRangeCanBeMeasured) {
    useSkillTable();
    auto h = heroAt(200, 400);
    h->setDir(OBJECT_DIR::RIGHT);
    // Clears what placing and turning the hero may have sent, so that the checks below see the
    // skill requests alone.
    forget();
    EXPECT_FALSE(ActionCommond::fabaoUseSkill(h, skill(62))) << "a range and nothing to measure it against";
    EXPECT_FALSE(ActionCommond::fabaoUseSkill(h, skill(61))) << "a target needed, none near";
    EXPECT_TRUE(skillRequests().empty());

    EXPECT_TRUE(ActionCommond::fabaoUseSkill(h, skill(63)));
    // The body holds the skill id, the target's handle, the x and y of the point, and a final
    // byte. With no target the handle is 0 and the point is the hero's own (200, 400).
    EXPECT_EQ(skillRequests(), (std::vector<SentFrame>{{5, 2, Body().u16(63).i64(0).u16(200).u16(400).u8(2)}}))
        << "no target: handle 0 and the master's own point";

    auto m = monsterAt(700, 350, 400);
    forget();
    // The hero has no target set, so the command searches for one itself. Monster 700 at 150 px is
    // in range, and the request carries its handle and its position.
    EXPECT_TRUE(ActionCommond::fabaoUseSkill(h, skill(61))) << "the nearest attackable creature";
    EXPECT_EQ(skillRequests(), (std::vector<SentFrame>{{5, 2, Body().u16(61).i64(700).u16(350).u16(400).u8(2)}}));
    m->setPos(scenePos(450, 400).x, scenePos(450, 400).y);
    // Here the target is set explicitly, so the refusal at 250 px comes from the range of 200 and
    // not from a failed search.
    h->setTarget(m);
    forget();
    EXPECT_FALSE(ActionCommond::fabaoUseSkill(h, skill(61))) << "250 px: out of range";
    EXPECT_TRUE(skillRequests().empty());
}

TEST_F(Command, AnNpcVisitWalksIntoTheSquareThenAsksToTalk) {
    auto h = heroAt(centre(5), centre(5));
    auto npc = figure(800, EntityConfig::TYPE_NPC, scenePos(centre(20), centre(5)).x, scenePos(centre(20), centre(5)).y);
    // The visit looks the NPC up by name near the given tile, so the name must match the one
    // passed to `ask_npc`.
    npc->setName("老村长");
    testsupport::StandInNotes notes;
    ActionCommond::ask_npc(20, 5, "老村长");
    run(kFrame);
    auto visit = current<ActionApproachStatic>(*h);
    ASSERT_NE(visit, nullptr);
    // The NPC stands on tile 20 and the hero comes from tile 5. The walk therefore ends two tiles
    // short, at the near edge of the square, and not on the NPC itself.
    EXPECT_EQ(visit->getTargetTile(), (std::pair{18, 5})) << "the square's nearest walkable tile";
    run(3.8f);
    EXPECT_EQ(mapPosOf(*h), (std::pair{static_cast<int>(centre(18)), static_cast<int>(centre(5))}));
    run(3 * kFrame);
    ASSERT_EQ(notes.calls("taskcc::req_talk_to_npc"), 1u);
    // The trailing space belongs to the expected text: it separates the handle from an argument
    // that is empty.
    EXPECT_EQ(notes.count("taskcc::req_talk_to_npc 800 "), 1u) << "the NPC's handle and the empty text";

    // Standing in the square: no walk, the question at once.
    ActionCommond::ask_npc(20, 5, "老村长");
    run(3 * kFrame);
    EXPECT_EQ(notes.calls("taskcc::req_talk_to_npc"), 2u);
    // Nobody of that name: the question fails.
    ActionCommond::ask_npc(20, 5, "无名");
    run(3 * kFrame);
    // The count stays at 2, so the third visit sent no question although the hero was standing in
    // the right place.
    EXPECT_EQ(notes.calls("taskcc::req_talk_to_npc"), 2u);
}


TEST_F(Command, TheTeleportShowCallsBackAtItsTopAndAnnouncesTheEntryOnceIdle) {
    auto h = heroAt(400, 400);
    int requests = 0;
    int entries = 0;
    // Counts the announcements, which must come once and only after the show has ended.
    auto listener = CustomEventHelper::listenEvent(CustomEvent::EnterSceneFinish, [&](engine::EventCustom*) { ++entries; });
    ActionCommond::teleport([&] { ++requests; });
    run(0.7f);
    // The callback comes between 0.7 s and 0.9 s after the start. These two checks enclose that
    // moment without fixing the exact frame.
    EXPECT_EQ(requests, 0);
    EXPECT_FALSE(h->getCanControl());
    ActionCommond::move(h, 600, 400);
    EXPECT_NE(current<ActionTeleport>(*h), nullptr) << "a walk is refused during the show";
    run(0.2f);
    EXPECT_EQ(requests, 1);
    // About 3.85 s have passed by now and the show is over. Control has to be back and the model's
    // height at 0 again, or the hero would be left floating above the ground.
    run(2.95f);
    EXPECT_TRUE(h->getCanControl());
    EXPECT_EQ(h->getModelRoot()->getPosition().y, 0.0f);
    run(3 * kFrame);
    EXPECT_EQ(entries, 1);
    // Still 1 after the whole show, so the callback is not repeated on the way down.
    EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace herotest
