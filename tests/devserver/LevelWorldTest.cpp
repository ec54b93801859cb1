// The hero's level in the development world: a new role's hero message with
// the figures of the hero table's first row, the GM line "@level" and the
// experience a handed-in quest gives, each sent as one property list in the
// hero property table's order and kept for the role.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "gamecore/struct/PlayerPropertyRows.h"
#include "tests/devserver/DevWorldReaders.h"
#include "tests/devserver/DevWorldTestSupport.h"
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

// The figures of a level as the shipped hero table gives them, read here
// independently of the world: field name to value.
Values tableRow(int level) {
    const auto rows = table("res/data/config/hero/HeroLevelConf.json");
    const auto& row = rows.at(static_cast<std::size_t>(level - 1));
    EXPECT_EQ(row.at("level").get<int>(), level);
    return Values{{"maxHp", row.at("maxHp").get<std::int64_t>()},       {"hp", row.at("maxHp").get<std::int64_t>()},
                  {"attack", row.at("attack").get<std::int64_t>()},     {"defence", row.at("defence").get<std::int64_t>()},
                  {"hit", row.at("hit").get<std::int64_t>()},           {"tenacity", row.at("tenacity").get<std::int64_t>()},
                  {"fightValue", row.at("fightValue").get<std::int64_t>()},
                  {"maxExpL", row.at("maxExp").get<std::int64_t>()}};
}

TEST_F(Levels, ANewRolesFiguresAreTheHeroTablesFirstRow) {
    const Values hero = readHeroMessage(enter());
    EXPECT_EQ(hero.at("level"), 1);
    for (const auto& [field, value] : tableRow(1)) EXPECT_EQ(hero.at(field), value) << field;
    EXPECT_EQ(hero.at("maxHp"), 1200);
    EXPECT_EQ(joined(hero.at("expH"), hero.at("expL")), 0u) << "a new role has gathered nothing";
    EXPECT_EQ(joined(hero.at("maxExpH"), hero.at("maxExpL")), 500u);
}

// "@level": the level first, then the figures of that level as the hero
// table gives them, high words 0; the slots the new level opens bring their
// skills (5, 3), and the features the level opens come last as the open word
// (0, 7).
TEST_F(Levels, TheGmLineSetsTheLevelAndItsFigures) {
    enter();
    struct Case {
        int level;
        Ids frames;
        std::vector<int> learnt;
    };
    const Case cases[] = {
        {5, {{0, 7}}, {}},                               // no slot and no feature opens below level 6
        // Slots 2 (level 6) and 3 (level 12); 福利大厅 (10), 时装 (12); the
        // village head's branch quests of level 10.
        // The VIP state follows each change of the level's VIP credit (VIP 1, 5, 0).
        {12, {{0, 7}, {5, 3}, {5, 3}, {0, 7}, {6, 9}, {80, 1}}, {6, 7}},
        // Slot 4 (level 20); the features up to 55; the title of level 30 gained; the
        // treasure waves' branch quest (40).
        {55, {{0, 7}, {5, 3}, {0, 7}, {0, 7}, {43, 2}, {6, 9}, {80, 1}}, {8}},
        {1, {{0, 7}, {80, 1}}, {}},                      // lower: the figures of a new role, nothing learnt or closed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const Frames answer = gm(fmt::format("@level {}", c.level));
        ASSERT_EQ(ids(answer), c.frames);
        const auto rows = readPropertyList(answer[0]);
        EXPECT_EQ(rows[0], (std::pair<std::string, std::int64_t>{"level", c.level})) << "the level comes first";
        Values v(rows.begin(), rows.end());
        for (const auto& [field, value] : tableRow(c.level)) EXPECT_EQ(v.at(field), value) << field;
        EXPECT_EQ(v.at("expL"), 0) << "nothing gathered in the level set";
        EXPECT_EQ(v.at("expH"), 0);
        EXPECT_EQ(v.at("maxExpH"), 0);
        EXPECT_EQ(v.at("vip"), c.level / 10);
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

// Handing in the first quest of the chain gives its experience award: with
// the three wolves' experience (10 a monster level) it passes level 1 (500)
// and leaves the rest gathered in level 2; each kill's experience went out
// as the experience rows alone.
TEST_F(Levels, AHandedInQuestsExperienceRaisesTheLevel) {
    enter();
    const auto npc = [&](int op, int quest) {
        return send(0, 5, Body().i64(2000001).u8(static_cast<std::uint8_t>(op)).u32(static_cast<std::uint32_t>(quest)));
    };
    ASSERT_EQ(ids(npc(1, devserver::kQuestKillWolves)).front(), (std::pair<int, int>{0, 11}));
    EXPECT_EQ(ids(npc(2, devserver::kQuestKillWolves)), (Ids{{0, 11}})) << "not done: no reward";

    // Three wolves, each beaten with normal attacks where it stands.
    int killed = 0;
    std::int64_t gathered = 0;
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
            const auto exp = std::find_if(hit.begin(), hit.end(), [](const native::Frame& f) {
                return f.systemId == 0 && f.subId == 7;
            });
            if (exp == hit.end()) continue;
            const auto rows = readPropertyList(*exp);
            ASSERT_EQ(rows.size(), 2u) << "the experience rows alone";
            gathered = Values(rows.begin(), rows.end()).at("expL");
            ++killed;
            break;
        }
    }
    ASSERT_EQ(killed, devserver::kWolfCount);
    EXPECT_EQ(gathered, 3 * 5 * devserver::kExpPerMonsterLevel) << "three wolves of level 5";

    const Frames handIn = npc(2, devserver::kQuestKillWolves);
    ASSERT_GE(handIn.size(), 4u);
    EXPECT_EQ(ids(Frames(handIn.begin(), handIn.begin() + 3)), (Ids{{0, 11}, {6, 3}, {6, 9}}));
    const auto level = std::find_if(handIn.begin(), handIn.end(), [](const native::Frame& f) {
        return f.systemId == 0 && f.subId == 7 && !readPropertyList(f).empty() && readPropertyList(f)[0].first == "level";
    });
    ASSERT_NE(level, handIn.end());
    const auto rows = readPropertyList(*level);
    Values v(rows.begin(), rows.end());
    EXPECT_EQ(v.at("level"), 2);
    EXPECT_EQ(v.at("expL"), gathered) << "500 of the award pass level 1; the wolves' experience is left";
    EXPECT_EQ(v.at("maxHp"), tableRow(2).at("maxHp"));
    EXPECT_EQ(listedLevel(), 2);
}

}  // namespace
}  // namespace devservertest
