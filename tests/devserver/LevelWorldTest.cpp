// The hero's level in the development world: a new role's hero message with
// its experience words (the high halves set at level 1), the GM line
// "@level" and the level a handed-in quest gives, each sent as one property
// list in the hero table's order and kept for the role.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "gamecore/struct/PlayerPropertyRows.h"
#include "tests/devserver/DevWorldReaders.h"
#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevHeroProps.h"
#include "tools/devserver/DevLevel.h"
#include "tools/devserver/DevQuests.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;
using Values = std::map<std::string, std::int64_t>;

std::uint64_t joined(std::int64_t high, std::int64_t low) {
    return (static_cast<std::uint64_t>(high) << 32) + static_cast<std::uint64_t>(low);
}

class Levels : public WorldTest {
protected:
    // A new role enters; its hero message.
    native::Frame enter() {
        logIn("dev01");
        roleId = create("青云子").first;
        const Frames entry = send(255, 5, Body().i32(roleId).str("corvel"));
        for (const auto& f : entry) {
            if (f.systemId == 0 && f.subId == 3) return f;
        }
        ADD_FAILURE() << "no hero message";
        return {};
    }
    Frames gm(const std::string& line) { return send(9, 1, Body().u8(7).u8(0).str(line)); }
    int listedLevel() {
        const RoleList list = roleList();
        for (const auto& role : list.roles) {
            if (role.id == roleId) return role.level;
        }
        return 0;
    }
    std::int32_t roleId = 0;
};

TEST_F(Levels, ANewRolesExperienceFitsItsLowWords) {
    const Values hero = readHeroMessage(enter());
    EXPECT_EQ(hero.at("level"), 1);
    EXPECT_EQ(hero.at("expL"), 100);
    EXPECT_EQ(hero.at("expH"), 0);
    EXPECT_EQ(hero.at("maxExpL"), 500);
    EXPECT_EQ(hero.at("maxExpH"), 0);
    EXPECT_EQ(joined(hero.at("expH"), hero.at("expL")), 100u);
    EXPECT_EQ(joined(hero.at("maxExpH"), hero.at("maxExpL")), 500u);
    EXPECT_EQ(hero.at("fightValue"), devserver::kBaseFightValue);
}

// "@level": the level first, then the figures of that level, high words 0; the slots the new level opens bring their skills (5, 3),
// and the features the level opens come last as the open word (0, 7).
TEST_F(Levels, TheGmLineSetsTheLevelAndItsFigures) {
    enter();
    struct Case {
        int level;
        Ids frames;
        std::vector<int> learnt;
    };
    const Case cases[] = {
        {5, {{0, 7}, {0, 7}}, {}},                      // no slot opens below level 6; 充值 (level 1) opens
        {12, {{0, 7}, {5, 3}, {5, 3}, {0, 7}}, {6, 7}},  // slots 2 (level 6) and 3 (level 12); 福利大厅 (10)
        {1, {{0, 7}}, {}},                              // lower: the figures of a new role, nothing learnt or closed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const Frames answer = gm(fmt::format("@level {}", c.level));
        ASSERT_EQ(ids(answer), c.frames);
        const auto rows = readPropertyList(answer[0]);
        ASSERT_EQ(rows.size(), 7u);
        EXPECT_EQ(rows[0], (std::pair<std::string, std::int64_t>{"level", c.level})) << "the level comes first";
        Values v(rows.begin(), rows.end());
        const std::int64_t lv = c.level;
        EXPECT_EQ(v.at("fightValue"), devserver::kBaseFightValue + (lv - 1) * devserver::kFightValuePerLevel);
        EXPECT_EQ(v.at("expH"), 0);
        EXPECT_EQ(v.at("maxExpH"), 0);
        if (c.level > 1) {
            EXPECT_EQ(v.at("expL"), 40 * lv * lv);
            EXPECT_EQ(v.at("maxExpL"), 100 * lv * lv);
        }
        EXPECT_EQ(v.at("vip"), lv / 10);
        std::vector<int> learnt;
        for (std::size_t i = 1; i < answer.size(); ++i) {
            if (answer[i].systemId == 5) learnt.push_back(Reader(answer[i]).u16());
        }
        EXPECT_EQ(learnt, c.learnt);
        EXPECT_EQ(listedLevel(), c.level) << "the role keeps it";
    }
    for (const char* bad : {"@level 0", "@level 256", "@level x", "@level 3 4", "@level"}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(gm(bad).empty());
        EXPECT_EQ(listedLevel(), 1);
    }
    EXPECT_NE(logText().find("@level needs a level 1..255"), std::string::npos) << logText();
}

// Handing in the first quest of the chain is rewarded with a level.
TEST_F(Levels, AHandedInQuestRaisesTheLevelByOne) {
    enter();
    const auto npc = [&](int op, int quest) {
        return send(0, 5, Body().i64(2000001).u8(static_cast<std::uint8_t>(op)).u32(static_cast<std::uint32_t>(quest)));
    };
    ASSERT_EQ(ids(npc(1, devserver::kQuestKillWolves)), (Ids{{0, 11}, {6, 2}}));
    EXPECT_EQ(ids(npc(2, devserver::kQuestKillWolves)), (Ids{{0, 11}})) << "not done: no reward";

    // Three wolves, each beaten with normal attacks where it stands.
    int killed = 0;
    for (const auto& wolf : world.creatures()) {
        if (wolf.id != devserver::kWolfId) continue;
        ASSERT_FALSE(gm(fmt::format("@goto {} {}", wolf.tileX, wolf.tileY)).empty());
        const int x = wolf.tileX * 32 + 16;
        const int y = wolf.tileY * 32 + 16;
        for (int i = 0; i < 10; ++i) {
            const Frames hit = send(5, 2,
                                    Body()
                                        .u16(1)
                                        .i64(static_cast<std::int64_t>(wolf.handle))
                                        .u16(static_cast<std::uint16_t>(x))
                                        .u16(static_cast<std::uint16_t>(y))
                                        .u8(2));
            if (!hit.empty() && hit.back().systemId == 6) {
                ++killed;
                break;
            }
        }
    }
    ASSERT_EQ(killed, devserver::kWolfCount);

    const Frames handIn = npc(2, devserver::kQuestKillWolves);
    // The level, then the open word with 充值 (level 1).
    ASSERT_EQ(ids(handIn), (Ids{{0, 11}, {6, 3}, {6, 9}, {0, 7}, {0, 7}}));
    const auto rows = readPropertyList(handIn[3]);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (std::pair<std::string, std::int64_t>{"level", 2}));
    EXPECT_EQ(listedLevel(), 2);
}

}  // namespace
}  // namespace devservertest
