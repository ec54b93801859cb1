// The development world's timed scene activities: every floor's bosses and
// a floor's, the entry into the forbidden ground with its boss, list and
// owner, the drop log, and the entries of the bagua realm, the melee, the
// sealed beast and the hunt with their first messages; the bagua realm's
// own map, its boss on its timer, its beasts and herbs hunted for its tasks.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "gamecore/config/MonsterConfig.h"
#include "tests/devserver/DevWorldReaders.h"
#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevCreatures.h"
#include "tools/devserver/DevScenes.h"
#include "tools/devserver/DevTimedScenes.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;
using devserver::DevTimedScenes;

class TimedScenesWorld : public WorldTest {
protected:
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
    Frames gm(const std::string& line) { return send(9, 1, Body().u8(7).u8(0).str(line)); }
    // The world's timed frames after `seconds` more on its clock.
    Frames later(int seconds) {
        clock += seconds;
        return besidesTheBuffsEnd(world.tick());
    }
    static const native::Frame* find(const Frames& frames, int sys, int sub) {
        for (const auto& f : frames) {
            if (f.systemId == sys && f.subId == sub) return &f;
        }
        return nullptr;
    }
    static std::int16_t i16(Reader& r) { return static_cast<std::int16_t>(r.u16()); }
    // A normal attack at the creature from where the hero stands.
    Frames strike(const devserver::Creature& c) { return WorldTest::strike(roleId, c); }
    int countOf(int item) {
        int n = 0;
        for (const auto& st : world.items().bagOf(roleId)) n += st.itemId == item ? st.count : 0;
        return n;
    }
    // A sealed-beast flag list (10, 124): the score and the flags.
    static std::pair<int, std::vector<int>> flagsOf(const native::Frame& f) {
        Reader r(f);
        const int score = r.i32();
        std::vector<int> flags(r.u8());
        for (auto& v : flags) v = r.u8();
        EXPECT_TRUE(r.done());
        return {score, flags};
    }
    static bool has(const Frames& frames, int sys, int sub) {
        for (const auto& f : frames) {
            if (f.systemId == sys && f.subId == sub) return true;
        }
        return false;
    }
    std::int32_t roleId = 0;
};

TEST_F(TimedScenesWorld, EveryFloorAndOneFloorAreAnswered) {
    const Frames all = send(20, 71);
    ASSERT_EQ(ids(all), (Ids{{20, 71}}));
    EXPECT_EQ(Reader(all[0]).i32(), 15);
    const Frames floor = send(20, 67, Body().u8(2));
    ASSERT_EQ(ids(floor), (Ids{{20, 67}}));
    EXPECT_EQ(Reader(floor[0]).u8(), 5);
    EXPECT_TRUE(send(20, 67, Body().u8(9)).empty());
}

TEST_F(TimedScenesWorld, TheEntryPutsTheHeroByTheBossWithItsListAndOwner) {
    const Frames in = send(20, 68, Body().u8(1).u8(3).u8(0));
    EXPECT_TRUE(has(in, 0, 13));
    // The boss in the figure the monster table gives it (the first floor's third boss, 2202).
    const auto boss = std::find_if(in.begin(), in.end(), [](const native::Frame& f) { return f.systemId == 0 && f.subId == 2; });
    ASSERT_NE(boss, in.end());
    const Appeared shown = readAppearance(*boss);
    EXPECT_EQ(shown.id, 2202);
    EXPECT_EQ(shown.model, 2202) << "裂地狂狮's figure in the monster table";
    EXPECT_TRUE(MonsterConfig::getEntitySize(shown.model).has_value());
    EXPECT_TRUE(has(in, 20, 69));
    EXPECT_TRUE(has(in, 20, 70));
    EXPECT_TRUE(has(gm("@sljd 60"), 20, 70));
    EXPECT_TRUE(has(gm("@sljd kill"), 0, 5));
    EXPECT_TRUE(has(gm("@sceneout"), 0, 13));
    EXPECT_TRUE(has(send(26, 127), 26, 127));
}

// The dungeon HUD's exit (26, 33) leaves each scene for the village, as the
// GM line does; back in the village it has nothing to leave.
TEST_F(TimedScenesWorld, TheDungeonExitLeavesEachSceneForTheVillage) {
    for (const int activity : {15, 11, 3}) {
        SCOPED_TRACE(activity);
        ASSERT_TRUE(has(send(174, 213, Body().i32(activity)), 0, 13));
        const Frames out = send(26, 33);
        ASSERT_TRUE(has(out, 0, 13));
        for (const auto& f : out) {
            if (f.systemId != 0 || f.subId != 13) continue;
            Reader entry(f);
            EXPECT_EQ(entry.u16(), 0) << "no dungeon";
            EXPECT_EQ(entry.u16(), 1001) << "the village";
        }
    }
    EXPECT_FALSE(has(send(26, 33), 0, 13));
}

TEST_F(TimedScenesWorld, TheActivityEntriesMoveTheHeroInWithTheirFirstMessages) {
    const Frames bagua = send(174, 213, Body().i32(15));
    EXPECT_TRUE(has(bagua, 26, 123));
    EXPECT_TRUE(has(bagua, 26, 122));
    const Frames melee = gm("@melee");
    EXPECT_TRUE(has(melee, 138, 35));
    EXPECT_TRUE(has(melee, 138, 34));
    EXPECT_TRUE(has(gm("@melee end"), 138, 36));
    const Frames fyys = send(174, 213, Body().i32(3));
    EXPECT_TRUE(has(fyys, 10, 116));
    EXPECT_TRUE(has(fyys, 10, 124));
    EXPECT_TRUE(has(gm("@fyys end"), 10, 118));
    EXPECT_TRUE(has(send(174, 213, Body().i32(12)), 0, 13));
    EXPECT_TRUE(has(send(138, 14), 138, 12));
    EXPECT_TRUE(has(send(138, 12), 138, 11));
}

// The drop log's lines fell in the last half hour of the server's clock,
// newest last on the wire.
TEST_F(TimedScenesWorld, TheDropLogsLinesAreRecent) {
    const Frames log = send(26, 127);
    ASSERT_EQ(ids(log), (Ids{{26, 127}}));
    Reader r(log[0]);
    const int count = static_cast<std::int16_t>(r.u16());
    ASSERT_EQ(count, 5);
    const std::int64_t now = clock - devserver::kServerTimeBase;
    std::int64_t previous = 0;
    for (int i = 0; i < count; ++i) {
        r.str();
        r.str();
        r.str();
        r.i32();
        r.i32();
        r.i32();
        const std::int64_t time = r.i32();
        EXPECT_LE(time, now) << i;
        EXPECT_GE(time, now - 30 * 60) << i;
        EXPECT_GT(time, previous) << i;
        previous = time;
    }
    EXPECT_TRUE(r.done());
}

// Inside the melee the scores rise on their own and the ranks follow; the
// hero is one of the ranked players, in the same place in every list, and
// the run ends with the final table.
TEST_F(TimedScenesWorld, TheMeleeCountsOnItsOwnAndEndsWithTheFinalTable) {
    const Frames in = send(174, 213, Body().i32(11));
    const auto* own = find(in, 138, 34);
    ASSERT_NE(own, nullptr);
    {
        Reader r(*own);
        EXPECT_EQ(i16(r), 9) << "the hero's place among nine";
        EXPECT_EQ(r.i32(), 120);
        EXPECT_EQ(r.i8(), 3);
    }
    EXPECT_TRUE(later(4).empty()) << "not yet";
    const Frames step = later(1);
    ASSERT_NE(find(step, 138, 34), nullptr);
    ASSERT_NE(find(step, 138, 35), nullptr);
    Reader r(*find(step, 138, 34));
    const int place = i16(r);
    EXPECT_EQ(r.i32(), 190) << "the hero's score rose";
    // The full ranking puts the hero at the same place.
    const Frames ranking = send(138, 33);
    ASSERT_EQ(ids(ranking), (Ids{{138, 33}}));
    Reader all(ranking[0]);
    ASSERT_EQ(i16(all), 9);
    int heroAt = 0, previous = 1 << 30;
    for (int i = 1; i <= 9; ++i) {
        const std::string name = all.str();
        i16(all);
        const int score = all.i32();
        all.i32();
        all.i8();
        EXPECT_LE(score, previous) << "by score";
        previous = score;
        if (name == "青云子") heroAt = i;
    }
    EXPECT_EQ(heroAt, place);
    for (int s = 2; s <= 5; ++s) EXPECT_NE(find(later(5), 138, 34), nullptr) << s;
    const Frames end = later(5);
    const auto* table = find(end, 138, 36);
    ASSERT_NE(table, nullptr) << "the sixth step ends the melee";
    Reader t(*table);
    EXPECT_EQ(i16(t), 9);
    EXPECT_TRUE(later(30).empty()) << "nothing after the end";
}

// The sealed beast's award grades are the client's table's; the hero's score
// rises step by step and makes the next grade claimable, which a claim then
// takes; the run ends with the final ranking, the hero's name in it.
TEST_F(TimedScenesWorld, TheSealedBeastScoreReachesTheTablesGradesAndEndsWithTheFinalRanking) {
    const auto grades = table("res/data/config/guild/guildFYYS.json").at("PersonalAward");
    ASSERT_EQ(grades.size(), 3u);
    ASSERT_EQ(grades[1].at("jifen"), 300);
    const Frames in = send(174, 213, Body().i32(3));
    ASSERT_NE(find(in, 10, 124), nullptr);
    EXPECT_EQ(flagsOf(*find(in, 10, 124)), (std::pair<int, std::vector<int>>{260, {2, 0, 0}}))
        << "one flag per grade of the table: the first claimed, 260 short of 300";
    EXPECT_EQ(flagsOf(send(10, 124, Body().i8(2)).at(0)).second, (std::vector<int>{2, 0, 0})) << "not reached yet";
    const Frames step = later(6);
    ASSERT_NE(find(step, 10, 124), nullptr);
    EXPECT_EQ(flagsOf(*find(step, 10, 124)), (std::pair<int, std::vector<int>>{350, {2, 1, 0}}));
    ASSERT_NE(find(step, 10, 116), nullptr);
    ASSERT_NE(find(step, 10, 115), nullptr);
    EXPECT_EQ(flagsOf(send(10, 124, Body().i8(2)).at(0)).second, (std::vector<int>{2, 2, 0}));
    for (int s = 2; s <= 7; ++s) ASSERT_NE(find(later(6), 10, 115), nullptr) << s;
    const Frames end = later(6);
    const auto* final = find(end, 10, 118);
    ASSERT_NE(final, nullptr);
    Reader r(*final);
    const int count = r.i32();
    bool heroListed = false;
    std::set<std::string> names;
    for (int i = 0; i < count; ++i) {
        r.i32();
        const std::string name = r.str();
        heroListed = heroListed || name == "青云子";
        // Each fighter by a name of its own, as players are named (no
        // "云游子1", "云游子9" made of one name and a number).
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        EXPECT_EQ(name.find_first_of("0123456789"), std::string::npos) << name;
    }
    EXPECT_TRUE(heroListed);
    r.i32();
    EXPECT_EQ(r.i32(), 260 + 7 * 90) << "seven steps before the end";
    EXPECT_EQ(r.str(), "青云子");
    EXPECT_EQ(r.u8(), 1) << "the final ranking";
}

// In the forbidden ground the owner's HP falls on its own, the hero takes the
// boss over, and the boss dies, the floor's list coming with it.
TEST_F(TimedScenesWorld, TheForbiddenGroundsBossLosesHpChangesOwnerAndDies) {
    send(20, 68, Body().u8(1).u8(3).u8(0));
    auto ownerOf = [](const native::Frame& f) {
        Reader r(f);
        const int hp = r.u8();
        return std::make_pair(hp, r.str());
    };
    const Frames first = later(5);
    ASSERT_NE(find(first, 20, 70), nullptr);
    EXPECT_EQ(ownerOf(*find(first, 20, 70)), std::make_pair(85, std::string("云游子")));
    later(5);
    const Frames third = later(5);
    ASSERT_NE(find(third, 20, 70), nullptr);
    EXPECT_EQ(ownerOf(*find(third, 20, 70)), std::make_pair(55, std::string("青云子")));
    later(5);
    later(5);
    later(5);
    const Frames dies = later(5);
    EXPECT_TRUE(has(dies, 0, 5));
    EXPECT_TRUE(has(dies, 20, 69));
    EXPECT_TRUE(later(10).empty());
}

// The bagua realm's hunts go on by themselves; a task that reaches its target
// can be claimed, one that has not cannot.
TEST_F(TimedScenesWorld, TheBaguaHuntsGoOnAndAFinishedTaskIsClaimed) {
    send(174, 213, Body().i32(15));
    auto progress = [](const native::Frame& f) {
        Reader r(f);
        std::vector<std::pair<int, int>> out(r.u8());
        for (auto& [count, claimed] : out) {
            r.u8();
            count = static_cast<std::int16_t>(r.u16());
            claimed = r.u8();
        }
        return out;
    };
    EXPECT_EQ(progress(send(26, 124, Body().u8(2)).at(0))[1], std::make_pair(39, 0)) << "39 of 40: not claimable";
    const Frames step = later(6);
    ASSERT_NE(find(step, 26, 122), nullptr);
    EXPECT_EQ(progress(*find(step, 26, 122)),
              (std::vector<std::pair<int, int>>{{0, 0}, {40, 0}, {16, 0}, {8, 0}}));
    EXPECT_EQ(progress(send(26, 124, Body().u8(2)).at(0))[1], std::make_pair(40, 1));
    EXPECT_TRUE(has(send(26, 33), 0, 13));
    EXPECT_TRUE(later(60).empty()) << "outside nothing counts";
}

// The bagua realm's boss comes when the countdown the entry sends ends:
// the table's boss on the table's tile, on ground the hero can reach. It is
// fought; its fall sends the boss time after a death and puts the table's
// award into the bag, and when that time is over it comes again. A GM
// countdown takes a standing boss away until it ends; leaving the realm
// ends it all.
TEST_F(TimedScenesWorld, TheBaguaBossComesOnItsTimerIsFoughtAndComesAgain) {
    std::ifstream file(DevTimedScenes::kBaguaTableFile);
    const auto boss = nlohmann::json::parse(file).at("bossConf").at(0);
    const int bossId = boss.at("monId").get<int>();
    const int award = boss.at("awards").at(0).at("id").get<int>();
    const int respawn = boss.at("afterDieFreshTime").get<int>();
    const std::pair<int, int> tile{boss.at("bornArea").at(0).get<int>(), boss.at("bornArea").at(1).get<int>()};

    const Frames in = send(174, 213, Body().i32(15));
    const native::Frame* times = find(in, 26, 123);
    ASSERT_NE(times, nullptr);
    Reader t(*times);
    t.i32();
    const int countdown = t.i32();
    const auto standing = [&]() -> std::optional<devserver::Creature> {
        for (const auto& c : world.creatures()) {
            if (c.id == bossId && c.alive) return c;
        }
        return std::nullopt;
    };
    EXPECT_FALSE(standing()) << "no boss before its time";
    for (const auto& f : later(countdown - 1)) EXPECT_FALSE(f.systemId == 0 && f.subId == 2);
    const auto comes = [&](const Frames& frames) {
        const native::Frame* shown = find(frames, 0, 2);
        EXPECT_NE(shown, nullptr) << "the boss comes into the scene";
        if (shown) {
            Reader r(*shown);
            r.str();
            EXPECT_EQ(r.i32(), bossId);
        }
        const auto b = standing();
        ASSERT_TRUE(b);
        EXPECT_EQ(std::make_pair(b->tileX, b->tileY), tile) << "the table's tile";
        EXPECT_TRUE(devserver::walkableIn(DevTimedScenes::kBaguaScene, b->tileX, b->tileY));
    };
    comes(later(1));

    const devserver::Creature first = *standing();
    gm(fmt::format("@goto {} {}", first.tileX, first.tileY + 1));
    const int awardsBefore = countOf(award);
    Frames fall;
    for (int i = 0; i < 120 && standing(); ++i) fall = strike(first);
    ASSERT_FALSE(standing()) << "the boss falls";
    const native::Frame* again = find(fall, 26, 125);
    ASSERT_NE(again, nullptr) << "the boss time after a death";
    EXPECT_EQ(Reader(*again).i32(), respawn);
    EXPECT_EQ(countOf(award), awardsBefore + 1) << "the boss's award";
    for (const auto& f : later(respawn - 1)) {
        if (f.systemId != 0 || f.subId != 2) continue;
        Reader r(f);
        r.str();
        EXPECT_NE(r.i32(), bossId) << "not before its time";
    }
    comes(later(1));

    const std::uint64_t handle = standing()->handle;
    EXPECT_NE(handle, first.handle) << "a new boss";
    const Frames reset = gm("@bagua boss 10");
    const native::Frame* gone = find(reset, 0, 5);
    ASSERT_NE(gone, nullptr) << "the standing boss leaves for the new countdown";
    EXPECT_EQ(Reader(*gone).u64(), handle);
    EXPECT_EQ(Reader(*find(reset, 26, 125)).i32(), 10);
    EXPECT_FALSE(standing());
    comes(later(10));

    ASSERT_TRUE(has(send(26, 33), 0, 13));
    for (const auto& c : world.creatures()) EXPECT_NE(c.id, bossId) << "no realm boss in the village";
    for (const auto& f : later(respawn + 60)) EXPECT_FALSE(f.systemId == 0 && f.subId == 2) << "none comes outside";
    ASSERT_TRUE(has(send(174, 213, Body().i32(15)), 0, 13));
    EXPECT_FALSE(standing()) << "a new visit waits for the countdown again";
}

// The realm's table: its born areas (herbs, then the three beasts) and entry points.
struct BaguaPlaces {
    struct Ground {
        int monsterId, count, x0, y0, x1, y1;
    };
    std::vector<Ground> grounds;
    std::vector<std::pair<int, int>> entries;
    std::pair<int, int> boss;
};
BaguaPlaces baguaPlaces() {
    std::ifstream file(DevTimedScenes::kBaguaTableFile);
    const auto table = nlohmann::json::parse(file);
    BaguaPlaces out;
    for (const auto& row : table.at("monsterConf")) {
        const auto a = row.at("bornArea").get<std::vector<int>>();
        out.grounds.push_back({row.at("monId").get<int>(), row.at("count").get<int>(), a[0], a[1], a[2], a[3]});
    }
    const auto pos = table.at("enterPos").get<std::vector<int>>();
    for (std::size_t i = 0; i + 1 < pos.size(); i += 2) out.entries.emplace_back(pos[i], pos[i + 1]);
    const auto b = table.at("bossConf").at(0).at("bornArea").get<std::vector<int>>();
    out.boss = {b[0], b[1]};
    return out;
}

// The realm is drawn on a map of its own, large enough for every place its
// table names: each tile of the hunting grounds, the boss's tile and the
// entry points is floor that a walk from where the hero comes in reaches.
// Walks and GM moves are bounded by that map there, by the village's in
// the village.
TEST_F(TimedScenesWorld, TheBaguaRealmHasAMapOfItsOwnWithEveryPlaceOfItsTableOnIt) {
    const devserver::WorldScene* realm = devserver::worldScene(DevTimedScenes::kBaguaScene);
    ASSERT_NE(realm, nullptr) << "the realm's map is read";
    const BaguaPlaces places = baguaPlaces();
    const devserver::MapBounds bounds = devserver::sceneBounds(DevTimedScenes::kBaguaScene);
    EXPECT_GT(bounds.tilesX, devserver::kMapTilesX);
    EXPECT_GT(bounds.tilesY, devserver::kMapTilesY);

    const std::pair<int, int> entry{DevTimedScenes::kBaguaEntryTileX, DevTimedScenes::kBaguaEntryTileY};
    EXPECT_NE(std::find(places.entries.begin(), places.entries.end(), entry), places.entries.end())
        << "one of the table's entry points";
    std::set<std::pair<int, int>> seen{entry};
    std::vector<std::pair<int, int>> queue{entry};
    while (!queue.empty()) {
        const auto [x, y] = queue.back();
        queue.pop_back();
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const std::pair<int, int> n{x + dx, y + dy};
            if (bounds.holdsTile(n.first, n.second) && realm->walkable(n.first, n.second) && seen.insert(n).second) {
                queue.push_back(n);
            }
        }
    }
    std::vector<std::pair<int, int>> wanted(places.entries);
    wanted.push_back(places.boss);
    for (const auto& g : places.grounds) {
        for (int y = g.y0; y <= g.y1; ++y) {
            for (int x = g.x0; x <= g.x1; ++x) wanted.emplace_back(x, y);
        }
    }
    for (const auto& tile : wanted) EXPECT_TRUE(seen.count(tile)) << tile.first << ", " << tile.second;

    // In the realm: the hero at its entry, a GM move and a walk across it.
    const Frames in = send(174, 213, Body().i32(15));
    ASSERT_TRUE(has(in, 0, 13));
    const auto at = world.heroPlace(roleId).value();
    EXPECT_EQ(std::make_pair(static_cast<int>(at.x) / 32, static_cast<int>(at.y) / 32), entry);
    EXPECT_TRUE(has(gm(fmt::format("@goto {} {}", places.boss.first, places.boss.second + 2)), 0, 1));
    const auto far = world.heroPlace(roleId).value();
    EXPECT_EQ(static_cast<int>(far.x) / 32, places.boss.first);
    const Frames walk = send(1, 1, Body().i32(static_cast<int>(far.x)).i32(static_cast<int>(far.y)).i32(220 * 32).i32(120 * 32));
    EXPECT_FALSE(has(walk, 0, 1)) << "a walk to the far side of the realm is taken";
    EXPECT_TRUE(gm(fmt::format("@goto {} {}", bounds.tilesX, 10)).empty()) << "off the realm's map";
    ASSERT_TRUE(has(send(26, 33), 0, 13));
    EXPECT_TRUE(gm("@goto 100 10").empty()) << "off the village's map";
}

// The realm's hunting grounds stand as its table says: its spirit beasts
// (monsters, the row's count in the row's born area) and its herbs
// (collectables). A beast of a task's that falls to the hero counts for
// that task, up to its count; another counts nothing. A gathered herb
// leaves and grows again; the monster search points at the nearest beast.
TEST_F(TimedScenesWorld, TheBaguaRealmsBeastsAndHerbsAreHuntedForItsTasks) {
    const BaguaPlaces places = baguaPlaces();
    const Frames in = send(174, 213, Body().i32(15));
    ASSERT_TRUE(has(in, 0, 13));
    const auto creatures = world.creatures();
    std::map<std::int32_t, std::uint64_t> herbs;  // the herbs shown: handle by id
    for (const auto& g : places.grounds) {
        SCOPED_TRACE(g.monsterId);
        const MonsterRow* row = MonsterConfig::getMonsterById(g.monsterId);
        ASSERT_NE(row, nullptr);
        if (row->entityType == 12) {
            int shown = 0;
            for (const auto& f : in) {
                if (f.systemId != 0 || f.subId != 2) continue;
                Reader r(f);
                r.str();
                if (r.i32() != g.monsterId) continue;
                const std::uint64_t handle = r.u64();
                EXPECT_EQ(r.u8(), 12) << "a collectable";
                const int x = r.i32() / 32;
                const int y = r.i32() / 32;
                EXPECT_TRUE(x >= g.x0 && x <= g.x1 && y >= g.y0 && y <= g.y1) << x << ", " << y;
                herbs[g.monsterId] = handle;
                ++shown;
            }
            EXPECT_EQ(shown, g.count);
            continue;
        }
        const auto n = std::count_if(creatures.begin(), creatures.end(), [&](const devserver::Creature& c) {
            return c.id == g.monsterId && c.alive && c.tileX >= g.x0 && c.tileX <= g.x1 && c.tileY >= g.y0 &&
                   c.tileY <= g.y1;
        });
        EXPECT_EQ(n, g.count);
    }

    const auto tasks = [](const Frames& frames) {
        std::vector<int> out;
        for (const auto& f : frames) {
            if (f.systemId != 26 || f.subId != 122) continue;
            Reader r(f);
            out.assign(r.u8(), 0);
            for (int& count : out) {
                r.u8();
                count = static_cast<std::int16_t>(r.u16());
                r.u8();
            }
        }
        return out;
    };
    const auto beast = [&](int id) {
        for (const auto& c : world.creatures()) {
            if (c.id == id && c.alive) return c;
        }
        ADD_FAILURE() << "no " << id << " alive";
        return devserver::Creature{};
    };
    // The hero fells one: the answers to the blows.
    const auto fell = [&](int id) {
        const devserver::Creature c = beast(id);
        gm(fmt::format("@goto {} {}", c.tileX, c.tileY));
        Frames all;
        for (int i = 0; i < 60; ++i) {
            for (auto& f : strike(c)) all.push_back(std::move(f));
            const auto now = world.creatures();
            const auto it = std::find_if(now.begin(), now.end(), [&](const auto& o) { return o.handle == c.handle; });
            if (it == now.end() || !it->alive) return all;
        }
        ADD_FAILURE() << "monster " << c.handle << " never fell";
        return all;
    };
    const std::vector<int> start = tasks(in);
    ASSERT_EQ(start.size(), 4u);
    const int fire = places.grounds[1].monsterId, water = places.grounds[2].monsterId,
              earth = places.grounds[3].monsterId;

    // The monster search from the fire beasts' ground points at one of them.
    gm(fmt::format("@goto {} {}", places.grounds[1].x0, places.grounds[1].y0));
    const Frames searched = send(0, 57);
    const native::Frame* search = find(searched, 0, 57);
    ASSERT_NE(search, nullptr);
    Reader sr(*search);
    const int sx = static_cast<std::int16_t>(sr.u16()), sy = static_cast<std::int16_t>(sr.u16());
    const auto near = world.creatures();
    EXPECT_TRUE(std::any_of(near.begin(), near.end(), [&](const auto& c) {
        return c.id == fire && c.alive && c.tileX == sx && c.tileY == sy;
    })) << sx << ", " << sy;

    EXPECT_EQ(tasks(fell(fire)), (std::vector<int>{start[0], start[1] + 1, start[2], start[3]}));
    EXPECT_EQ(tasks(fell(water)), (std::vector<int>{start[0], start[1] + 1, start[2] + 1, start[3]}));
    EXPECT_EQ(tasks(fell(earth)), (std::vector<int>{start[0], start[1] + 1, start[2] + 1, start[3] + 1}));
    if (start[1] + 1 >= 40) {
        EXPECT_TRUE(tasks(fell(fire)).empty()) << "a task at its count counts no more";
    }

    // A herb gathered leaves the scene, and grows again.
    ASSERT_EQ(herbs.size(), 1u);
    const std::uint64_t herb = herbs.begin()->second;
    const Frames gathered = send(26, 24, Body().i64(static_cast<std::int64_t>(herb)).i32(0).i32(0).i32(0));
    const native::Frame* gone = find(gathered, 0, 5);
    ASSERT_NE(gone, nullptr) << "the gathered herb leaves";
    EXPECT_EQ(Reader(*gone).u64(), herb);
    const std::vector<int> afterGather = tasks(gathered);
    if (start[0] < 20) {
        ASSERT_EQ(afterGather.size(), 4u);
        EXPECT_EQ(afterGather[0], start[0] + 1);
    } else {
        EXPECT_TRUE(afterGather.empty()) << "the gathering task is at its count";
    }
    EXPECT_FALSE(has(send(26, 24, Body().i64(static_cast<std::int64_t>(herb)).i32(0).i32(0).i32(0)), 26, 122)) << "gone: nothing to gather";
    clock += devserver::DevCreatures::kRegrowSeconds;
    const Frames beat = send(0, 2);
    EXPECT_TRUE(std::any_of(beat.begin(), beat.end(), [&](const native::Frame& f) {
        if (f.systemId != 0 || f.subId != 2) return false;
        Reader r(f);
        r.str();
        r.i32();
        return r.u64() == herb;
    })) << "the herb grows again";
    ASSERT_TRUE(has(send(26, 33), 0, 13));
    EXPECT_FALSE(has(send(26, 24, Body().i64(static_cast<std::int64_t>(herb)).i32(0).i32(0).i32(0)), 26, 122)) << "not in the village";
}

}  // namespace
}  // namespace devservertest
