// The development world's experience dungeon: entered by "@expfb", one
// progress message (20, 12) per kill (from a real fight and from
// "@expkill"), the waves rolling on, and the leave (26, 33) back to the
// village.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "tests/devserver/DevWorldReaders.h"
#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevCombat.h"
#include "tools/devserver/DevCreatures.h"
#include "tools/devserver/DevDungeon.h"
#include "tools/devserver/DevShop.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;
using devserver::DevDungeon;
using devserver::MapPoint;

// One (20, 12) message, decoded. The defaulted comparison covers all five fields, so a test states
// the whole expected message in one EXPECT_EQ.
struct Progress {
    int wave = 0, totalKills = 0, exp = 0, waveKills = 0, seconds = 0;
    bool operator==(const Progress&) const = default;
};

// googletest finds this by argument-dependent lookup and prints the fields by name when a
// comparison fails, so it has to stay in the namespace of Progress.
void PrintTo(const Progress& p, std::ostream* os) {
    *os << "wave " << p.wave << " kills " << p.totalKills << " exp " << p.exp << " in wave " << p.waveKills
        << " left " << p.seconds;
}

// Reads in wire order: u8, u16, i32, u16, i32, 13 bytes in all. Both kill counts are taken as
// signed 16-bit, so one above 32767 would show up negative. The checks are EXPECTs because the
// ASSERT macros can't be used in a function that returns a value.
Progress readProgress(const native::Frame& f) {
    EXPECT_EQ(ids({f}), (Ids{{20, 12}}));
    Reader r(f);
    Progress p;
    p.wave = r.u8();
    p.totalKills = static_cast<std::int16_t>(r.u16());
    p.exp = r.i32();
    p.waveKills = static_cast<std::int16_t>(r.u16());
    p.seconds = r.i32();
    EXPECT_TRUE(r.done());
    return p;
}

class Dungeon : public WorldTest {
protected:
    // Leaves the hero in the village with no run begun; each test enters the dungeon itself. A
    // failed ASSERT in SetUp keeps googletest from running the test body.
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
    // Sends the line as a (9, 1) chat message and returns the frames of the answer; a refused line
    // shows as an empty list.
    Frames gm(const std::string& line) { return send(9, 1, Body().u8(7).u8(0).str(line)); }
    std::int32_t roleId = 0;
};

TEST_F(Dungeon, TheGmLineEntersTheDungeonAndEveryKillReportsProgress) {
    const Frames entry = gm("@expfb");
    // The tests below index entry[1] and step to begin() + 2, so a shorter answer has to stop the
    // test here.
    ASSERT_GE(entry.size(), 2u);
    EXPECT_EQ(ids({entry[0]}), (Ids{{0, 13}}));
    Reader scene(entry[0]);
    EXPECT_EQ(scene.u16(), DevDungeon::kExpFuben) << "the entry names the dungeon";
    EXPECT_EQ(scene.u16(), devserver::kExpSceneId) << "the dungeon's own map";
    // Wave 1, no kills, no experience, and the full 300 seconds, as the clock hasn't moved since
    // the entry.
    EXPECT_EQ(readProgress(entry[1]), (Progress{1, 0, 0, 0, 300}));
    // The companions, then the first wave alone: no NPC, no quest mark, no robot player.
    Ids firstWave{{0, 2}, {0, 2}};
    // One (0, 2) for each monster of the first wave, after the two put in above. The exact
    // comparison fails on a creature too many as well as on one missing.
    for (int i = 0; i < DevDungeon::kWaves[0]; ++i) firstWave.emplace_back(0, 2);
    EXPECT_EQ(ids({entry.begin() + 2, entry.end()}), firstWave) << "the first wave is in it";
    for (const auto& monster : world.creatures()) {
        EXPECT_EQ(monster.type, 1) << "monsters only";
        EXPECT_EQ(monster.id, 5001) << "mode 0's ordinary monster";
        // The box includes its edges: a monster on x0 or x1 is still inside.
        EXPECT_GE(monster.tileX, devserver::kWaveBox.x0);
        EXPECT_LE(monster.tileX, devserver::kWaveBox.x1);
        EXPECT_GE(monster.tileY, devserver::kWaveBox.y0);
        EXPECT_LE(monster.tileY, devserver::kWaveBox.y1);
    }

    // The progress messages of a GM line (a kill without a fight also
    // takes a monster of the wave away, (0, 5)).
    const auto progressOf = [&](const std::string& line) {
        std::vector<Progress> out;
        for (const auto& f : gm(line)) {
            if (f.systemId == 20 && f.subId == 12) out.push_back(readProgress(f));
        }
        return out;
    };
    // One second on the test's clock turns the 300 seconds left into 299. It isn't moved again in
    // this test, so the later messages show 299 too.
    clock += 1;
    const auto three = progressOf("@expkill 3");
    // One message per kill, not one per line, and each with the running totals: at 120 a kill, the
    // first shows 120 and the third 360.
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0], (Progress{1, 1, 120, 1, 299}));
    EXPECT_EQ(three[2], (Progress{1, 3, 360, 3, 299}));
    // Brings the total to 3 + 7 = 10, the whole first wave. The next kill is the eleventh: 11 *
    // 120 = 1320 experience, while the count in the wave starts again at 1.
    progressOf("@expkill 7");
    // The wave of 10 is done: the next kill opens wave 2.
    EXPECT_EQ(progressOf("@expkill").at(0), (Progress{2, 11, 1320, 1, 299}));
    // The run is still open here, so a plain "@expkill" would be answered: the silence comes from
    // the argument. Counts of 0 and 51 are refused, as are a word for a number and a word too
    // many.
    for (const char* bad : {"@expkill 0", "@expkill 51", "@expkill x", "@expkill 2 3", "@expfb now", "@expwin 1",
                            "@expentries 3", "@expentries -1", "@expentries"}) {
        EXPECT_TRUE(gm(bad).empty()) << bad;
    }
}

TEST_F(Dungeon, AMonsterKilledInAFightCountsOnce) {
    gm("@expfb");
    const auto monsters = world.creatures();
    const auto it = std::find_if(monsters.begin(), monsters.end(), [](const devserver::Creature& c) { return c.type == 1; });
    ASSERT_NE(it, monsters.end());
    // The hero is put on the monster's own tile, so that distance can't be why a hit fails. The
    // place is read back afterwards because the attack message carries it.
    ASSERT_EQ(ids(gm(fmt::format("@goto {} {}", it->tileX, it->tileY))), (Ids{{0, 1}}));
    const MapPoint at = world.heroPlace(roleId).value();
    // The middle of the tile in pixels, at 32 pixels a tile: tile 10 gives 10 * 32 + 16 = 336. The
    // message has 16 bits for each coordinate, which is enough up to tile 2047 (65520).
    const MapPoint aim{it->tileX * 32.0 + 16.0, it->tileY * 32.0 + 16.0};
    std::vector<Progress> seen;
    // The monster may take several hits, so the attack is repeated until a progress message comes,
    // at most 20 times. Without the limit a fight that never kills would hang the test.
    for (int i = 0; i < 20 && seen.empty(); ++i) {
        const Frames frames = send(5, 25,
                                   Body()
                                       .u16(1)
                                       .i64(static_cast<std::int64_t>(it->handle))
                                       .u16(static_cast<std::uint16_t>(aim.x))
                                       .u16(static_cast<std::uint16_t>(aim.y))
                                       .u8(2)
                                       .u16(static_cast<std::uint16_t>(at.x))
                                       .u16(static_cast<std::uint16_t>(at.y)));
        for (const auto& f : frames) {
            if (f.systemId == 20 && f.subId == 12) seen.push_back(readProgress(f));
        }
    }
    // The loop ends with the first answer that reports progress, so a size of 1 means that the
    // killing blow reported once; 0 means that 20 attacks weren't enough.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].totalKills, 1);
    EXPECT_EQ(seen[0].waveKills, 1);
}

// The waves come in as the dungeon's table has them: each as soon as the
// wave before is beaten, ten ordinary monsters and a leader in every fifth,
// the leaders of the mode's list; the village's creatures stay out, and come
// back with the village.
TEST_F(Dungeon, TheWavesComeOneAfterAnotherWithTheTablesMonsters) {
    // Enters by the client's own request, which names the mode (1); "@expfb" above gave the
    // monsters of mode 0.
    send(20, 11, Body().u8(1));
    // Counts the living creatures by id. The dead are skipped, so a beaten monster still in the
    // list can't be taken for one of the new wave.
    const auto wave = [&] {
        std::map<int, int> ids;
        for (const auto& c : world.creatures()) {
            if (c.alive) ++ids[c.id];
        }
        return ids;
    };
    EXPECT_EQ(wave(), (std::map<int, int>{{5011, 10}})) << "mode 1's ordinary monsters";
    std::vector<std::map<int, int>> seen;
    // Waves count from 1 and kWaves from 0: kWaves[beaten - 1] is the wave being killed,
    // kWaves[beaten] the one that follows. The loop stops at 14 because beating wave 15 ends the
    // run instead of bringing in another.
    for (int beaten = 1; beaten < 15; ++beaten) {
        const Frames frames = gm(fmt::format("@expkill {}", DevDungeon::kWaves[static_cast<std::size_t>(beaten - 1)]));
        int born = 0;
        // The comparison is a bool added as 0 or 1, so this counts the (0, 2) messages.
        for (const auto& f : frames) born += f.systemId == 0 && f.subId == 2;
        EXPECT_EQ(born, DevDungeon::kWaves[static_cast<std::size_t>(beaten)]) << "wave " << beaten + 1 << " comes in";
        seen.push_back(wave());
    }
    // seen[beaten - 1] holds wave beaten + 1: index 3 was stored after wave 4 was beaten, so it is
    // wave 5. Index 4 is wave 6, back to ten ordinary monsters.
    EXPECT_EQ(seen[3], (std::map<int, int>{{5012, 1}})) << "wave 5's leader";
    EXPECT_EQ(seen[8], (std::map<int, int>{{5013, 1}})) << "wave 10's";
    EXPECT_EQ(seen[13], (std::map<int, int>{{5014, 1}})) << "wave 15's";
    EXPECT_EQ(seen[4], (std::map<int, int>{{5011, 10}}));
    // Wave 15 is a single leader, so one kill is enough to finish it.
    const Frames last = gm("@expkill");
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(ids({last.back()}), (Ids{{20, 13}})) << "the last wave beaten ends the run";

    // The run has already ended, so the answer starts with the scene change and has no second (20,
    // 13).
    const Frames back = send(26, 33);
    EXPECT_EQ(ids(back), withCreatures({{0, 13}})) << "the village as before";
}

// The wave monsters are the rows of the client's monster table.
TEST(DungeonTables, TheWaveMonstersAreTheMonsterTablesRows) {
    const auto monsters = table("res/data/config/monster/MonsterConf50.json");
    for (int mode = 0; mode <= 5; ++mode) {
        for (int w = 1; w <= 15; ++w) {
            const devserver::WaveMonster m = DevDungeon::waveMonster(mode, w);
            const std::string key = std::to_string(m.id);
            // Has to stop the test before the lookups below: the table is const, and a const JSON
            // object must not be indexed with a key it lacks.
            ASSERT_TRUE(monsters.contains(key)) << key;
            EXPECT_EQ(monsters[key]["name"].get<std::string>(), m.name) << key;
            EXPECT_EQ(monsters[key]["level"].get<int>(), m.level) << key;
            EXPECT_EQ(monsters[key]["modelid"].get<int>(), m.model) << key;
        }
    }
    // And the lists of the dungeon's table.
    const auto conf = table("res/data/config/fuben/ExpFubenConf.json");
    // The table's lists are keyed by the mode as a string and hold wave w at index w - 1. They are
    // compared for modes 0 to 4; a higher mode such as 7 falls back to the last list.
    for (int mode = 0; mode <= 4; ++mode) {
        const auto& list = conf[0]["MonIds"][std::to_string(mode)];
        for (int w = 1; w <= 15; ++w) EXPECT_EQ(list[static_cast<std::size_t>(w - 1)].get<int>(), DevDungeon::waveMonster(mode, w).id);
    }
    EXPECT_EQ(DevDungeon::waveMonster(7, 1).id, 5041) << "the modes past the table's lists fight the last list's";
}

TEST_F(Dungeon, LeavingTakesTheHeroBackToTheVillageOnce) {
    EXPECT_TRUE(send(26, 33).empty()) << "nothing to leave in the village";
    EXPECT_TRUE(gm("@expkill").empty()) << "no kills outside";
    gm("@expfb");
    // Four seconds in, the run is still open, so the leave has to close it first: (20, 13) with
    // reason 3, then the scene change.
    clock += 4;
    const Frames back = send(26, 33);
    ASSERT_GE(back.size(), 2u);
    EXPECT_EQ(ids({back[0], back[1]}), (Ids{{20, 13}, {0, 13}})) << "a run left before its end ends first";
    Reader end(back[0]);
    EXPECT_EQ(end.u8(), 3) << "left by the player";
    EXPECT_EQ(end.i32(), 0);
    Reader scene(back[1]);
    EXPECT_EQ(scene.u16(), 0) << "a field scene";
    EXPECT_EQ(scene.u16(), devserver::kSceneId);
    EXPECT_EQ(world.heroPlace(roleId), (MapPoint{devserver::kSpawnX, devserver::kSpawnY}));
    // A second leave finds the hero in the village and gets no answer, like the one before the
    // entry.
    EXPECT_TRUE(send(26, 33).empty());
    EXPECT_NE(logText().find("left the experience dungeon after 0 kills"), std::string::npos);
}

// The (20, 10) answer: the entries left today, and the experience of a cleared run that waits to
// be claimed.
struct Data {
    int left = 0;
    std::uint32_t base = 0;
    bool operator==(const Data&) const = default;
};

void PrintTo(const Data& d, std::ostream* os) { *os << d.left << " left, base " << d.base; }

class ExpRun : public Dungeon {
protected:
    // Asks anew on each call, so the tests can compare the state before and after a step.
    Data data() {
        const Frames reply = send(20, 10, Body());
        EXPECT_EQ(ids(reply), (Ids{{20, 10}}));
        // The check above has already failed the test by now; this keeps reply[0] from reading an
        // empty list.
        if (reply.empty()) return {};
        Reader r(reply[0]);
        // Braces evaluate their items from left to right, so the byte is read before the u32.
        // Function arguments have no such guarantee, and swapped reads would garble both values.
        return Data{r.u8(), r.u32()};
    }
};

TEST_F(ExpRun, TwoEntriesADayAClearedRunLeavesItsExperienceToClaim) {
    EXPECT_EQ(data(), (Data{2, 0}));
    const Frames entry = send(20, 11, Body().u8(1));
    ASSERT_GE(entry.size(), 2u);
    EXPECT_EQ(ids({entry[0], entry[1]}), (Ids{{0, 13}, {20, 12}}));
    EXPECT_EQ(data(), (Data{1, 0})) << "one entry used";

    clock += 30;
    const Frames all = gm("@expwin");
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(ids({all.back()}), (Ids{{20, 13}}));
    Reader end(all.back());
    EXPECT_EQ(end.u8(), 2) << "all monsters killed";
    const int exp = end.i32();
    // Twelve waves of ten and three single leaders: 12 * 10 + 3 = 123 kills.
    EXPECT_EQ(exp, 123 * DevDungeon::kExpPerKill);
    end.i32();
    EXPECT_EQ(end.u8(), 15);
    // The run's length in seconds, the 30 the clock was moved by.
    EXPECT_EQ(end.i32(), 30);
    EXPECT_EQ(end.u8(), 1) << "the mode entered";
    EXPECT_TRUE(gm("@expkill").empty()) << "an ended run counts nothing";
    EXPECT_TRUE(gm("@expwin").empty());

    const Frames back = send(26, 33);
    EXPECT_EQ(ids({back.at(0)}), (Ids{{0, 13}})) << "an ended run leaves without another end";
    // The run's experience becomes claimable in full; the claim below decides how much of it the
    // hero gets.
    EXPECT_EQ(data(), (Data{1, static_cast<std::uint32_t>(exp)}));

    // Claimed at half: the reply, then that experience given to the new hero
    // (level 1, nothing gathered), passing levels as the hero table has them.
    const Frames claim = send(20, 44, Body().u8(1).u8(0));
    ASSERT_FALSE(claim.empty());
    EXPECT_EQ(ids({claim.front()}), (Ids{{20, 44}}));
    std::int64_t left = exp / 2;
    int expectLevel = 1;
    // Works out the expected level by hand, relying on rows in ascending level order. With made-up
    // limits of 100 and 200, 250 experience passes level 1, leaves 150 and stops at level 2. Once
    // a limit isn't reached, expectLevel stays put and the later rows are skipped.
    for (const auto& row : table("res/data/config/hero/HeroLevelConf.json")) {
        if (row.at("level").get<int>() != expectLevel || left < row.at("maxExp").get<std::int64_t>()) continue;
        left -= row.at("maxExp").get<std::int64_t>();
        ++expectLevel;
    }
    // The -1 makes the price check fail if no message brings the yuanbao. A field sent more than
    // once ends with its last value.
    std::int64_t heroLevel = 1, heroExp = 0, yuanbao = -1;
    for (const auto& f : claim) {
        if (f.systemId != 0 || f.subId != 7) continue;
        for (const auto& [field, value] : readPropertyList(f)) {
            if (field == "level") heroLevel = value;
            if (field == "expL") heroExp = value;
            if (field == "noBindYuanBao") yuanbao = value;
        }
    }
    // The half claim's price is the dungeon table's first of the mode's pair
    // (mode 1 here: its third element).
    const auto prices = table(devserver::kExpDungeonTableFile).at(0).at("GetExtraExpNeedYB");
    EXPECT_EQ(yuanbao, devserver::DevShop::Purse{}.yuanbao - prices.at(2).get<std::int64_t>()) << "the claim's yuanbao paid";
    // Makes sure that the claim passes at least one level; otherwise the comparison below would
    // say nothing about levelling.
    ASSERT_GT(expectLevel, 1);
    EXPECT_EQ(std::pair(heroLevel, heroExp), std::pair(std::int64_t{expectLevel}, left)) << "the claimed experience is the hero's";
    // The claim empties the base and uses up no entry.
    EXPECT_EQ(data(), (Data{1, 0}));
    EXPECT_TRUE(send(20, 44, Body().u8(2).u8(0)).empty()) << "nothing left to claim";

    // Spends the second entry and leaves at once, so the next request has none left to use.
    send(20, 11, Body().u8(0));
    send(26, 33);
    EXPECT_TRUE(send(20, 11, Body().u8(0)).empty()) << "no entry left";
    EXPECT_EQ(data(), (Data{0, 0})) << "a left run leaves no base";

    const Frames entries = gm("@expentries 2");
    EXPECT_EQ(ids(entries), (Ids{{20, 15}}));
    Reader r(entries.at(0));
    EXPECT_EQ(r.u8(), 2);
    EXPECT_EQ(r.u8(), 0);
}

}  // namespace
}  // namespace devservertest
