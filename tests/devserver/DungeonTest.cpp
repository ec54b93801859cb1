// The development world's experience dungeon: entered by "@expfb", one
// progress message (20, 12) per kill (from a real fight and from
// "@expkill"), the waves rolling on, and the leave (26, 33) back to the
// village.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevCombat.h"
#include "tools/devserver/DevDungeon.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;
using devserver::DevDungeon;
using devserver::MapPoint;

struct Progress {
    int wave = 0, totalKills = 0, exp = 0, waveKills = 0, seconds = 0;
    bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& p, std::ostream* os) {
    *os << "wave " << p.wave << " kills " << p.totalKills << " exp " << p.exp << " in wave " << p.waveKills
        << " left " << p.seconds;
}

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
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
    Frames gm(const std::string& line) { return send(9, 1, Body().u8(7).u8(0).str(line)); }
    std::int32_t roleId = 0;
};

TEST_F(Dungeon, TheGmLineEntersTheDungeonAndEveryKillReportsProgress) {
    const Frames entry = gm("@expfb");
    ASSERT_GE(entry.size(), 2u);
    EXPECT_EQ(ids({entry[0]}), (Ids{{0, 13}}));
    Reader scene(entry[0]);
    EXPECT_EQ(scene.u16(), DevDungeon::kExpFuben) << "the entry names the dungeon";
    EXPECT_EQ(scene.u16(), devserver::kSceneId);
    EXPECT_EQ(readProgress(entry[1]), (Progress{1, 0, 0, 0, 300}));
    EXPECT_EQ(ids({entry.begin() + 2, entry.end()}), withCreatures({})) << "the monsters are in it";

    clock += 1;
    const Frames three = gm("@expkill 3");
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(readProgress(three[0]), (Progress{1, 1, 120, 1, 299}));
    EXPECT_EQ(readProgress(three[2]), (Progress{1, 3, 360, 3, 299}));
    // The wave of 3 is done: the next kill opens wave 2.
    EXPECT_EQ(readProgress(gm("@expkill").at(0)), (Progress{2, 4, 480, 1, 299}));
    const Frames rest = gm("@expkill 20");
    EXPECT_EQ(readProgress(rest.back()), (Progress{3, 24, 2880, 16, 299})) << "the last wave goes on counting";

    for (const char* bad : {"@expkill 0", "@expkill 51", "@expkill x", "@expkill 2 3", "@expfb now"}) {
        EXPECT_TRUE(gm(bad).empty()) << bad;
    }
}

TEST_F(Dungeon, AMonsterKilledInAFightCountsOnce) {
    gm("@expfb");
    const auto monsters = world.creatures();
    const auto it = std::find_if(monsters.begin(), monsters.end(), [](const devserver::Creature& c) { return c.type == 1; });
    ASSERT_NE(it, monsters.end());
    ASSERT_EQ(ids(gm(fmt::format("@goto {} {}", it->tileX, it->tileY))), (Ids{{0, 1}}));
    const MapPoint at = world.heroPlace(roleId).value();
    const MapPoint aim{it->tileX * 32.0 + 16.0, it->tileY * 32.0 + 16.0};
    std::vector<Progress> seen;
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
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].totalKills, 1);
    EXPECT_EQ(seen[0].waveKills, 1);
}

TEST_F(Dungeon, LeavingTakesTheHeroBackToTheVillageOnce) {
    EXPECT_TRUE(send(26, 33).empty()) << "nothing to leave in the village";
    EXPECT_TRUE(gm("@expkill").empty()) << "no kills outside";
    gm("@expfb");
    const Frames back = send(26, 33);
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(ids({back[0]}), (Ids{{0, 13}}));
    Reader scene(back[0]);
    EXPECT_EQ(scene.u16(), 0) << "a field scene";
    EXPECT_EQ(scene.u16(), devserver::kSceneId);
    EXPECT_EQ(world.heroPlace(roleId), (MapPoint{devserver::kSpawnX, devserver::kSpawnY}));
    EXPECT_TRUE(send(26, 33).empty());
    EXPECT_NE(logText().find("left the experience dungeon after 0 kills"), std::string::npos);
}

}  // namespace
}  // namespace devservertest
