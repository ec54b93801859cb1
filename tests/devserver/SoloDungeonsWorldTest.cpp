// The development world's small solo dungeons: the treasure waves' data,
// entry, progress and end, their monsters and bosses fought wave by wave; the personal
// boss's panel data; the six-realms
// states, entry and ranking; the bosses fought in their arenas; the idle
// hunt's kill count; the "@fabao" lines.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevCreatures.h"
#include "tools/devserver/DevSoloDungeons.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;
using devserver::DevSoloDungeons;

class SoloDungeonsWorld : public WorldTest {
protected:
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
    Frames gm(const std::string& line) { return send(9, 1, Body().u8(7).u8(0).str(line)); }
    static const native::Frame* find(const Frames& frames, int sys, int sub) {
        for (const auto& f : frames) {
            if (f.systemId == sys && f.subId == sub) return &f;
        }
        return nullptr;
    }
    // A normal attack at the creature from where the hero stands.
    Frames strike(const devserver::Creature& c) { return WorldTest::strike(roleId, c); }
    std::int32_t roleId = 0;
};

TEST_F(SoloDungeonsWorld, TreasureWavesFromDataToTheEnd) {
    const Frames data = send(20, 16);
    ASSERT_EQ(ids(data), (Ids{{20, 16}}));
    Reader d(data[0]);
    EXPECT_EQ(d.u8(), 3);
    d.u8();
    EXPECT_EQ(d.u8(), 1);
    EXPECT_EQ(d.u8(), 1);

    EXPECT_EQ(find(gm("@fabao kill"), 20, 17), nullptr) << "not inside yet";
    const Frames in = send(20, 17);
    ASSERT_NE(find(in, 0, 13), nullptr);
    const native::Frame* first = find(in, 20, 17);
    ASSERT_NE(first, nullptr);
    Reader p(*first);
    EXPECT_EQ(p.u8(), 1);
    p.u16();
    p.i32();
    EXPECT_EQ(static_cast<std::int16_t>(p.u16()), 0);
    EXPECT_EQ(p.i32(), DevSoloDungeons::kTreasureSeconds);

    const Frames kills = gm("@fabao kill 12");
    const native::Frame* next = find(kills, 20, 17);
    ASSERT_NE(next, nullptr);
    Reader k(*next);
    EXPECT_EQ(k.u8(), 2) << "ten kills finish wave 1";
    k.u16();
    k.i32();
    EXPECT_EQ(static_cast<std::int16_t>(k.u16()), 2);

    const Frames ended = gm("@fabao end");
    const native::Frame* end = find(ended, 20, 18);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(Reader(*end).u8(), 2);
    EXPECT_NE(find(send(26, 33), 0, 13), nullptr) << "the result screen's exit";
    EXPECT_EQ(Reader(send(20, 16)[0]).u8(), 2) << "one entry used";
}

// "@fabao" leads the treasure feature's material line and the treasure
// waves' lines: each reaches its own command, inside the waves and out.
TEST_F(SoloDungeonsWorld, EachFabaoLineReachesItsOwnCommand) {
    struct Case {
        const char* line;
        bool inside;
        int sys, sub;      // a frame the answer carries; 0, 0 for none
        const char* logged;
    };
    const Case cases[] = {
        {"@fabao material 5", false, 8, 0, "@fabao: 5 of item 38001 given"},
        {"@fabao kill", false, 0, 0, "@fabao: the hero is not in the treasure waves"},
        {"@fabao material 0", false, 0, 0, "@fabao material needs a count 1..999"},
        {"@fabao", false, 0, 0, "usage: @fabao material <n> | kill [n] | wave <w> | end [flag]"},
        {"@fabao material 7", true, 8, 0, "@fabao: 7 of item 38001 given"},
        {"@fabao kill 3", true, 20, 17, "@fabao: wave 1, 3 kills"},
        {"@fabao wave 4", true, 20, 17, "@fabao: wave 4"},
        {"@fabao dance", true, 0, 0, "usage: @fabao material <n> | kill [n] | wave <w> | end [flag]"},
    };
    bool inside = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        if (c.inside && !inside) {
            ASSERT_NE(find(send(20, 17), 0, 13), nullptr) << "into the treasure waves";
            inside = true;
        }
        const Frames answer = gm(c.line);
        if (c.sys == 8) {
            EXPECT_TRUE(std::any_of(answer.begin(), answer.end(), [](const auto& f) { return f.systemId == 8; }))
                << "the material goes into the bag";
        } else if (c.sys != 0) {
            EXPECT_NE(find(answer, c.sys, c.sub), nullptr);
        } else {
            EXPECT_TRUE(answer.empty());
        }
        EXPECT_NE(logText().find(std::string(c.logged) + "\n"), std::string::npos) << logText();
    }
}

TEST_F(SoloDungeonsWorld, PersonalBossPanelData) {
    const Frames in = gm("@pboss");
    ASSERT_NE(find(in, 0, 13), nullptr);
    const native::Frame* info = find(in, 20, 55);
    ASSERT_NE(info, nullptr);
    Reader r(*info);
    EXPECT_EQ(r.i32(), DevSoloDungeons::kBossSeconds);
    EXPECT_EQ(r.i32(), DevSoloDungeons::kBossKey);
    EXPECT_EQ(r.u8(), 1);
    const Frames health = gm("@pboss hp 40");
    const native::Frame* hp = find(health, 20, 56);
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(Reader(*hp).u8(), 40);
    EXPECT_NE(find(send(26, 33), 0, 13), nullptr);
}

// The client's six-realms table: its boss ids in row order.
std::vector<int> realmBosses() {
    std::ifstream file("res/data/config/fuben/ldlhConf.json");
    const auto rows = nlohmann::json::parse(file);
    std::vector<int> bosses;
    for (const auto& row : rows) bosses.push_back(row.at("bossConf").at(0).at("bossId").get<int>());
    return bosses;
}

TEST_F(SoloDungeonsWorld, SixRealmsStatesEntryAndRanking) {
    const Frames states = send(26, 109);
    ASSERT_EQ(ids(states), (Ids{{26, 109}}));
    Reader s(states[0]);
    EXPECT_EQ(s.u8(), realmBosses().size()) << "a state for every boss of the window";
    EXPECT_EQ(s.u8(), 0);
    EXPECT_EQ(s.u8(), 2);
    const Frames in = send(26, 110, Body().u8(1));
    ASSERT_NE(find(in, 0, 13), nullptr);
    const native::Frame* rank = find(in, 26, 110);
    ASSERT_NE(rank, nullptr);
    Reader r(*rank);
    EXPECT_EQ(r.u8(), 1);
    EXPECT_EQ(r.u8(), 5);
    EXPECT_EQ(r.str(), "云游子");
    EXPECT_NE(find(gm("@ldlh hit 100000"), 26, 110), nullptr);
}

// The personal boss stands in its arena, alone (the valley's own creatures
// are not there): each blow of the hero's that takes health sends the
// panel's health, rounded up, and its fall sends 0 and puts the table's
// award of its index into the bag. The way out brings the village's
// creatures back and no boss.
TEST_F(SoloDungeonsWorld, ThePersonalBossIsFoughtInItsArenaAndFallsWithItsAward) {
    ASSERT_NE(find(gm("@pboss"), 0, 13), nullptr);
    ASSERT_EQ(world.creatures().size(), 1u) << "the boss alone";
    const devserver::Creature boss = world.creatures().front();
    EXPECT_EQ(boss.id, 1399 + DevSoloDungeons::bossFor(1));
    EXPECT_TRUE(boss.alive);
    send(9, 1, Body().u8(7).u8(0).str(fmt::format("@goto {} {}", boss.tileX, boss.tileY + 1)));
    std::vector<int> percents;
    bool awarded = false;
    for (int i = 0; i < 40 && !awarded; ++i) {
        const Frames blow = strike(boss);
        if (const native::Frame* hp = find(blow, 20, 56)) percents.push_back(Reader(*hp).u8());
        awarded = std::any_of(blow.begin(), blow.end(), [](const native::Frame& f) {
            return f.systemId == 8 && (f.subId == 2 || f.subId == 3);
        });
    }
    ASSERT_TRUE(awarded) << "the fallen boss's award comes into the bag";
    ASSERT_GE(percents.size(), 2u);
    EXPECT_EQ(percents.back(), 0) << "the fall reads 0";
    for (std::size_t i = 0; i + 1 < percents.size(); ++i) {
        EXPECT_GT(percents[i], 0) << "a living boss never reads 0";
        EXPECT_GT(percents[i], percents[i + 1]) << "each blow lowers it";
    }
    int chests = 0;
    for (const auto& s : world.items().bagOf(roleId)) chests += s.itemId == 44101 ? s.count : 0;
    EXPECT_EQ(chests, 1) << "boss 1's award: 首领宝箱·青";
    ASSERT_NE(find(send(26, 33), 0, 13), nullptr);
    for (const auto& c : world.creatures()) EXPECT_NE(c.id, boss.id) << "no boss in the village";
}

// The personal boss is reached as a player reaches it: a ticket of the
// starting bag used from the bag takes one ticket (its use result too) and
// brings the hero into the boss's arena with the panel's data; the last
// ticket leaves the bag, and a use of any other stack enters nothing.
TEST_F(SoloDungeonsWorld, AUsedTicketTakesTheHeroToThePersonalBoss) {
    const auto ticket = [&]() -> const devserver::DevItems::Stack* {
        for (const auto& st : world.items().bagOf(roleId)) {
            if (st.itemId == DevSoloDungeons::kBossKey) return &st;
        }
        return nullptr;
    };
    ASSERT_NE(ticket(), nullptr) << "tickets in the starting bag";
    const int tickets = ticket()->count;
    const std::int64_t series = ticket()->series;
    for (int left = tickets - 1; left >= 0; --left) {
        SCOPED_TRACE(left);
        const Frames in = send(8, 7, Body().i64(series).u16(5));
        ASSERT_NE(find(in, 0, 13), nullptr) << "into the arena";
        const native::Frame* info = find(in, 20, 55);
        ASSERT_NE(info, nullptr);
        Reader r(*info);
        EXPECT_EQ(r.i32(), DevSoloDungeons::kBossSeconds);
        EXPECT_EQ(r.i32(), DevSoloDungeons::kBossKey);
        const native::Frame* result = find(in, 8, 10);
        ASSERT_NE(result, nullptr) << "the use's result";
        EXPECT_EQ(ticket() ? ticket()->count : 0, left) << "one ticket a use";
        ASSERT_EQ(world.creatures().size(), 1u);
        EXPECT_EQ(world.creatures().front().id, 1399 + DevSoloDungeons::bossFor(1));
        ASSERT_NE(find(send(26, 33), 0, 13), nullptr);
    }
    EXPECT_EQ(ticket(), nullptr);
    EXPECT_EQ(find(send(8, 7, Body().i64(series).u16(1)), 0, 13), nullptr) << "a used-up ticket enters nothing";
    const auto& other = world.items().bagOf(roleId).front();
    EXPECT_EQ(find(send(8, 7, Body().i64(other.series).u16(1)), 0, 13), nullptr);
}

// A six-realms boss stands in its arena; each blow adds the health it took
// to the hero's damage in the ranking, and once it falls the boss states
// call it defeated.
TEST_F(SoloDungeonsWorld, ASixRealmsBossIsFoughtItsDamageRanksAndItsFallDefeatsIt) {
    ASSERT_NE(find(send(26, 110, Body().u8(3)), 0, 13), nullptr);
    ASSERT_EQ(world.creatures().size(), 1u);
    const devserver::Creature boss = world.creatures().front();
    EXPECT_EQ(boss.id, 2003);
    send(9, 1, Body().u8(7).u8(0).str(fmt::format("@goto {} {}", boss.tileX, boss.tileY + 1)));
    std::uint32_t last = 1500;
    for (int i = 0; i < 60 && world.creatures().front().alive; ++i) {
        const Frames blow = strike(boss);
        const native::Frame* rank = find(blow, 26, 110);
        ASSERT_NE(rank, nullptr) << "blow " << i << " ranks the hero's damage again";
        Reader r(*rank);
        r.u8();
        const int count = r.u8();
        for (int k = 0; k < count; ++k) {
            r.str();
            r.u32();
        }
        r.i32();
        const std::uint32_t damage = r.u32();
        EXPECT_GT(damage, last);
        last = damage;
    }
    EXPECT_FALSE(world.creatures().front().alive) << "the boss falls";
    Reader s(send(26, 109).at(0));
    ASSERT_EQ(s.u8(), realmBosses().size());
    s.u8();
    s.u8();
    EXPECT_EQ(s.u8(), 2) << "boss 3 defeated";
}

// Every boss of the window's list is there to be fought: entering row i
// puts the table's boss of that row in the arena.
TEST_F(SoloDungeonsWorld, EverySixRealmsRowHasItsBossInTheArena) {
    const std::vector<int> bosses = realmBosses();
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        SCOPED_TRACE(i + 1);
        ASSERT_NE(find(send(26, 110, Body().u8(static_cast<std::uint8_t>(i + 1))), 0, 13), nullptr);
        ASSERT_EQ(world.creatures().size(), 1u);
        EXPECT_EQ(world.creatures().front().id, bosses[i]);
        ASSERT_NE(find(send(26, 33), 0, 13), nullptr);
    }
}

// The client's treasure waves' table: per level row its wave monsters,
// kill targets, monster range and awards.
struct TreasureRow {
    int level = 0;
    std::vector<int> monsters, targets, range;
    std::vector<std::pair<int, int>> items;  // type 0 awards: id, count
    long long experience = 0;                // type 2
};
std::vector<TreasureRow> treasureRows() {
    std::ifstream file(DevSoloDungeons::kTreasureTableFile);
    const auto rows = nlohmann::json::parse(file);
    std::vector<TreasureRow> out;
    for (const auto& row : rows) {
        const auto& diff = row.at("diff").at(0);
        TreasureRow r{row.at("level").get<int>(), diff.at("MonIds").get<std::vector<int>>(),
                      diff.at("MonNbrPerWave").get<std::vector<int>>(), diff.at("RefreshMonRange").get<std::vector<int>>(),
                      {}, 0};
        for (const auto& a : diff.at("awards").at(0)) {
            if (a.at("type") == 0) r.items.emplace_back(a.at("id").get<int>(), a.at("count").get<int>());
            if (a.at("type") == 2) r.experience += a.at("count").get<long long>();
        }
        out.push_back(std::move(r));
    }
    return out;
}

// Every wave of every level row brings its own, once the run is at the
// wave: a wave of one monster its boss standing alone, any other its
// monsters, the row's count, each on a tile of its own; all of them in the
// row's monster range, on ground the hero can reach, newly come into the
// scene. A row is the hero's from its level on.
TEST_F(SoloDungeonsWorld, EveryWaveOfTheTreasureTableBringsItsMonstersInTheRange) {
    const auto rows = treasureRows();
    ASSERT_FALSE(rows.empty());
    for (const TreasureRow& row : rows) {
        SCOPED_TRACE(row.level);
        gm(fmt::format("@level {}", row.level));
        const Frames in = send(20, 17);
        ASSERT_NE(find(in, 0, 13), nullptr) << "into the waves";
        EXPECT_EQ(world.creatures().size(), static_cast<std::size_t>(row.targets[0])) << "wave 1 comes at once";
        for (std::size_t w = 0; w < row.monsters.size(); ++w) {
            SCOPED_TRACE(w + 1);
            const Frames wave = gm(fmt::format("@fabao wave {}", w + 1));
            ASSERT_NE(find(wave, 20, 17), nullptr);
            const auto creatures = world.creatures();
            ASSERT_EQ(creatures.size(), static_cast<std::size_t>(row.targets[w]));
            std::vector<std::pair<int, int>> tiles;
            for (const devserver::Creature& c : creatures) {
                EXPECT_EQ(c.id, row.monsters[w]);
                EXPECT_TRUE(c.alive);
                EXPECT_GE(c.tileX, row.range[0]);
                EXPECT_LE(c.tileX, row.range[2]);
                EXPECT_GE(c.tileY, row.range[1]);
                EXPECT_LE(c.tileY, row.range[3]);
                EXPECT_TRUE(devserver::walkableIn(DevSoloDungeons::kTreasureScene, c.tileX, c.tileY));
                tiles.emplace_back(c.tileX, c.tileY);
            }
            std::sort(tiles.begin(), tiles.end());
            EXPECT_EQ(std::adjacent_find(tiles.begin(), tiles.end()), tiles.end()) << "one monster a tile";
            const auto shown = std::count_if(wave.begin(), wave.end(),
                                             [](const native::Frame& f) { return f.systemId == 0 && f.subId == 2; });
            EXPECT_EQ(shown, row.targets[w]) << "each comes into the scene";
            const native::Frame* first = find(wave, 0, 2);
            ASSERT_NE(first, nullptr);
            Reader r(*first);
            EXPECT_EQ(r.str(), creatures.front().name);
            EXPECT_EQ(r.i32(), row.monsters[w]);
        }
        ASSERT_NE(find(send(26, 33), 0, 13), nullptr);
        for (const auto& c : world.creatures()) {
            EXPECT_TRUE(std::find(row.monsters.begin(), row.monsters.end(), c.id) == row.monsters.end())
                << "no wave monster in the village";
        }
    }
}

// An ordinary wave is fought: each of its monsters that falls is a kill of
// the wave, and the last brings the next wave's monsters; the auto fight's
// monster search points at a living one. A wave left by a GM line takes its
// living monsters away, and wave 4's last kill brings the boss of wave 5.
TEST_F(SoloDungeonsWorld, TheTreasureWavesMonstersFallToTheHeroWaveByWave) {
    const TreasureRow row = treasureRows().front();
    gm(fmt::format("@level {}", row.level));
    ASSERT_NE(find(send(20, 17), 0, 13), nullptr);
    const auto living = [&] {
        std::vector<devserver::Creature> out;
        for (const auto& c : world.creatures()) {
            if (c.alive) out.push_back(c);
        }
        return out;
    };
    // The hero fells a monster of the wave: the answer to its last blow.
    const auto fell = [&](const devserver::Creature& c) -> Frames {
        send(9, 1, Body().u8(7).u8(0).str(fmt::format("@goto {} {}", c.tileX, c.tileY)));
        for (int i = 0; i < 40; ++i) {
            const Frames blow = strike(c);
            const auto now = world.creatures();
            const auto it = std::find_if(now.begin(), now.end(),
                                         [&](const devserver::Creature& o) { return o.handle == c.handle; });
            if (it == now.end() || !it->alive) return blow;  // fallen, or gone with its wave
            EXPECT_EQ(find(blow, 20, 17), nullptr) << "a living monster is no kill";
        }
        ADD_FAILURE() << "monster " << c.handle << " never fell";
        return {};
    };
    const auto progressOf = [](const Frames& frames) -> std::pair<int, int> {
        const native::Frame* p = find(frames, 20, 17);
        if (!p) return {0, -1};
        Reader r(*p);
        const int wave = r.u8();
        r.u16();
        r.i32();
        return {wave, static_cast<std::int16_t>(r.u16())};
    };

    ASSERT_EQ(living().size(), static_cast<std::size_t>(row.targets[0]));
    const Frames search = send(0, 57);
    const native::Frame* found = find(search, 0, 57);
    ASSERT_NE(found, nullptr) << "the monster search answers in the waves";
    Reader at(*found);
    const int sx = static_cast<std::int16_t>(at.u16());
    const int sy = static_cast<std::int16_t>(at.u16());
    const auto wave1 = living();
    EXPECT_TRUE(std::any_of(wave1.begin(), wave1.end(),
                            [&](const devserver::Creature& c) { return c.tileX == sx && c.tileY == sy; }))
        << "a living wave monster's tile";

    for (int k = 1; k < row.targets[0]; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(progressOf(fell(living().front())), std::make_pair(1, k));
    }
    const Frames last = fell(living().front());
    EXPECT_EQ(progressOf(last), std::make_pair(2, 0)) << "the wave's last kill brings wave 2";
    const auto shown = std::count_if(last.begin(), last.end(),
                                     [](const native::Frame& f) { return f.systemId == 0 && f.subId == 2; });
    EXPECT_EQ(shown, row.targets[1]) << "wave 2's monsters come";
    ASSERT_EQ(living().size(), static_cast<std::size_t>(row.targets[1]));

    // Left by a GM line with its monsters standing: they leave.
    fell(living().front());
    const auto standing = living();
    const Frames skipped = gm("@fabao wave 4");
    const auto gone = std::count_if(skipped.begin(), skipped.end(),
                                    [](const native::Frame& f) { return f.systemId == 0 && f.subId == 5; });
    EXPECT_EQ(static_cast<std::size_t>(gone), standing.size());
    for (const auto& c : world.creatures()) {
        EXPECT_TRUE(std::none_of(standing.begin(), standing.end(),
                                 [&](const devserver::Creature& o) { return o.handle == c.handle; }));
    }
    ASSERT_EQ(living().size(), static_cast<std::size_t>(row.targets[3]));
    for (int k = 1; k < row.targets[3]; ++k) fell(living().front());
    const Frames boss = fell(living().front());
    EXPECT_EQ(progressOf(boss), std::make_pair(5, 0));
    ASSERT_EQ(world.creatures().size(), 1u) << "the boss of wave 5 alone";
    EXPECT_EQ(world.creatures().front().id, row.monsters[4]);
    EXPECT_NE(find(boss, 0, 2), nullptr);
}

// The wave bosses of a run are fought: a fallen boss is its wave's kill and
// the next wave comes; the last wave's boss clears the run, with the row's
// items in the bag and its experience. A wave left by a GM line takes its
// boss away; after the end no kill counts.
TEST_F(SoloDungeonsWorld, TheTreasureWavesBossesFallWaveByWaveToTheClearedEnd) {
    const TreasureRow row = treasureRows().front();
    gm(fmt::format("@level {}", row.level));
    ASSERT_NE(find(send(20, 17), 0, 13), nullptr);
    const auto countOf = [&](int item) {
        int n = 0;
        for (const auto& st : world.items().bagOf(roleId)) n += st.itemId == item ? st.count : 0;
        return n;
    };
    const auto fight = [&]() -> Frames {
        const devserver::Creature boss = world.creatures().front();
        send(9, 1, Body().u8(7).u8(0).str(fmt::format("@goto {} {}", boss.tileX, boss.tileY + 1)));
        for (int i = 0; i < 100; ++i) {
            const Frames blow = strike(boss);
            // Fallen, or gone as the next wave's monsters came.
            const auto now = world.creatures();
            if (now.front().handle != boss.handle || !now.front().alive) return blow;
            EXPECT_EQ(find(blow, 20, 17), nullptr) << "a living boss is no kill";
        }
        ADD_FAILURE() << "the boss never fell";
        return {};
    };

    gm("@fabao wave 5");
    ASSERT_EQ(world.creatures().size(), 1u);
    const Frames fifth = fight();
    const native::Frame* next = find(fifth, 20, 17);
    ASSERT_NE(next, nullptr) << "the boss's fall is the wave's kill";
    Reader p(*next);
    EXPECT_EQ(p.u8(), 6);
    EXPECT_EQ(p.u16(), 1) << "one kill in all";
    p.i32();
    EXPECT_EQ(static_cast<std::int16_t>(p.u16()), 0) << "wave 6 starts with none";
    EXPECT_EQ(find(fifth, 20, 18), nullptr);

    // Left by a GM line: the boss of wave 10 goes away as wave 11 comes.
    const Frames tenth = gm("@fabao wave 10");
    ASSERT_EQ(world.creatures().size(), 1u);
    const std::uint64_t handle = world.creatures().front().handle;
    const Frames passed = gm("@fabao kill");
    const native::Frame* gone = find(passed, 0, 5);
    ASSERT_NE(gone, nullptr) << "the boss of the wave left leaves the scene";
    EXPECT_EQ(Reader(*gone).u64(), handle);
    EXPECT_EQ(Reader(*find(passed, 20, 17)).u8(), 11);
    ASSERT_FALSE(world.creatures().empty());
    EXPECT_EQ(world.creatures().front().id, row.monsters[10]) << "wave 11's monsters in its place";

    gm("@fabao wave 15");
    ASSERT_EQ(world.creatures().size(), 1u);
    EXPECT_EQ(world.creatures().front().id, row.monsters.back());
    std::vector<int> before;
    for (const auto& [item, count] : row.items) before.push_back(countOf(item));
    const Frames last = fight();
    const native::Frame* end = find(last, 20, 18);
    ASSERT_NE(end, nullptr) << "the last boss ends the run";
    EXPECT_EQ(Reader(*end).u8(), 2) << "cleared";
    for (std::size_t i = 0; i < row.items.size(); ++i) {
        EXPECT_EQ(countOf(row.items[i].first), before[i] + row.items[i].second) << "award " << row.items[i].first;
    }
    EXPECT_NE(logText().find(fmt::format("the treasure waves cleared: {} experience\n", row.experience)),
              std::string::npos)
        << logText();
    EXPECT_TRUE(gm("@fabao kill").empty()) << "the run has ended";
    EXPECT_NE(find(send(26, 33), 0, 13), nullptr) << "the result screen's exit";
}

TEST_F(SoloDungeonsWorld, IdleHuntKillCount) {
    const Frames count = send(26, 30, Body().i32(roleId));
    ASSERT_EQ(ids(count), (Ids{{26, 30}}));
    EXPECT_EQ(Reader(count[0]).i32(), 650);
    const Frames counted = gm("@guaji 1200");
    const native::Frame* set = find(counted, 26, 30);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(Reader(*set).i32(), 1200);
}

}  // namespace
}  // namespace devservertest
