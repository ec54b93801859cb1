// The hero's pet and child deciding what to do when idle: the attack pair
// while the hero fights, the follow beyond 150 px, the hunt while the hero
// auto-fights, the refusals, the draw of talk / stroll / rest, and an AI
// whose companion or hero is gone. Every case runs for the pet and for the
// child; their attack requests, (200, 1) and (188, 25), and the companion
// moves (1, 4) go to the loopback game-server peer. Frames are driven with a
// fixed step; the random draws come from a scripted source.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/ResourcePaths.h"
#include "common/utils/RandomDraw.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/Actions.h"
#include "gamecore/ai/childAI/ChildAI.h"
#include "gamecore/ai/petAI/PetAI.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/actor/ActorBubble.h"
#include "gamecore/entity/player/Child.h"
#include "gamecore/entity/player/Pet.h"
#include "gamecore/systems/bringup/config/BringUpConfig.h"
#include "outside/PetConfig.h"
#include "tests/hero/HeroTest.h"

namespace herotest {
namespace {

// One kind of companion: its type and the request its attack sends.
struct Kind {
    const char* what;
    int type;
    // With sub, the pair requests() filters the captured frames by, so the two kinds can share
    // every assertion about what was sent.
    int sys;
    int sub;
    // Expected as the leading u16 of the request body. For the child it must agree with the first
    // skill row in the shipped table, since the child's id is read from there.
    int skillId;
};

// The order is relied on: the table case takes kinds()[1] as the child. The list is built at the
// first call and handed out by reference, so loops can keep references into it.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = {
        {"the pet", EntityConfig::TYPE_PLAYER_PET, 200, 1, PetConfig::kNormalAttackId},
        {"the child", EntityConfig::TYPE_PLAYER_CHILD, 188, 25, 502},
    };
    return all;
}

// What the companion does after a think: a rest of some seconds, a walk to
// a map point, or nothing.
struct Step {
    // Other stands for an action that is neither a move nor a rest. Expecting None, Rest or Move
    // then fails instead of quietly passing.
    enum What { None, Rest, Move, Other } what = None;
    // Filled for a rest only; -1 when the rest carries no duration.
    float seconds = 0;
    // Filled for a move only, in map coordinates, so it compares directly with kHeroX and kHeroY.
    engine::Vec2 to{};
};

// Cases place the hero first, then the companion, then advance frames and read the companion's
// action back. One test runs several kinds and situations in a loop, so each round ends with
// clearWorld(); that lets handles 70 and 90 be used again.
class CompanionAI : public HeroTest {
protected:
    static constexpr float kHeroX = 800;
    static constexpr float kHeroY = 500;

    void SetUp() override {
        HeroTest::SetUp();
        showMap();
        // The tables depend on the resource root and one case below swaps that root, so each case
        // starts by reading them again.
        BringUpConfig::reload();
        draws.clear();
        // Scripted draws first; without one, the top of the range (a rest).
        randomdraw::setSource([this](int, int high) {
            if (draws.empty()) return high;
            // The scripted value is handed back as it is, without being fitted to the requested
            // range. A script must therefore hold values the caller could really draw, in the
            // order it draws them.
            const int d = draws.front();
            draws.pop_front();
            return d;
        });
    }

    void TearDown() override {
        // The source lambda captures this fixture, so it has to be detached before the fixture is
        // destroyed.
        randomdraw::setSource(nullptr);
        SceneManager::instance().setTeleportScene(false);
        // toggle() merely flips the switch. Asking isOn() first turns it back on after a case that
        // stopped halfway and leaves it alone otherwise.
        if (!PetAI::isOn()) PetAI::toggle();
        if (!ChildAI::isOn()) ChildAI::toggle();
        HeroTest::TearDown();
    }

    // The hero at (800, 500) on the map, alive, out of battle.
    std::shared_ptr<PlayerAvatar> theHero() {
        auto h = heroAt(kHeroX, kHeroY);
        h->setHp(1000);
        h->setState(0);
        return h;
    }

    // The companion of the kind at a map point, walking at 128 px/s.
    std::shared_ptr<Actor> companion(const Kind& k, float mapX, float mapY, std::int64_t handle = 70) {
        // Cases speak in map coordinates while figure() is given scene coordinates, so the
        // conversion belongs here and in monster().
        const auto at = scenePos(mapX, mapY);
        auto c = figure(handle, k.type, at.x, at.y);
        if (!c) return nullptr;
        c->setHp(100);
        c->setMoveSpeed(500);
        return c;
    }

    // Life and a cleared state make the monster attackable by default; a case then spoils just the
    // one property it is about.
    std::shared_ptr<Actor> monster(std::int64_t handle, float mapX, float mapY) {
        const auto at = scenePos(mapX, mapY);
        auto m = figure(handle, EntityConfig::TYPE_MONSTER, at.x, at.y);
        if (!m) return nullptr;
        m->setHp(100);
        m->setState(0);
        return m;
    }

    // Every entity goes; the entity layer stays for the next case.
    void clearWorld() { registry().remove_all_entity(); }

    // The hero in battle with a monster (handle 90) at the map point as its target.
    std::shared_ptr<PlayerAvatar> heroFighting(float mapX, float mapY) {
        auto h = theHero();
        auto target = monster(kTarget, mapX, mapY);
        // ACTOR_STATE values are bit positions, hence the shift. The assignment replaces the whole
        // state word, leaving battle as the single state.
        h->setState(1u << ACTOR_STATE::esStateBattle);
        h->setTarget(target);
        return h;
    }
    // The handle appears again as the i64(90) in the expected request body.
    static constexpr std::int64_t kTarget = 90;

    // The action the last think queued or started.
    static Step stepOf(const Actor& c) {
        // A think may leave its action waiting rather than running by the end of the frame, so the
        // waiting one is looked at when nothing is current.
        auto action = c.getActionManager().getCurrAction();
        if (!action) action = c.getActionManager().getWaitingAction();
        if (!action) return {};
        if (auto move = std::dynamic_pointer_cast<ActionMove>(action)) {
            return {Step::Move, 0, move->getMapTarget()};
        }
        // With no duration the result is -1, which no expected rest length equals.
        if (std::dynamic_pointer_cast<ActionRest>(action)) return {Step::Rest, action->getDuration().value_or(-1)};
        return {Step::Other};
    }

    // One frame: the idle companion thinks.
    Step think(const Actor& c) {
        // The frame advances the whole world, not just this companion. If the companion is still
        // busy with an earlier action, that action is what comes back.
        step(1, kFrame);
        return stepOf(c);
    }

    // The rests the companion takes over the seconds, with the attack
    // requests sent before each.
    struct Taken {
        float seconds;
        // A running total since the last forget(), not the number sent for this rest.
        std::size_t requests;
    };
    // Samples the current action once per frame and records it when it differs from the one seen
    // before. Holding the previous action in a shared_ptr keeps its address from being reused, so
    // comparing pointers reliably tells a new rest from the old one.
    std::vector<Taken> rests(const Actor& c, const Kind& k, float seconds) {
        std::vector<Taken> out;
        std::shared_ptr<ActionBase> last;
        for (int i = 0; i * kFrame < seconds; ++i) {
            step(1, kFrame);
            auto now = c.getActionManager().getCurrAction();
            if (!now || now == last) continue;
            last = now;
            // This expectation does not stop the loop: an action of another type is reported and
            // still recorded, so the later checks on count and length see it too.
            EXPECT_NE(std::dynamic_pointer_cast<ActionRest>(now), nullptr) << "not a rest";
            out.push_back({now->getDuration().value_or(-1), requests(k).size()});
        }
        return out;
    }

    std::vector<SentFrame> requests(const Kind& k) { return capture->sentOf(k.sys, k.sub); }

    // Every missing stage gives the empty string: no panel, no rich text under tag 100, no
    // elements, or a first element that is not text. A silent companion therefore compares equal
    // to "".
    static std::string bubbleText(const Actor& c) {
        const auto& panel = c.bubble().panel();
        if (!panel) return {};
        auto text = std::dynamic_pointer_cast<engine::RichText>(panel->getChildByTag(100));
        if (!text || text->getElements().empty()) return {};
        auto element = std::dynamic_pointer_cast<engine::RichElementText>(text->getElements().front());
        return element ? element->getText() : std::string{};
    }

    // An actor without a position counts as standing at the origin, so a lost position shows up as
    // a wrong distance rather than a crash.
    static double distance(const Actor& a, const Actor& b) {
        const auto pa = a.getPos().value_or(engine::Vec2{});
        const auto pb = b.getPos().value_or(engine::Vec2{});
        return std::hypot(pa.x - pb.x, pa.y - pb.y);
    }

    // Consumed from the front; once it runs dry, the source falls back to the top of the requested
    // range.
    std::deque<int> draws;
};

// ---- the attack pair ----

TEST_F(CompanionAI, WithTheHeroInBattleItRequestsRestsAndPausesInTurnAndNeverFollows) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.what);
        // The target stands about 241 px from the companion at (760, 500), while the hero is 40 px
        // away. No follow is due, so what is seen here is the attack pair alone.
        auto h = heroFighting(1000, 520);
        auto c = companion(k, kHeroX - 40, kHeroY);
        forget();

        // request + 0.1 s, 0.5 s, request + 0.1 s, 0.5 s ...
        auto taken = rests(*c, k, 1.3f);
        ASSERT_GE(taken.size(), 4u);
        const std::vector<float> seconds = {0.1f, 0.5f, 0.1f, 0.5f};
        // The request goes out before the short rest, so the total rises at rests 0 and 2 and
        // stays put over the 0.5 s pauses.
        const std::vector<std::size_t> sent = {1, 1, 2, 2};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(taken[i].seconds, seconds[i]) << "rest " << i;
            EXPECT_EQ(taken[i].requests, sent[i]) << "rest " << i;
        }
        // Field order: skill id, target handle, the target's map x and y, then a zero byte.
        const auto body = Body().u16(static_cast<std::uint16_t>(k.skillId)).i64(90).u16(1000).u16(520).u8(0);
        EXPECT_EQ(requests(k).back().body, body.bytes());

        // The hero runs off: the companion keeps attacking where it stands.
        h->setPos(scenePos(100, 500).x, scenePos(100, 500).y);
        forget();
        for (const Taken& t : rests(*c, k, 1.3f)) EXPECT_GT(t.seconds, 0.0f);
        // The earlier window ended near the start of a round, so the next requests fall roughly
        // 0.5 and 1.1 s into this one: two in 1.3 s.
        EXPECT_EQ(requests(k).size(), 2u);
        EXPECT_TRUE(sentMoves().empty()) << "no following";

        clearWorld();
    }
}

TEST_F(CompanionAI, ADeadTargetClearsTheCompanionsOwnAndIsNotAttacked) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.what);
        auto h = theHero();
        // The hero fights but is given no target, so the target being tested can only be the
        // companion's own.
        h->setState(1u << ACTOR_STATE::esStateBattle);
        auto c = companion(k, kHeroX - 40, kHeroY);
        auto fallen = monster(kTarget, 900, 500);
        c->setTarget(fallen);
        ASSERT_EQ(c->getTarget(), fallen);
        // Death is set in both places that record it: the state bit and the life part's dead
        // state.
        fallen->setState(1u << ACTOR_STATE::esStateDeath);
        fallen->life().setDeadState(DEAD_STATE::DEADSTATE_DONE);
        forget();

        // Rejecting the target uses up this think, which is why nothing is queued until the next
        // frame.
        EXPECT_EQ(think(*c).what, Step::None) << "the attack test turns it down";
        EXPECT_EQ(c->getTarget(), nullptr);
        EXPECT_TRUE(requests(k).empty());
        // Without a target the companion goes on to the draw.
        EXPECT_EQ(think(*c).what, Step::Rest);
        clearWorld();
    }
}

TEST_F(CompanionAI, AStopControlBuffOrAnUnattackableTargetStopsRequestAndRestAndItThinksAgain) {
    struct Case {
        const char* what;
        bool buff;
        // Replaces the target's whole state word; 0 keeps it attackable, so the buff is then the
        // only obstacle.
        std::uint32_t targetState;
    };
    for (const Kind& k : kinds()) {
        for (const Case& w : {Case{"stop-control buff", true, 0},
                              Case{"attack forbidden", false, 1u << ACTOR_STATE::esStateAttackedForbid}}) {
            SCOPED_TRACE(std::string(k.what) + ", " + w.what);
            auto h = heroFighting(900, 500);
            auto target = h->getTarget()->asActor();
            target->setState(w.targetState);
            h->setStopControlBuff(w.buff);
            auto c = companion(k, kHeroX - 40, kHeroY);
            forget();

            // A refused think queues nothing, so the companion is idle again and thinks on every
            // one of these frames.
            for (int frame = 0; frame < 10; ++frame) {
                EXPECT_EQ(think(*c).what, Step::None) << "frame " << frame;
            }
            EXPECT_TRUE(requests(k).empty());
            // True means the AI claims the frame although it queued no action. The switched-off
            // and teleport cases below return false instead.
            EXPECT_TRUE(c->getActionManager().getAI()->think()) << "the think still takes over";

            // Lifted: the very next idle frame attacks.
            h->setStopControlBuff(false);
            target->setState(0);
            const Step next = think(*c);
            EXPECT_EQ(next.what, Step::Rest);
            EXPECT_FLOAT_EQ(next.seconds, 0.1f);
            EXPECT_EQ(requests(k).size(), 1u);

            clearWorld();
        }
    }
}

// ---- following ----

TEST_F(CompanionAI, BeyondOneHundredFiftyPixelsItFollowsToSixtyFourShortOnlyWhileTheHeroIsControllable) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.what);
        {
            // 150 exactly: no follow, the draw's rest instead.
            auto h = theHero();
            // The limit is exclusive: at exactly 150 px the companion counts as near.
            auto c = companion(k, kHeroX - 150, kHeroY);
            const Step s = think(*c);
            EXPECT_EQ(s.what, Step::Rest);
            EXPECT_FLOAT_EQ(s.seconds, 0.2f);
            clearWorld();
        }
        {
            // 151 and the hero not controllable: nothing, and again next frame.
            auto h = theHero();
            h->setCanControl(false);
            auto c = companion(k, kHeroX - 151, kHeroY);
            forget();
            EXPECT_EQ(think(*c).what, Step::None);
            EXPECT_EQ(think(*c).what, Step::None);
            h->setCanControl(true);
            EXPECT_EQ(think(*c).what, Step::Move) << "it thinks again once the hero can be steered";
            clearWorld();
        }
        {
            auto h = theHero();
            auto c = companion(k, kHeroX - 151, kHeroY);
            forget();
            const Step s = think(*c);
            ASSERT_EQ(s.what, Step::Move);
            // Starting at x 649 with the hero at 800, the walk ends at 736, which is 87 px along
            // the line between them.
            EXPECT_NEAR(s.to.x, kHeroX - 64, 0.5);
            EXPECT_NEAR(s.to.y, kHeroY, 0.5);
            // 87 px at 128 px/s takes about 0.7 s, so the walk is over well within this time. The
            // unscripted draws afterwards are rests, which keep the companion at its stopping
            // point.
            run(1.5f);
            EXPECT_NEAR(distance(*c, *h), 64.0, 2.0);
            // The companion reported its walk to the server (1, 4).
            bool reported = false;
            // Any frame with sub 4 is enough; how many reports a walk sends is left open.
            for (const auto& f : sentMoves()) reported = reported || f.sub == 4;
            EXPECT_TRUE(reported);
            clearWorld();
        }
    }
}

// ---- the hunt ----

TEST_F(CompanionAI, WhileTheHeroAutoFightsItAttacksTheNearestAttackableMonster) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.what);
        auto h = theHero();
        // The hero is neither in the battle state nor given a target, so the monster has to be
        // found by the hunt itself.
        h->startAutoFight();
        auto c = companion(k, kHeroX - 100, kHeroY);
        // Seen from the companion at (700, 500), this one is 400 px away, the next 120 px and the
        // lifeless one 20 px. Choosing by distance alone would pick handle 93; the zero life must
        // rule it out.
        auto far = monster(91, kHeroX + 300, kHeroY);
        auto near = monster(92, kHeroX - 100, kHeroY + 120);
        auto lifeless = monster(93, kHeroX - 100, kHeroY + 20);
        lifeless->setHp(0);
        forget();

        const Step s = think(*c);
        EXPECT_EQ(s.what, Step::Rest);
        EXPECT_FLOAT_EQ(s.seconds, 0.1f);
        const auto sent = requests(k);
        ASSERT_EQ(sent.size(), 1u);
        const auto body = Body()
                              .u16(static_cast<std::uint16_t>(k.skillId))
                              .i64(92)
                              .u16(static_cast<std::uint16_t>(kHeroX - 100))
                              .u16(static_cast<std::uint16_t>(kHeroY + 120))
                              .u8(0);
        EXPECT_EQ(sent[0].body, body.bytes());

        // No monster left: nothing this time, and still taken over.
        registry().destroy_entity(91);
        registry().destroy_entity(92);
        // Drops the rest that follows the attack, so the companion thinks on the next frame
        // instead of waiting it out.
        c->stopAllActions();
        run(0.2f);
        // Still the one request from before, as nothing was forgotten in between. The lifeless
        // monster 93 remains in the world and is refused even as the last one.
        EXPECT_EQ(requests(k).size(), 1u);
        EXPECT_EQ(stepOf(*c).what, Step::None);

        h->endAutoFight();
        clearWorld();
    }
}

// ---- the draw ----

TEST_F(CompanionAI, TheDrawTalksStrollsAroundTheHeroOrRests) {
    struct Case {
        const char* what;
        // The first number picks the behaviour; for a stroll the next two are the x and y offsets
        // from the hero.
        std::vector<int> draws;
        Step::What expect;
        float seconds;
        engine::Vec2 to;
        bool talks;
    };
    // The strolls are measured from the hero at (800, 500), not from the companion: offsets (-100,
    // 100) give (700, 600) and (37, -5) give (837, 495).
    const std::vector<Case> cases = {
        {"1: talk and rest 0.5 s", {1}, Step::Rest, 0.5f, {}, true},
        {"2: stroll", {2, -100, 100}, Step::Move, 0, {kHeroX - 100, kHeroY + 100}, false},
        {"4: stroll", {4, 37, -5}, Step::Move, 0, {kHeroX + 37, kHeroY - 5}, false},
        {"5: rest 0.2 s", {5}, Step::Rest, 0.2f, {}, false},
        {"50: rest 0.2 s", {50}, Step::Rest, 0.2f, {}, false},
    };
    for (const Kind& k : kinds()) {
        for (const Case& w : cases) {
            SCOPED_TRACE(std::string(k.what) + ", " + w.what);
            auto h = theHero();
            auto c = companion(k, kHeroX - 30, kHeroY);
            draws.assign(w.draws.begin(), w.draws.end());
            // The child's line is drawn too: the first of its table.
            if (w.talks && k.type == EntityConfig::TYPE_PLAYER_CHILD) draws.push_back(0);

            const Step s = think(*c);
            EXPECT_EQ(s.what, w.expect);
            if (w.expect == Step::Rest) {
                EXPECT_FLOAT_EQ(s.seconds, w.seconds);
            }
            if (w.expect == Step::Move) {
                EXPECT_NEAR(s.to.x, w.to.x, 0.5);
                EXPECT_NEAR(s.to.y, w.to.y, 0.5);
            }
            const std::string said = bubbleText(*c);
            if (!w.talks) {
                EXPECT_EQ(said, "");
            } else if (k.type == EntityConfig::TYPE_PLAYER_PET) {
                EXPECT_EQ(said, "主人，我来帮你！");
            } else {
                EXPECT_EQ(said, "爹娘，等等我！");
            }
            // A leftover value would mean, for example, that a stroll did not draw both offsets or
            // that the child did not draw its line.
            EXPECT_TRUE(draws.empty()) << "every scripted draw was taken";
            clearWorld();
        }
    }
}

TEST_F(CompanionAI, AStrollWaitsWhileTheHeroCannotBeSteered) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.what);
        auto h = theHero();
        h->setCanControl(false);
        auto c = companion(k, kHeroX - 30, kHeroY);
        // 3 is a stroll as well, and its offsets would lead to (850, 550). Assigning the script
        // also discards anything left from the previous kind.
        draws = {3, 50, 50};
        // The blocked stroll is not replaced by a rest.
        EXPECT_EQ(think(*c).what, Step::None);
        EXPECT_TRUE(c->getActionManager().getAI()->think()) << "the think is still taken";
        clearWorld();
    }
}

// ---- the child's tables ----

TEST_F(CompanionAI, TheChildTablesLeaveOutBadRowsAndWithoutASkillTheChildAsksForNothing) {
    struct Case {
        const char* what;
        const char* talk;   // file text, none: no file
        const char* skill;  // file text, none: no file
        std::vector<std::string> lines;
        std::optional<int> skillId;
    };
    // The first skill row supplies the id, so the good file gives 7 and not 8 or 9. An id written
    // as text is not accepted, and bad talk rows are dropped before the draw, so index 1 is the
    // second good line.
    const std::vector<Case> cases = {
        {"good rows", R"(["一", "二"])", R"({"skills": [{"skillId": 7, "togetherSkillId": 8}, {"skillId": 9}]})",
         {"一", "二"}, 7},
        {"bad rows left out", R"(["一", 5, "", null, "二"])", R"({"skills": [{"skillId": "7"}]})", {"一", "二"},
         std::nullopt},
        {"not lists", R"({"1": "一"})", R"({"skillId": 7})", {}, std::nullopt},
        {"broken text", "[\"一\"", "[{", {}, std::nullopt},
        {"no files", nullptr, nullptr, {}, std::nullopt},
    };
    const auto oldRoot = ResourcePaths::root();
    // The process id keeps test processes running at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("companionai-" + std::to_string(::getpid()));
    for (const Case& w : cases) {
        SCOPED_TRACE(w.what);
        // Files of the previous case must not survive, or the case without files would read them.
        std::filesystem::remove_all(dir);
        // An ofstream does not create directories, so the path has to exist before the files are
        // written.
        std::filesystem::create_directories(dir / "res/data/config/baby");
        if (w.talk) std::ofstream(dir / BringUpConfig::kTalkFile) << w.talk;
        if (w.skill) std::ofstream(dir / BringUpConfig::kSkillFile) << w.skill;
        ResourcePaths::setRoot(dir);
        BringUpConfig::reload();

        EXPECT_EQ(BringUpConfig::getNormalAttackId(), w.skillId);
        std::vector<std::string> said;
        for (std::size_t i = 0; i < w.lines.size(); ++i) {
            // The scripted value is the index into the surviving lines, so walking it upwards
            // reads them back in order.
            draws = {static_cast<int>(i)};
            said.push_back(BringUpConfig::getChildTalkStr().value_or("(none)"));
        }
        EXPECT_EQ(said, w.lines);
        if (w.lines.empty()) {
            EXPECT_EQ(BringUpConfig::getChildTalkStr(), std::nullopt);
        }

        if (!w.skillId) {
            // The child still takes its attack steps, but asks the server for nothing.
            auto h = heroFighting(900, 500);
            auto c = companion(kinds()[1], kHeroX - 40, kHeroY);
            forget();
            EXPECT_EQ(think(*c).what, Step::Rest);
            EXPECT_TRUE(requests(kinds()[1]).empty());
            clearWorld();
        }
    }
    // The root goes back before the reload; the other way round the tables would be read from the
    // temporary directory again.
    ResourcePaths::setRoot(oldRoot);
    BringUpConfig::reload();
    std::filesystem::remove_all(dir);
}

// ---- when the AI does nothing ----

TEST_F(CompanionAI, TheSwitchAndATeleportLeaveTheCompanionToItsIdlePose) {
    struct Case {
        const char* what;
        void (*on)();
        void (*off)();
    };
    const std::vector<Case> cases = {
        {"teleport", [] { SceneManager::instance().setTeleportScene(true); },
         [] { SceneManager::instance().setTeleportScene(false); }},
        {"switches off",
         [] {
             // Both switches flip together, so the same case serves either kind. on and off must
             // be called in pairs, as each call only inverts the current setting.
             PetAI::toggle();
             ChildAI::toggle();
         },
         [] {
             PetAI::toggle();
             ChildAI::toggle();
         }},
    };
    for (const Kind& k : kinds()) {
        for (const Case& w : cases) {
            SCOPED_TRACE(std::string(k.what) + ", " + w.what);
            auto h = theHero();
            // At 400 px a follow is due whenever the AI runs, so no action proves it stayed out,
            // and the move after off() proves it came back.
            auto c = companion(k, kHeroX - 400, kHeroY);
            w.on();
            // False leaves the frame unclaimed, unlike a refusal inside the AI, which returns
            // true.
            EXPECT_FALSE(c->getActionManager().getAI()->think());
            EXPECT_EQ(think(*c).what, Step::None);
            w.off();
            EXPECT_EQ(think(*c).what, Step::Move);
            clearWorld();
        }
    }
}

TEST_F(CompanionAI, AnAIWhoseCompanionOrHeroIsGoneDoesNothing) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.what);
        auto h = heroFighting(900, 500);
        auto c = companion(k, kHeroX - 40, kHeroY);
        // Holding the AI and the companion here keeps both objects alive after the registry lets
        // go of them, so the AI can still be called.
        const std::shared_ptr<AI> ai = c->getActionManager().getAI();
        forget();

        // The companion leaves the registry; another takes its handle.
        registry().destroy_entity(c->getHandle());
        auto successor = companion(k, kHeroX - 40, kHeroY);
        ASSERT_NE(successor, nullptr);
        ASSERT_NE(successor, c);
        // With its own AI removed, anything the successor did could only have come from the old AI
        // finding it under the shared handle.
        successor->getActionManager().setAI(nullptr);
        EXPECT_FALSE(ai->think());
        EXPECT_TRUE(requests(k).empty());
        EXPECT_EQ(stepOf(*c).what, Step::None);
        EXPECT_EQ(stepOf(*successor).what, Step::None);

        // A live companion whose hero has gone.
        registry().destroy_entity(successor->getHandle());
        auto orphan = companion(k, kHeroX - 40, kHeroY, 71);
        // h still owns the hero object, so being gone here means being absent from the registry,
        // not being destroyed.
        registry().destroy_entity(h->getHandle());
        EXPECT_FALSE(orphan->getActionManager().getAI()->think());
        run(0.5f);
        EXPECT_TRUE(requests(k).empty());
        EXPECT_EQ(stepOf(*orphan).what, Step::None);
        clearWorld();
    }
}

}  // namespace
}  // namespace herotest
