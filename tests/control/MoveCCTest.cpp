// The movement controller against the loopback game-server peer: the bytes
// of every request of system 1, and the three answers (protected state,
// jump, dash) with what they do to the hero: its control lock, its running
// actions and the waiting callback.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/Actions.h"
#include "gamecore/entity/EntityEnums.h"
#include "tests/control/ControlTest.h"

namespace controltest {
namespace {

using MoveRequests = ControlTest;

// Each case sends one request through its lambda, and the captured frame must match byte for byte.
// The expected body is built with typed writers, so field width and order are both checked. A new
// request needs a row here with its sub number and its fields in wire order.
TEST_F(MoveRequests, EachRequestWritesItsFieldsInOrder) {
    struct Case {
        const char* name;
        std::function<void()> send;
        int sub;
        std::vector<std::uint8_t> body;
    };
    // With 53 bits of mantissa, doubles near 2^56 are 16 apart, so a trip through double would
    // turn the 77 into 80 and fail the companion's case.
    const std::int64_t petHandle = (std::int64_t{1} << 56) + 77;  // above 2^53: a double would lose it
    // The pixel legs travel as 32-bit values, with 200.9 and 300.5 cut to 200 and 300, not
    // rounded. Teleports and dashes use unsigned 16-bit coordinates, while a jump's tiles are
    // signed 16-bit.
    const std::vector<Case> cases = {
        {"a leg, map pixels (fractions cut)", [] { move().sendMoveInfo(100, 200.9f, 300.5f, 1400); }, 1,
         Body().i32(100).i32(200).i32(300).i32(1400)},
        {"a stop: x, y, x, y", [] { move().sendStopMove(1040, 784); }, 1, Body().i32(1040).i32(784).i32(1040).i32(784)},
        {"a transport point: kind -1 as the byte 255", [] { move().reqTeleport(58, 40, MoveCC::kTransportPointKind); },
         2, Body().u16(58).u16(40).u8(255)},
        {"a companion's leg", [&] { move().babyMove(petHandle, 10, 20, 330, 440); }, 4,
         Body().i64(petHandle).i32(10).i32(20).i32(330).i32(440)},
        {"a dash, map pixels", [] { move().reqRapid(1200, 800); }, 5, Body().u16(1200).u16(800)},
        {"a jump, tiles of the scene", [] { move().reqJump(1001, 25, 10, MoveType::mtJumpPoint); }, 6,
         Body().u16(1001).i16(25).i16(10).i8(MoveType::mtJumpPoint)},
        {"a skill jump", [] { move().reqJump(1001, 40, 3, MoveType::mtSkillJump); }, 6,
         Body().u16(1001).i16(40).i16(3).i8(MoveType::mtSkillJump)},
        {"the protected state", [] { move().reqInvincible(nullptr); }, 9, {}},
        {"the protected state ends", [] { move().reqStopInvincible(); }, 7, {}},
        {"the world map's teleport", [] { move().reqWorldMapTeleport(1001, 32, 24, 1); }, 13,
         Body().u16(1001).u16(32).u16(24).u8(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the frames of the case before, since the comparison below covers the whole list
        // of sent moves.
        forget();
        c.send();
        // Comparing the full vector also fails a case that sends its request twice or adds a
        // second one.
        EXPECT_EQ(sentMoves(), (std::vector<SentFrame>{{1, c.sub, c.body}}));
    }
}

TEST_F(MoveRequests, TheHeroReportsEachLegFromWhereItStandsAndItsStop) {
    // Scene (500, 624) is map (500, 400) on the fixture's map, 1024 high.
    auto h = walker(500, 624);
    // The target is given in map pixels, while walker() takes scene coordinates with y counted the
    // other way: 1024 - 624 = 400. The leg is therefore level, from (500, 400) to (900, 400).
    ActionCommond::move(h, 900, 400);
    // The walk's ready step finds the path; its first running step starts the leg.
    run(2 * kFrame);
    EXPECT_EQ(sentMoves(), (std::vector<SentFrame>{{1, 1, Body().i32(500).i32(400).i32(900).i32(400)}}));

    forget();
    run(1.0f);
    EXPECT_TRUE(sentMoves().empty()) << "one request per leg";
    // Read before stopMove(), because the stop must carry the place where the hero stood at that
    // moment.
    const auto at = SceneManager::instance().GLPosToMapPos(h->getPos()->x, h->getPos()->y);
    // Makes sure the hero is well away from its start, so a stop that wrongly reported the leg's
    // first point (500, 400) could not pass.
    ASSERT_GT(at.x, 600.0f);
    h->stopMove();
    // The cast cuts the fraction, the same way the requests do; rounding here would make the
    // expected bytes differ by one pixel on some runs.
    const auto x = static_cast<std::int32_t>(at.x);
    const auto y = static_cast<std::int32_t>(at.y);
    EXPECT_EQ(sentMoves(), (std::vector<SentFrame>{{1, 1, Body().i32(x).i32(y).i32(x).i32(y)}}));
    // The stop is sent at once, but the walking state is checked only after one more frame has
    // run.
    run(kFrame);
    EXPECT_FALSE(h->isMoving());
}

// The entity type alone differs between the rows. The hero's own pet and child send sub 4 with
// their handle in front of the leg; for the other two types the same walk must stay silent.
TEST_F(MoveRequests, TheHerosPetAndChildReportTheirLegsOthersDoNot) {
    struct Case {
        const char* what;
        int type;
        bool reports;
    };
    std::int64_t handle = (std::int64_t{1} << 56) + 900;
    for (const Case c : {Case{"the hero's pet", EntityConfig::TYPE_PLAYER_PET, true},
                         Case{"the hero's child", EntityConfig::TYPE_PLAYER_CHILD, true},
                         Case{"another player's pet", EntityConfig::TYPE_PET, false},
                         Case{"a monster", EntityConfig::TYPE_MONSTER, false}}) {
        SCOPED_TRACE(c.what);
        // A fresh handle for each row keeps the actors apart, and the expected body proves that
        // the report names the right one.
        ++handle;
        auto a = actor(handle, c.type, 300, 724);  // map (300, 300)
        a->onCreateFinish();
        a->setMoveSpeed(500);
        forget();
        ActionCommond::move(a, 600, 300);
        run(2 * kFrame);
        // Without this check the two silent rows would also pass if the actor had never started to
        // walk.
        ASSERT_TRUE(a->isMoving());
        const auto expected =
            c.reports ? std::vector<SentFrame>{{1, 4, Body().i64(handle).i32(300).i32(300).i32(600).i32(300)}}
                      : std::vector<SentFrame>{};
        EXPECT_EQ(sentMoves(), expected);
    }
}

TEST_F(MoveRequests, AStopOutsideAWalkSendsNothingAndLeavesTheActionAlone) {
    auto h = walker(500, 624);  // map (500, 400)
    // A two-second rest gives the hero an action that is not a walk and outlasts the test's single
    // frame, so a stop that cleared the queue would be noticed.
    h->add_action_queue({std::make_shared<ActionRest>(2.0f)});
    run(kFrame);
    const auto running = h->getActionManager().getCurrAction();
    ASSERT_NE(running, nullptr);
    h->doAction("attack1");
    forget();
    h->stopMove();
    EXPECT_TRUE(sentMoves().empty());
    // Compares the pointers, so replacing the rest by an equal new action would fail as well.
    EXPECT_EQ(h->getActionManager().getCurrAction(), running);

    // On a flying mount the hero walks in its idle animation.
    h->setMountState(EntityConfig::MOUNT_STATE_FLYING);
    // The hero was never told to move here. The flying mount state together with the idle
    // animation is enough for stopMove() to report, whereas the attack animation above was not.
    h->doAction("idle");
    h->stopMove();
    EXPECT_EQ(sentMoves(), (std::vector<SentFrame>{{1, 1, Body().i32(500).i32(400).i32(500).i32(400)}}));
}

TEST_F(MoveRequests, AHeroWithoutItsBodyModelStillReportsItsStop) {
    // No body model yet: no animation is recorded while the hero walks.
    auto h = hero(500, 600);
    h->onCreateFinish();
    h->setMoveSpeed(500);
    ActionCommond::move(h, 900, 400);
    run(0.5f);
    ASSERT_TRUE(h->isMoving());
    forget();
    h->stopMove();
    // Only the number of requests matters here: the missing animation must not keep the stop from
    // being sent. The second stop, made once the hero stands, must then send nothing.
    ASSERT_EQ(sentMoves().size(), 1u);
    run(kFrame);
    EXPECT_FALSE(h->isMoving());
    forget();
    h->stopMove();
    EXPECT_TRUE(sentMoves().empty()) << "standing: nothing to report";
}

// ---- the answers ----

class MoveAnswers : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        h = walker(500, 600);
    }
    void TearDown() override {
        // Lets go of the test's own reference to the hero before the base fixture takes the scene
        // down.
        h.reset();
        ControlTest::TearDown();
    }
    // The hero walking with its control taken, as a jump's preparation leaves it.
    void walkLocked() {
        ActionCommond::move(h, 1500, 400);
        run(2 * kFrame);
        ASSERT_TRUE(h->isMoving());
        h->setCanControl(false);
        // Drops the leg's own report, so that whatever sentMoves() holds afterwards was caused by
        // the answer under test.
        forget();
    }
    // True when the hero stopped and told the server (one stop, x, y, x, y).
    bool stoppedAndReported() {
        // The frame must run before isMoving() is read. The helper also counts on a list cleared
        // before the answer, since exactly one request is accepted: sub 1 with 16 bytes, four
        // 32-bit values whose first pair equals the second.
        run(kFrame);
        const auto sent = sentMoves();
        if (h->isMoving() || sent.size() != 1 || sent[0].sub != 1 || sent[0].body.size() != 16) return false;
        return std::equal(sent[0].body.begin(), sent[0].body.begin() + 8, sent[0].body.begin() + 8);
    }

    std::shared_ptr<PlayerAvatar> h;
};

// A 1 only tells the callback yes; the jump that follows still needs the lock. A 3 also says yes
// but frees the hero, and the remaining values tested say no and free it.
TEST_F(MoveAnswers, ProtectedStateAnswers) {
    struct Case {
        std::int8_t result;
        bool granted;       // what the callback is told
        bool heroReleased;  // control back and all actions stopped
    };
    for (const Case c : {Case{1, true, false}, Case{3, true, true}, Case{0, false, true}, Case{2, false, true},
                         Case{-1, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        walkLocked();
        // Starts empty, so a callback that never ran differs from one that was told false.
        std::optional<bool> told;
        move().reqInvincible([&](bool granted) { told = granted; });
        // Removes the request of sub 9 itself; otherwise the stop would not be the only frame and
        // stoppedAndReported() would return false.
        forget();
        deliver(1, 9, Body().i8(c.result));
        EXPECT_EQ(told, c.granted);
        EXPECT_EQ(h->getCanControl(), c.heroReleased);
        EXPECT_EQ(h->control().isReleasePending(), !c.heroReleased) << "giving control back ends the release";
        if (c.heroReleased) {
            EXPECT_TRUE(stoppedAndReported());
        } else {
            EXPECT_TRUE(h->isMoving()) << "a grant alone touches nothing else";
            EXPECT_TRUE(sentMoves().empty());
        }
        // Brings the hero back to standing with control, whichever branch the row took, before the
        // next row walks and locks it again.
        h->stopAllActions();
        h->setCanControl(true);
    }
}

// The callback is used up by the first answer. If it stayed in place, the repeated grant would
// call it again and send a second jump.
TEST_F(MoveAnswers, ASecondProtectedStateAnswerSendsNoSecondJump) {
    // The callback a jump point's preparation gives: the jump on a grant.
    int callbacks = 0;
    move().reqInvincible([&](bool granted) {
        ++callbacks;
        if (granted) move().reqJump(1001, 25, 10, MoveType::mtJumpPoint);
    });
    deliver(1, 9, Body().i8(1));
    deliver(1, 9, Body().i8(1));  // repeated by the server, no new request
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(move().hasInvincibleCallback());
    std::size_t jumps = 0;
    // Counts sub 6 alone, because the list also holds the request for the protected state.
    for (const auto& f : sentMoves()) jumps += f.sub == 6 ? 1 : 0;
    EXPECT_EQ(jumps, 1u);

    // A new request waits for its own answer; a newer one replaces it.
    std::string order;
    move().reqInvincible([&](bool) { order += "first"; });
    // There is room for one waiting callback: the first is dropped without being told anything,
    // and the single refusal reaches only the second.
    move().reqInvincible([&](bool granted) { order += granted ? "second granted" : "second refused"; });
    deliver(1, 9, Body().i8(0));
    EXPECT_EQ(order, "second refused");
}

// The controller has to empty its slot before it runs the callback. Clearing it afterwards would
// wipe out the request made inside, and the second answer would find nobody waiting.
TEST_F(MoveAnswers, ACallbackMayAskAgainFromInsideItsAnswer) {
    int answers = 0;
    std::function<void(bool)> retry = [&](bool) {
        // The first answer raises the count to 1 and asks again; the second raises it to 2 and
        // ends the chain.
        if (++answers < 2) move().reqInvincible(retry);
    };
    move().reqInvincible(retry);
    deliver(1, 9, Body().i8(0));
    EXPECT_TRUE(move().hasInvincibleCallback()) << "the request made inside the callback waits";
    deliver(1, 9, Body().i8(1));
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(move().hasInvincibleCallback());
}

// For these two answers 0 is the grant and the other values tested refuse, unlike the protected
// state, where 0 refuses. A refused jump stops the hero and returns control; a refused dash stops
// it but leaves the lock as it was.
TEST_F(MoveAnswers, JumpAndDashAnswers) {
    struct Case {
        const char* name;
        int sub;
        std::uint8_t result;
        bool stopped;
        bool controlBack;
    };
    for (const Case c : {Case{"jump granted", 6, 0, false, false}, Case{"jump refused", 6, 1, true, true},
                         Case{"jump refused (255)", 6, 255, true, true}, Case{"dash granted", 5, 0, false, false},
                         Case{"dash refused", 5, 4, true, false}}) {
        SCOPED_TRACE(c.name);
        walkLocked();
        deliver(1, static_cast<std::uint8_t>(c.sub), Body().u8(c.result));
        EXPECT_EQ(h->getCanControl(), c.controlBack);
        if (c.stopped) {
            EXPECT_TRUE(stoppedAndReported());
        } else {
            EXPECT_TRUE(h->isMoving());
            EXPECT_TRUE(sentMoves().empty());
        }
        h->stopAllActions();
        h->setCanControl(true);
    }
}

TEST_F(MoveAnswers, AnswersWithoutAHeroOrWithoutTheirByteChangeNothing) {
    walkLocked();
    // A dash answer without its byte fails inside the dispatcher's guard.
    deliver(1, 5);
    EXPECT_TRUE(h->isMoving());
    EXPECT_FALSE(h->getCanControl());

    bool called = false;
    move().reqInvincible([&](bool) { called = true; });
    h->stopAllActions();
    h.reset();
    registry().fini(false);
    ASSERT_EQ(registry().get_player_avatar(), nullptr);
    // With a hero present, 2 would be a refusal for all three answers and would call the callback,
    // so a silent callback shows that the missing hero was checked first.
    for (int sub : {5, 6, 9}) deliver(1, static_cast<std::uint8_t>(sub), Body().u8(2));
    EXPECT_FALSE(called) << "no hero: the answer is ignored";
}

}  // namespace
}  // namespace controltest
