// The development world's fights: the hero's skill list, its casts at the
// monsters of scene 1001 and their results, kills with the death shown,
// the monster's removal, its loot and its respawn, picks of the loot, the
// monsters striking back, the hero's knock-down and its revives.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "gamecore/entity/EntityEnums.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "tests/devserver/DevWorldReaders.h"
#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevRobots.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;
using devserver::MapPoint;

// (0, 7): the hero's properties by field name.
std::map<std::string, std::int64_t> readHeroProperties(const native::Frame& f) {
    EXPECT_EQ(ids({f}), (Ids{{0, 7}}));
    Reader r(f);
    std::map<std::string, std::int64_t> out;
    // The body is a u8 count, then for each property a u8 index into kHeroRows and a 32-bit value.
    // The frame does not say how to read the value; the row's wire word does, so the reading
    // depends on the table matching the sender.
    const int count = r.u8();
    for (int i = 0; i < count; ++i) {
        const int index = r.u8();
        const auto& row = playerprops::kHeroRows[index];
        EXPECT_TRUE(row.wire == "int" || row.wire == "uint") << row.field;
        // Both kinds are widened to 64 bits without loss, so a uint above 2^31 stays positive and
        // tests can compare every property against one map type. A property sent twice would keep
        // its last value here.
        out[std::string(row.field)] = row.wire == "int" ? std::int64_t{r.i32()} : std::int64_t{r.u32()};
    }
    // Reaching the exact end of the body shows that the count and the value widths were read as
    // they were written.
    EXPECT_TRUE(r.done());
    return out;
}

// (15, 2), every field.
struct DropSeen {
    // The fields stand in the order in which readDrop takes them off the wire.
    std::uint64_t handle = 0;
    std::int32_t x = 0, y = 0, monster = 0, killer = 0;
    std::uint32_t team = 0;
    std::int32_t guild = 0, item = 0, moneyType = 0, count = 0, timeLeft = 0;
};

// Each read moves the reader on, so the order of these statements is the frame's layout: swapping
// two of them gives wrong values rather than an error. The done() check at the end catches only a
// wrong total length.
DropSeen readDrop(const native::Frame& f) {
    EXPECT_EQ(ids({f}), (Ids{{15, 2}}));
    Reader r(f);
    DropSeen d;
    d.handle = r.u64();
    d.x = r.i32();
    d.y = r.i32();
    d.monster = r.i32();
    d.killer = r.i32();
    d.team = r.u32();
    d.guild = r.i32();
    d.item = r.i32();
    d.moneyType = r.i32();
    d.count = r.i32();
    d.timeLeft = r.i32();
    EXPECT_TRUE(r.done());
    return d;
}

// For frames whose whole body is one handle: the removal (0, 5), the pick's answer (15, 1) and the
// drop's vanishing (15, 3). Any byte after the handle fails the test.
std::uint64_t readHandle(const native::Frame& f) {
    Reader r(f);
    const std::uint64_t h = r.u64();
    EXPECT_TRUE(r.done());
    return h;
}

// Each test starts with a newly created hero already in the scene. The wolves and golems are
// copies taken at that moment: their handle, tile and maxHp serve as the expected values, while
// their hp does not follow the fight. Use creature() for the current state.
class Combat : public WorldTest {
protected:
    // The order matters: the role is created on a logged-in connection, and the scene entry names
    // that role. A fatal failure in here keeps the test's body from running, so the tests may
    // index wolves and golems without checking the counts again.
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        entry = send(255, 5, Body().i32(roleId).str("corvel"));
        ASSERT_FALSE(entry.empty());
        for (const auto& c : world.creatures()) {
            if (c.id == devserver::kWolfId) wolves.push_back(c);
            if (c.id == devserver::kGolemId) golems.push_back(c);
        }
        ASSERT_EQ(wolves.size(), static_cast<std::size_t>(devserver::kWolfCount));
        ASSERT_EQ(golems.size(), static_cast<std::size_t>(devserver::kGolemCount));
    }

    Frames entry;

    // A creature stands at the centre of its tile, in pixels. For a copy in wolves or golems this
    // is the place at scene entry, which is out of date once the monster has strolled.
    static MapPoint placeOf(const devserver::Creature& c) { return {centre(c.tileX), centre(c.tileY)}; }
    // Looks the creature up afresh and returns a copy. An unknown handle marks the test as failed
    // but does not stop it; the caller then goes on with a default creature.
    devserver::Creature creature(std::uint64_t handle) const {
        for (const auto& c : world.creatures()) {
            if (c.handle == handle) return c;
        }
        ADD_FAILURE() << "no creature " << handle;
        return {};
    }
    std::uint64_t hero() const { return devserver::DevWorld::heroHandle(roleId); }
    MapPoint heroAt() const { return world.heroPlace(roleId).value(); }

    // Moves the hero with a chat command instead of walking, and expects the (0, 1) frame as the
    // sole answer. The ASSERT leaves only this helper, so a test goes on after a failed move.
    void goTo(int tx, int ty) {
        const Frames frames = send(9, 1, Body().u8(7).u8(0).str(fmt::format("@goto {} {}", tx, ty)));
        ASSERT_EQ(ids(frames), (Ids{{0, 1}}));
    }
    void standOn(const devserver::Creature& c) { goTo(c.tileX, c.tileY); }

    // The approach-and-cast's request: aimed at a creature (or nothing) and a
    // point, the hero staying where it stands.
    Frames cast(int skill, std::uint64_t target, MapPoint aim, int dir = 2) {
        // The request ends with the hero's own place, which is read from the world just before
        // sending, so the cast itself asks for no move.
        const MapPoint at = heroAt();
        // The handle goes out as a signed 64-bit value with its bits unchanged. The points are cut
        // to 16 bits, so coordinates have to lie between 0 and 65535.
        return send(5, 25,
                    Body()
                        .u16(static_cast<std::uint16_t>(skill))
                        .i64(static_cast<std::int64_t>(target))
                        .u16(static_cast<std::uint16_t>(aim.x))
                        .u16(static_cast<std::uint16_t>(aim.y))
                        .u8(static_cast<std::uint8_t>(dir))
                        .u16(static_cast<std::uint16_t>(at.x))
                        .u16(static_cast<std::uint16_t>(at.y)));
    }
    // Aims at the tile the copy remembers. For a monster that has walked since then, call cast()
    // with its new place.
    Frames hit(const devserver::Creature& c, int skill = 1) { return cast(skill, c.handle, placeOf(c)); }

    // The clock moves on by whole seconds; the world's timed frames then.
    Frames later(int seconds) {
        // The clock must move before the tick, which then handles everything that has come due as
        // one batch. So later(2) gives in a single list what two calls of later(1) would give
        // apart, and tests that care about the second in which something happens use the smaller
        // steps.
        clock += seconds;
        return besidesTheBuffsEnd(world.tick());
    }

    // Kills the monster with normal attacks from where it stands; the results of every cast.
    std::vector<ResultsSeen> kill(const devserver::Creature& c) {
        // Casts one blow after another without moving the clock, so no timed strike of the monster
        // comes in between. The hero must already stand in reach, normally through standOn().
        // After ten blows it gives up and returns what it has, so a test that depends on the death
        // checks the last result for kResultDead.
        std::vector<ResultsSeen> all;
        for (int i = 0; i < 10; ++i) {
            const Frames frames = hit(c);
            EXPECT_GE(frames.size(), 2u);
            // EXPECT does not stop the function, so this break keeps the iterators below from
            // running past the end of a short answer.
            if (frames.size() < 2) break;
            EXPECT_EQ(ids(Frames(frames.begin(), frames.begin() + 2)), (Ids{{0, 18}, {0, 56}}));
            all.push_back(readResults(frames[1]));
            // The state is a set of bits: a killing blow may be critical as well, so the dead bit
            // is masked out instead of comparing the whole value.
            const bool dead = all.back().hits.at(0).state & devserver::kResultDead;
            // Up to the last blow nothing may follow the cast and its results; the two extra
            // frames belong to the kill alone.
            EXPECT_EQ(ids(Frames(frames.begin() + 2, frames.end())), dead ? (Ids{{0, 7}, {8, 9}}) : Ids{})
                << "a kill brings the hero's experience and the jade's share of it";
            if (dead) break;
        }
        return all;
    }

    // Hits the monster once and waits at its side until the hero is down;
    // the frames of the last strike.
    Frames knockDown(const devserver::Creature& c) {
        // The single hit is what makes the monster fight. It strikes at most once per two-second
        // step, so 60 steps bring down a hero of 1200 HP if a strike takes 20 or more on average.
        // The steps are shorter than the 5 s without a blow after which the hero heals, so the HP
        // only falls.
        standOn(c);
        EXPECT_EQ(ids(hit(c)), (Ids{{0, 18}, {0, 56}}));
        for (int i = 0; i < 60; ++i) {
            Frames frames = later(2);
            // The knock-down notice (139, 40) closes the batch of the fatal strike, so looking at
            // the last frame is enough. An empty batch has no last frame, hence the first
            // condition.
            if (!frames.empty() && frames.back().systemId == 139) return frames;
        }
        ADD_FAILURE() << "the hero was never knocked down";
        return {};
    }

    // The id of the role made in SetUp. The requests, the world's queries and the hero's handle
    // all start from it.
    std::int32_t roleId = 0;
    std::vector<devserver::Creature> wolves, golems;
};

// Reads the client's own JSON tables and holds the server's list against them: each listed skill
// needs a record, a cast animation and an action time, and the split into normal and active skills
// follows the table's kind.
TEST_F(Combat, TheSkillListHoldsTheComboAndSkillsOfTheClientsTables) {
    const Frames reply = send(5, 1);
    ASSERT_EQ(ids(reply), (Ids{{5, 1}}));
    const auto kinds = table("res/data/config/skill/skillType.json");
    const auto times = table("res/data/config/action/actionConfig.json").at("skillTimes");
    Reader r(reply[0]);
    const int count = r.u8();
    std::vector<int> normal, active;
    for (int i = 0; i < count; ++i) {
        const int id = r.u16();
        EXPECT_EQ(r.u8(), 1) << "level";
        EXPECT_EQ(r.i32(), 0) << "cooldown left";
        // The last field of an entry is not checked, but it has to be read so that the next entry
        // starts at the right byte.
        r.i32();
        const std::string key = std::to_string(id);
        // The skill records are spread over files of 20 ids each, chosen by whole-number division:
        // skills 1 to 8 are in SkillConfig0.json, while skill 25 would be in SkillConfig1.json.
        const auto shard = table(fmt::format("res/data/config/skill/SkillConfig{}.json", id / 20));
        // A fatal check, because at(key) below throws for a missing record.
        ASSERT_TRUE(shard.contains(key)) << "skill " << id << " has a record";
        const auto& actions = shard.at(key).at("skillSubLevel").at(0).at("actRange").at(0).at("actions");
        EXPECT_FALSE(actions.empty()) << "skill " << id << " has a cast animation";
        EXPECT_TRUE(times.contains(key)) << "skill " << id << " has an action time";
        (kinds.at(key) == 1 ? normal : active).push_back(id);
    }
    EXPECT_TRUE(r.done());
    EXPECT_EQ(normal, (std::vector<int>{1, 2, 3, 4})) << "the four combo steps";
    // A level-1 hero holds the active skills whose slots open at level 1.
    std::vector<int> opened;
    // Slot 0 belongs to skill 5, slot 1 to skill 6 and so on up to skill 8. The expected list is
    // worked out from the table, so a changed opening level needs no change here.
    const auto open = table("res/data/config/skill/skillOpenConfig.json").at("openLevels");
    for (int slot = 0; slot < 4; ++slot) {
        if (open.at(slot).get<int>() <= 1) opened.push_back(5 + slot);
    }
    EXPECT_EQ(active, opened);
    // Without this line two empty lists would pass the comparison above.
    EXPECT_FALSE(active.empty());
    // One fixed sample from the action times: a table with other numbers for skill 6 fails here.
    EXPECT_EQ(times.at("6"), 950);
}

// Follows two blows on one wolf, the first through (5, 25) and the second through (5, 2), and
// checks that the HP in the frames and the HP in the world stay in step.
TEST_F(Combat, ACastAtAMonsterInReachTellsTheCastAndTheHpItLost) {
    const auto& wolf = wolves[0];
    standOn(wolf);
    const Frames frames = hit(wolf, 1);
    ASSERT_EQ(ids(frames), (Ids{{0, 18}, {0, 56}}));

    const CastSeen c = readCast(frames[0]);
    EXPECT_EQ(c.caster, hero());
    EXPECT_EQ(c.skill, 1);
    EXPECT_EQ(c.level, 1);
    EXPECT_EQ(c.dir, 2);
    EXPECT_EQ(c.aim, placeOf(wolf));
    EXPECT_EQ(c.target, wolf.handle);
    // The aim is what the request asked for and targetAt is where the target stands. They agree
    // here because the wolf has not moved since the scene was entered.
    EXPECT_EQ(c.targetAt, placeOf(wolf));

    const ResultsSeen res = readResults(frames[1]);
    EXPECT_EQ(res.attacker, hero());
    EXPECT_EQ(res.attackerAt, heroAt());
    EXPECT_EQ(res.skill, 1);
    ASSERT_EQ(res.hits.size(), 1u) << "a normal attack hits one monster";
    const ResultSeen& h = res.hits[0];
    EXPECT_EQ(h.handle, wolf.handle);
    EXPECT_EQ(h.at, placeOf(wolf));
    // The hero's attack 120, give or take 15 %, half as much again when critical.
    EXPECT_GE(h.lost, 102u);
    // The weakest blow is 120 * 0.85 = 102. The strongest is 120 * 1.15 = 138, and 138 * 1.5 = 207
    // when critical.
    EXPECT_LE(h.lost, 207u);
    EXPECT_EQ(h.hpAfter, wolf.maxHp - h.lost);
    // Whether a blow is critical is left to chance, so that bit is taken out before the
    // comparison; any other bit fails.
    EXPECT_EQ(h.state & ~devserver::kResultCritical, 0) << "neither dead nor pushed back";
    EXPECT_EQ(creature(wolf.handle).hp, h.hpAfter) << "the world keeps the monster's HP";

    // The plain request (5, 2), without a move point, casts the same way.
    const Frames plain = send(5, 2,
                              Body()
                                  .u16(2)
                                  .i64(static_cast<std::int64_t>(wolf.handle))
                                  .u16(static_cast<std::uint16_t>(placeOf(wolf).x))
                                  .u16(static_cast<std::uint16_t>(placeOf(wolf).y))
                                  .u8(6));
    // At least two frames, not exactly two: should the second blow kill the wolf, the frames of
    // the kill follow.
    ASSERT_GE(plain.size(), 2u);
    ASSERT_EQ(ids(Frames(plain.begin(), plain.begin() + 2)), (Ids{{0, 18}, {0, 56}}));
    EXPECT_EQ(readCast(plain[0]).dir, 6);
    const ResultsSeen second = readResults(plain[1]);
    ASSERT_EQ(second.hits.size(), 1u);
    EXPECT_EQ(second.skill, 2);
    // Both numbers are unsigned, so the min keeps the expected HP from wrapping below zero: with
    // 50 HP left and a loss of 60 the result is 0.
    EXPECT_EQ(second.hits[0].hpAfter, h.hpAfter - std::min(h.hpAfter, second.hits[0].lost));
}

// Separates two outcomes. A skill the hero has is shown as a cast with target 0 and no results
// frame, even when nothing is in reach; a skill it does not have gets no answer at all.
TEST_F(Combat, CastsThatHitNothing) {
    struct Case {
        const char* what;
        int skill;
        bool atGolem;  // else at the hero's own place, the entry point
        Ids expected;
    };
    // The entry point lies more than 200 px from the wolves' box and more
    // than 400 px from the golems'.
    const Case cases[] = {
        {"a normal attack at an empty spot", 1, false, {{0, 18}}},
        {"a sweep at an empty spot", 5, false, {{0, 18}}},
        {"a monster farther than the hero can aim", 1, true, {{0, 18}}},
        {"a skill the hero does not have", 8, true, {}},
        {"a monster's skill", devserver::kMonsterSkill, true, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const MapPoint aim = k.atGolem ? placeOf(golems[0]) : heroAt();
        // Handle 0 stands for no target. In the golem cases the request names a real monster, so
        // the target of 0 in the answer shows that the world dropped it for being out of reach.
        const Frames frames = cast(k.skill, k.atGolem ? golems[0].handle : 0, aim);
        ASSERT_EQ(ids(frames), k.expected);
        if (!frames.empty()) {
            EXPECT_EQ(readCast(frames[0]).target, 0u);
        }
    }
    // Full HP on every creature of the scene, not just the golem aimed at, shows that no blow
    // landed elsewhere.
    for (const auto& c : world.creatures()) EXPECT_EQ(c.hp, c.maxHp) << c.name;
}

// Counts the wolves in range from their entry places and expects exactly that many results from
// one cast.
TEST_F(Combat, AnAreaSkillHitsEveryMonsterAroundItsAim) {
    // Skill 6 aimed at a wolf: every wolf within 180 px of it.
    const auto& wolf = wolves[0];
    standOn(wolf);
    std::size_t near = 0;
    for (const auto& w : wolves) {
        // The aimed wolf is at distance 0 and counts itself, so near is at least 1. A wolf at
        // exactly 180 px is counted too.
        if (std::hypot(placeOf(w).x - placeOf(wolf).x, placeOf(w).y - placeOf(wolf).y) <= 180.0) ++near;
    }
    const Frames frames = hit(wolf, 6);
    ASSERT_GE(frames.size(), 2u);
    ASSERT_EQ(ids(Frames(frames.begin(), frames.begin() + 2)), (Ids{{0, 18}, {0, 56}})) << "a kill adds its experience";
    const ResultsSeen res = readResults(frames[1]);
    ASSERT_EQ(res.hits.size(), near);
    EXPECT_EQ(res.hits[0].handle, wolf.handle) << "the aimed monster first";
}

// A drop is a thing of the scene of its own: its handle is none of the
// figures standing there (the robot player walking the village took the
// first drop's handle, so the client's figure of one stood for the other).
TEST_F(Combat, ADropsHandleIsNoneOfTheFiguresOfTheScene) {
    // Gathers the handles from three sources: the hero and the robot by their known handles, the
    // figures shown at scene entry, and the world's list of creatures. The set absorbs those that
    // turn up more than once.
    std::set<std::uint64_t> figures{hero(), devserver::kRobotHandle};
    for (const auto& f : entry) {
        if (f.systemId == 0 && f.subId == 2) figures.insert(readAppearance(f).handle);
    }
    for (const auto& c : world.creatures()) figures.insert(c.handle);
    std::set<std::uint64_t> drops;
    for (const auto& wolf : wolves) {
        standOn(wolf);
        ASSERT_FALSE(kill(wolf).empty());
        // The death shows for 2 s, so this one batch brings the removal and the drops together.
        // The filter picks out the drops from whatever else came due.
        for (const auto& f : later(2)) {
            if (f.systemId == 15 && f.subId == 2) {
                const std::uint64_t handle = readDrop(f).handle;
                EXPECT_EQ(figures.count(handle), 0u) << "drop " << handle << " has a figure's handle";
                // insert() reports false for a handle already in the set, which catches two drops
                // sharing one, also across different wolves.
                EXPECT_TRUE(drops.insert(handle).second) << "drop " << handle << " twice";
            }
        }
    }
    EXPECT_GE(drops.size(), wolves.size()) << "every kill drops its money at least";
}

// Walks through one monster's cycle: killed at 0 s, removed with its loot dropped at 2 s, back at
// 10 s. The steps of the clock below add up to those times, so changing one of them shifts the
// checks after it.
TEST_F(Combat, AKillShowsTheDeathThenRemovesTheMonsterDropsLootAndRespawnsIt) {
    const auto& wolf = wolves[1];
    standOn(wolf);
    const auto results = kill(wolf);
    ASSERT_FALSE(results.empty());
    std::uint32_t hp = wolf.maxHp;
    std::uint32_t lost = 0;
    for (const auto& res : results) {
        const ResultSeen& h = res.hits.at(0);
        // Each blow has to start from the HP the blow before it left, so hp carries the chain from
        // maxHp down to 0.
        EXPECT_EQ(h.hpAfter, hp - h.lost);
        hp = h.hpAfter;
        lost += h.lost;
    }
    EXPECT_EQ(hp, 0u);
    // If the last blow reported its full strength instead of the HP that was left, the sum would
    // come out above maxHp.
    EXPECT_EQ(lost, wolf.maxHp) << "the last blow takes only what is left";
    EXPECT_TRUE(results.back().hits[0].state & devserver::kResultDead);

    // The dead monster is hit no more (a neighbour may be; the hero walks
    // off, out of its reach).
    for (const auto& f : hit(wolf)) {
        if (f.subId == 56) {
            for (const auto& h : readResults(f).hits) EXPECT_NE(h.handle, wolf.handle);
        }
    }
    // The extra hit may have landed on a neighbour, which would then strike back. Out of its reach
    // the hero gets no such frames, which would spoil the exact checks of the next batches.
    goTo(5, 40);

    EXPECT_TRUE(later(1).empty()) << "the death still shows";
    const Frames gone = later(1);
    // The removal and the money are certain; an item may or may not follow.
    ASSERT_GE(gone.size(), 2u);
    EXPECT_EQ(ids({gone[0]}), (Ids{{0, 5}}));
    EXPECT_EQ(readHandle(gone[0]), wolf.handle);
    std::vector<std::uint64_t> drops;
    for (std::size_t i = 1; i < gone.size(); ++i) {
        const DropSeen d = readDrop(gone[i]);
        drops.push_back(d.handle);
        // Drops are scattered around the place of the death, up to 24 px on each axis.
        EXPECT_LE(std::abs(d.x - placeOf(wolf).x), 24);
        EXPECT_LE(std::abs(d.y - placeOf(wolf).y), 24);
        EXPECT_EQ(d.monster, devserver::kWolfId);
        EXPECT_EQ(d.killer, roleId) << "shown to the killer";
        EXPECT_EQ(d.team, 0u);
        EXPECT_EQ(d.moneyType, 0);
        EXPECT_EQ(d.timeLeft, 60);
        // Index 0 of the batch is the removal, so index 1 is the first drop.
        if (i == 1) {
            EXPECT_EQ(d.item, 0) << "money first";
            EXPECT_GE(d.count, 20);
            EXPECT_LE(d.count, 80);
        } else {
            EXPECT_TRUE(d.item == devserver::kDropPill || d.item == devserver::kDropStone) << d.item;
            EXPECT_EQ(d.count, 1);
        }
    }
    // The removal, the money and at most one item.
    EXPECT_LE(gone.size(), 3u);

    // A scene entry meanwhile does not show the dead monster (the hero's
    // companions, with the hero as master, are not the scene's).
    const Frames entry = send(1, 13, Body().u16(devserver::kSceneId).u16(33).u16(24).u8(0));
    std::vector<std::uint64_t> shown;
    for (const auto& f : entry) {
        if (f.systemId != 0 || f.subId != 2) continue;
        const Appeared a = readAppearance(f);
        // The hero's companions appear through the same frame but carry a master. Only figures
        // with master 0 count as belonging to the scene.
        if (a.master == 0) shown.push_back(a.handle);
    }
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(devserver::kVillageCreatureCount - 1))
        << "the village head, the collectables and every monster but the dead one";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), wolf.handle), 0);

    // 2 s have passed since the kill, so these 8 s reach the respawn at 10 s.
    const Frames back = later(8);
    ASSERT_EQ(ids(back), (Ids{{0, 2}}));
    // Only the leading fields matter here. The appearance frame goes on after the handle, so there
    // is no done() check.
    Reader r(back[0]);
    EXPECT_EQ(r.str(), "山野狼");
    EXPECT_EQ(r.i32(), devserver::kWolfId);
    // The respawned monster keeps its handle, which is why the old copy in wolves can be used to
    // fight it again.
    EXPECT_EQ(r.u64(), wolf.handle);
    EXPECT_EQ(creature(wolf.handle).hp, wolf.maxHp) << "back with full HP";
    standOn(wolf);
    EXPECT_EQ(ids(hit(wolf)), (Ids{{0, 18}, {0, 56}})) << "and can be fought again";
}

// Counts speakers over two full rounds. Each heartbeat lets one monster speak, so with n living
// monsters 2n heartbeats give each of them two turns and the dead one none.
TEST_F(Combat, ADeadMonsterSaysNothing) {
    const auto& wolf = wolves[0];
    standOn(wolf);
    kill(wolf);
    // Heartbeats 20 s apart, without the world's ticks: the wolf stays dead
    // while every other monster takes its turn to speak, twice.
    std::vector<std::uint64_t> speakers;
    const int living = devserver::kWolfCount - 1 + devserver::kGolemCount;
    for (int i = 0; i < 2 * living; ++i) {
        // Moves the clock directly and not through later(), whose tick would bring the wolf back.
        clock += devserver::kSpeechInterval;
        for (const auto& f : send(0, 2, Body().i32(1))) {
            if (f.systemId == 9 && f.subId == 4) speakers.push_back(Reader(f).u64());
        }
    }
    EXPECT_EQ(speakers.size(), static_cast<std::size_t>(2 * living));
    // The total above would still be right if the dead wolf took another's turn, so its own count
    // is checked as well.
    EXPECT_EQ(std::count(speakers.begin(), speakers.end(), wolf.handle), 0);
    EXPECT_EQ(std::count(speakers.begin(), speakers.end(), wolves[1].handle), 2);
}

// Kills a wolf, picks its money twice and, if the loot held an item, picks that too, following the
// hero's money through each step.
TEST_F(Combat, PicksAreAnsweredOnceAndMoneyIsCredited) {
    const auto& wolf = wolves[2];
    standOn(wolf);
    kill(wolf);
    // The first second of the death brings nothing; the batch of the second one starts with the
    // removal, so gone[1] is the money.
    later(1);
    const Frames gone = later(1);
    ASSERT_GE(gone.size(), 2u);
    const DropSeen money = readDrop(gone[1]);
    // Taken before the pick, because the checks below need the old amount.
    const std::int64_t before = world.heroMoney(roleId);

    const auto pick = [&](std::uint64_t handle) {
        return send(15, 1, Body().i64(static_cast<std::int64_t>(handle)).u8(1));
    };
    const Frames picked = pick(money.handle);
    ASSERT_EQ(ids(picked), (Ids{{15, 1}, {15, 3}, {0, 7}}));
    EXPECT_EQ(readHandle(picked[0]), money.handle);
    EXPECT_EQ(readHandle(picked[1]), money.handle);
    // The frame carries the new total, not the gain: 100 coins and a drop of 35 would give 135.
    // Comparing the whole map also shows that no other property was sent.
    EXPECT_EQ(readHeroProperties(picked[2]), (std::map<std::string, std::int64_t>{{"bindCoin", before + money.count}}));
    EXPECT_EQ(world.heroMoney(roleId), before + money.count);

    EXPECT_TRUE(pick(money.handle).empty()) << "a drop is picked once";
    EXPECT_NE(logText().find("not on the ground"), std::string::npos);
    // The item is left to chance, so this part runs only when one fell. AnItemPickedGoesIntoTheBag
    // keeps killing until it has two.
    if (gone.size() == 3) {
        const DropSeen item = readDrop(gone[2]);
        EXPECT_EQ(ids(pick(item.handle)), (Ids{{15, 1}, {15, 3}, {8, 2}})) << "items go into the bag, not the money";
        EXPECT_EQ(world.heroMoney(roleId), before + money.count);
    }
}

// The loot a newcomer picks up is in the bag afterwards: the bag's new stack
// (8, 2) follows the pick, and a second drop of the item grows that stack
// (8, 3) (the world used to log picked items and keep none).
TEST_F(Combat, AnItemPickedGoesIntoTheBag) {
    // Adds up the stacks of the item, so the check holds however the bag divides them.
    const auto held = [&](int itemId) {
        int n = 0;
        for (const auto& s : world.items().bagOf(roleId)) n += s.itemId == itemId ? s.count : 0;
        return n;
    };
    const auto pick = [&](std::uint64_t handle) {
        return send(15, 1, Body().i64(static_cast<std::int64_t>(handle)).u8(1));
    };
    std::map<int, int> picked;  // item id -> count picked
    std::vector<Ids> answers;
    // Kills of the wolves, each coming back, until two item drops were picked
    // (the loot rolls for an item at each kill).
    for (int round = 0; round < 60 && answers.size() < 2; ++round) {
        // Takes the wolves in turn, starting over after the last one.
        const auto& wolf = wolves[static_cast<std::size_t>(round) % wolves.size()];
        standOn(wolf);
        kill(wolf);
        later(1);
        const Frames gone = later(1);
        // Starts at 2 to pass over the removal and the money.
        for (std::size_t i = 2; i < gone.size(); ++i) {
            if (gone[i].systemId != 15 || gone[i].subId != 2) continue;
            const DropSeen item = readDrop(gone[i]);
            ASSERT_NE(item.item, 0) << "money is the first drop";
            // Has to be read before the pick; the check after it compares the bag's growth with
            // the drop's count.
            const int before = held(item.item);
            answers.push_back(ids(pick(item.handle)));
            picked[item.item] += item.count;
            EXPECT_EQ(held(item.item), before + item.count) << "item " << item.item;
        }
        // The wolf returns 8 s after its removal, so 10 s are enough for it to stand again when
        // its turn comes round.
        later(10);  // the wolf comes back
    }
    ASSERT_EQ(answers.size(), 2u) << "two item drops in the rounds";
    for (const Ids& answer : answers) {
        ASSERT_EQ(answer.size(), 3u);
        EXPECT_EQ(answer[0], (std::pair<int, int>{15, 1}));
        EXPECT_EQ(answer[1], (std::pair<int, int>{15, 3}));
        // A first pick of an item opens a stack with (8, 2) and a further one grows it with (8,
        // 3). Which comes depends on the loot, so only the system is compared.
        EXPECT_EQ(answer[2].first, 8) << "the bag's change";
    }
    // This also requires that the hero started with none of the picked items, since the bag must
    // hold just what was picked.
    for (const auto& [item, count] : picked) EXPECT_EQ(held(item), count) << "item " << item;
}

// Drops lie for 60 s. The respawn is taken out of the way first, so that the batch in which they
// vanish holds nothing but (15, 3) frames.
TEST_F(Combat, DropsNobodyPicksVanish) {
    const auto& wolf = wolves[0];
    standOn(wolf);
    kill(wolf);
    later(1);
    const Frames gone = later(1);
    std::vector<std::uint64_t> drops;
    for (std::size_t i = 1; i < gone.size(); ++i) drops.push_back(readDrop(gone[i]).handle);
    ASSERT_FALSE(drops.empty());
    later(8);  // the respawn
    std::vector<std::uint64_t> vanished;
    for (const auto& f : later(60)) {
        EXPECT_EQ(ids({f}), (Ids{{15, 3}}));
        vanished.push_back(readHandle(f));
    }
    // Compares the order too: the drops vanish in the order in which they fell.
    EXPECT_EQ(vanished, drops);
}

// Hits one wolf so that it is in a fight, lets the others stroll, then fights the first stroller
// found at the place it was told to walk to.
TEST_F(Combat, MonstersAreFoughtWhereTheyStrolledAndStayPutWhileTheyFight) {
    const auto& fighting = wolves[0];
    standOn(fighting);
    ASSERT_EQ(ids(hit(fighting)), (Ids{{0, 18}, {0, 56}}));

    // The heartbeat 8 s after the scene entry: a round of strolls.
    clock += 8;
    std::map<std::uint64_t, MapPoint> strolled;
    for (const auto& f : send(0, 2, Body().i32(1))) {
        if (f.systemId != 0 || f.subId != 9) continue;
        Reader r(f);
        const std::uint64_t handle = r.u64();
        // Two values are read past to get to the destination that follows them.
        r.i32();
        r.i32();
        MapPoint to;
        to.x = r.i32();
        to.y = r.i32();
        strolled[handle] = to;
    }
    EXPECT_EQ(strolled.count(fighting.handle), 0u) << "a monster in a fight keeps its place";
    for (const auto& c : world.creatures()) {
        if (c.handle == fighting.handle || !strolled.count(c.handle)) continue;
        SCOPED_TRACE(c.name);
        const MapPoint to = strolled[c.handle];
        // Dividing by 32 turns pixels into a tile: x = 1072, the centre of tile 33, gives 33. The
        // hero then stands on the stroller's tile, well in reach.
        goTo(static_cast<int>(to.x) / 32, static_cast<int>(to.y) / 32);
        const Frames frames = cast(1, c.handle, to);
        ASSERT_EQ(ids(frames), (Ids{{0, 18}, {0, 56}}));
        const ResultsSeen res = readResults(frames[1]);
        ASSERT_EQ(res.hits.size(), 1u);
        EXPECT_EQ(res.hits[0].handle, c.handle);
        EXPECT_EQ(res.hits[0].at, to) << "hit where it walked to";
        // One stroller is enough. Reaching the FAIL below means that no monster but the fighting
        // one had moved.
        return;
    }
    FAIL() << "no monster strolled";
}

// One run of the clock from the hero's hit at 0 s: strikes at 3, 5 and 7 s, out of reach until 9
// s, back beside the wolf until 11 s, then out of battle and healing from 13 s. The later checks
// depend on the earlier steps.
TEST_F(Combat, AMonsterHitStrikesBackWhileTheHeroStaysNear) {
    const auto& wolf = wolves[0];
    standOn(wolf);
    ASSERT_EQ(ids(hit(wolf)), (Ids{{0, 18}, {0, 56}}));
    EXPECT_TRUE(later(1).empty()) << "not before 1.5 s";

    // A new hero's full HP. From here on hp is the expected value, carried through the strikes and
    // the healing.
    std::int64_t hp = 1200;
    std::vector<int> skills;
    // Three strikes are needed to see the pattern of two plain blows and a heavy one.
    for (int strike = 0; strike < 3; ++strike) {
        const Frames frames = later(2);
        ASSERT_EQ(ids(frames), (Ids{{0, 18}, {0, 56}, {0, 7}}));
        const CastSeen c = readCast(frames[0]);
        EXPECT_EQ(c.caster, wolf.handle);
        EXPECT_EQ(c.target, hero());
        EXPECT_EQ(c.targetAt, heroAt());
        skills.push_back(c.skill);
        const ResultsSeen res = readResults(frames[1]);
        EXPECT_EQ(res.attacker, wolf.handle);
        EXPECT_EQ(res.attackerAt, placeOf(wolf));
        ASSERT_EQ(res.hits.size(), 1u);
        EXPECT_EQ(res.hits[0].handle, hero());
        EXPECT_GT(res.hits[0].lost, 0u);
        EXPECT_EQ(res.hits[0].hpAfter, hp - res.hits[0].lost);
        EXPECT_EQ(res.hits[0].state, 0);
        hp = res.hits[0].hpAfter;
        // The battle bit comes with every blow, not just the first, and the map allows no further
        // property in the frame.
        EXPECT_EQ(readHeroProperties(frames[2]),
                  (std::map<std::string, std::int64_t>{{"hp", hp}, {"status", std::int64_t{1} << ACTOR_STATE::esStateBattle}}))
            << "a blow puts the hero in battle";
        EXPECT_EQ(world.heroHp(roleId), hp);
    }
    EXPECT_EQ(skills,
              (std::vector<int>{devserver::kMonsterSkill, devserver::kMonsterSkill, devserver::kMonsterHeavySkill}));
    for (const auto& c : world.creatures()) {
        if (c.handle != wolf.handle) {
            EXPECT_EQ(c.hp, c.maxHp) << "only the monster hit strikes";
        }
    }

    // Far away it forgets the hero; coming back does not start it again.
    goTo(5, 40);
    EXPECT_TRUE(later(2).empty());
    standOn(wolf);
    // The hero is near again but the wolf has no fight to go on with; it would take another hit to
    // start one.
    EXPECT_TRUE(later(2).empty());
    EXPECT_EQ(world.heroHp(roleId), hp);

    // 5 s after the last blow (4 s ago) the battle is over and the hero
    // heals, 60 HP every 2 s.
    const auto healed = [&](const Frames& frames) {
        // Raises the expected HP itself, so each call stands for exactly one healing step and the
        // calls have to follow the clock.
        hp += 60;
        ASSERT_EQ(ids(frames), (Ids{{0, 7}}));
        EXPECT_EQ(readHeroProperties(frames[0]), (std::map<std::string, std::int64_t>{{"hp", hp}}));
    };
    // 13 s on the clock, 6 s after the last blow: the end of the battle and the first healing fall
    // into one batch, as two separate frames.
    const Frames calm = later(2);
    ASSERT_EQ(ids(calm), (Ids{{0, 7}, {0, 7}}));
    EXPECT_EQ(readHeroProperties(calm[0]), (std::map<std::string, std::int64_t>{{"status", 0}})) << "out of battle";
    healed({calm[1]});
    EXPECT_TRUE(later(1).empty());
    // 15 s, two seconds after the first healing; the empty batch at 14 s shows that it does not
    // come each second.
    healed(later(1));
    EXPECT_EQ(world.heroHp(roleId), hp);
}

// Takes apart the batch of the fatal strike: the usual three frames of a blow, then the notice of
// the knock-down with the killer and the time to revive.
TEST_F(Combat, AtHpZeroTheHeroIsKnockedDown) {
    const auto& wolf = wolves[0];
    const Frames last = knockDown(wolf);
    ASSERT_EQ(ids(last), (Ids{{0, 18}, {0, 56}, {0, 7}, {139, 40}}));
    const ResultsSeen res = readResults(last[1]);
    ASSERT_EQ(res.hits.size(), 1u);
    EXPECT_EQ(res.hits[0].hpAfter, 0u);
    EXPECT_TRUE(res.hits[0].state & devserver::kResultDead);
    // The status is compared as a whole word, 1 << 3 = 8, so the battle bit must be gone by now.
    EXPECT_EQ(readHeroProperties(last[2]), (std::map<std::string, std::int64_t>{{"hp", 0}, {"status", 1 << 3}}))
        << "HP 0 and the death bit of the state word";
    Reader r(last[3]);
    // The killer is named by its kind, the same id that all wolves share, and not by its handle.
    EXPECT_EQ(r.u32(), static_cast<std::uint32_t>(devserver::kWolfId)) << "killer id";
    EXPECT_EQ(r.str(), "山野狼");
    EXPECT_EQ(r.i32(), devserver::kReviveSeconds);
    EXPECT_EQ(r.u8(), 0) << "type";
    EXPECT_EQ(r.i32(), 0) << "fighting-power gap";
    EXPECT_EQ(r.u8(), 0) << "wait flag";
    EXPECT_TRUE(r.done());
    EXPECT_TRUE(world.heroDown(roleId));

    EXPECT_TRUE(later(2).empty()) << "nothing strikes a hero that is down";
    EXPECT_TRUE(hit(wolf).empty()) << "nor does it cast";
}

// Knocks the hero down once for each way of reviving and checks that both restore the full HP and
// clear the state word, while only the one at the entry point moves the hero.
TEST_F(Combat, RevivesHealAndClearTheDeadState) {
    EXPECT_TRUE(send(139, 40, Body().i32(0)).empty()) << "a hero on its feet is not revived";

    struct Case {
        const char* what;
        std::int32_t type;
        bool atEntry;
    };
    const Case cases[] = {
        {"at the village's entry point", devserver::kReviveAtEntry, true},
        {"where it fell", devserver::kReviveInPlace, false},
    };
    // Each case fights another wolf, so every knock-down starts from a monster that has not been
    // hit before.
    std::size_t next = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const auto& wolf = wolves[next++];
        knockDown(wolf);
        ASSERT_TRUE(world.heroDown(roleId));
        // A type the world does not know gets no answer and leaves the hero down, so the valid
        // request after it still has something to revive.
        EXPECT_TRUE(send(139, 40, Body().i32(7)).empty()) << "an unknown revive type";
        ASSERT_TRUE(world.heroDown(roleId));

        const Frames frames = send(139, 40, Body().i32(k.type));
        ASSERT_EQ(ids(frames), k.atEntry ? (Ids{{0, 7}, {0, 1}}) : (Ids{{0, 7}}));
        EXPECT_EQ(readHeroProperties(frames[0]), (std::map<std::string, std::int64_t>{{"hp", 1200}, {"status", 0}}));
        EXPECT_FALSE(world.heroDown(roleId));
        EXPECT_EQ(world.heroHp(roleId), 1200);
        // knockDown() put the hero on the wolf's tile and it has not moved since, so reviving in
        // place leaves it there.
        const MapPoint expected = k.atEntry ? MapPoint{devserver::kSpawnX, devserver::kSpawnY} : placeOf(wolf);
        EXPECT_EQ(heroAt(), expected);
        if (k.atEntry) {
            Reader r(frames[1]);
            EXPECT_EQ(r.i32(), devserver::kSceneId);
            EXPECT_EQ(r.i32(), devserver::kSpawnX);
            EXPECT_EQ(r.i32(), devserver::kSpawnY);
            EXPECT_TRUE(r.done());
        }
        // A wolf still fighting would strike within these 2 s, as the hero stands beside it in the
        // second case.
        EXPECT_TRUE(later(2).empty()) << "the monster forgot the hero";
    }
}

// Two kinds of requests that must not be answered: a cast whose body ends after the skill id,
// which is logged, and requests on a connection that has no hero.
TEST_F(Combat, FightRequestsWithoutAHeroOrTooShortAreAnsweredWithNothing) {
    EXPECT_TRUE(send(5, 2, Body().u16(1)).empty());
    EXPECT_NE(logText().find("cannot be read"), std::string::npos);
    newConnection();
    // The shared body has the handle and the byte that a pick (15, 1) carries, so for a pick the
    // silence comes from the missing hero and not from a short body.
    for (const auto& [sys, sub] : Ids{{5, 1}, {15, 1}, {139, 40}}) {
        EXPECT_TRUE(send(static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), Body().i64(1).u8(1)).empty())
            << sys << "," << sub;
    }
}

}  // namespace
}  // namespace devservertest
