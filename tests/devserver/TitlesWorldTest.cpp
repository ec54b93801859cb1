// The development world's title and head-title answers: the list read by the
// client's own title model, wear and activation answered by a new list, the
// titles of deeds gained and announced only when their conditions hold,
// head-title levels up to the table's top; bad requests get no answer.
#include <gtest/gtest.h>

#include <vector>

#include "gamecore/systems/chenghao/model/ChenghaoModel.h"
#include "gamecore/systems/headtitle/config/HeadTitleConfig.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevTitles.h"

namespace {

using testsupport::Body;
using World = devserver::DevTitles;

constexpr World::Hero kHero{7, 0x7000000000000007ULL};

std::vector<native::Frame> ask(World& world, int sys, int sub, const Body& body = {}) {
    auto answer = world.handle(native::Frame{1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.bytes()},
                               kHero);
    EXPECT_TRUE(answer);
    return answer ? answer->frames : std::vector<native::Frame>{};
}

void applyList(const std::vector<native::Frame>& frames) {
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(frames[0].systemId, 43);
    ASSERT_EQ(frames[0].subId, 1);
    auto p = native::NetPacket::incoming(0, 43, 1, frames[0].body);
    ChenghaoModel::instance().repInfo(p);
    EXPECT_EQ(p.remaining(), 0u) << "read whole";
}

TEST(TitlesWorld, TheListWearAndActivationComeBackAsTheModelReadsThem) {
    auto& model = ChenghaoModel::instance();
    model.fini();
    World world;
    ASSERT_EQ(world.levelReached(kHero.roleId, World::kLevelTitleLevel).size(), 1u);
    applyList(ask(world, 43, 1));
    EXPECT_EQ(model.getInfoById(10), (ChenghaoEntry{10, 0, 0})) << "one to activate";
    EXPECT_EQ(model.getInfoById(18), (ChenghaoEntry{18, World::kWeek, 1})) << "one timed";
    EXPECT_TRUE(model.getNotice());

    applyList(ask(world, 43, 3, Body().u16(10)));
    EXPECT_EQ(model.getInfoById(10)->state, 1);
    EXPECT_FALSE(model.getNotice());
    applyList(ask(world, 43, 2, Body().u16(10).i8(0)));
    EXPECT_EQ(model.getCurrentId(), 10);
    applyList(ask(world, 43, 2, Body().u16(18).i8(1)));
    EXPECT_EQ(model.getSpecialCurrentId(), 18);
    applyList(ask(world, 43, 2, Body().u16(0).i8(0)));
    EXPECT_EQ(model.getCurrentId(), 0) << "taken off";

    EXPECT_TRUE(ask(world, 43, 3, Body().u16(10)).empty()) << "activated already";
    EXPECT_TRUE(ask(world, 43, 2, Body().u16(30).i8(0)).empty()) << "not owned";
    EXPECT_FALSE(world.handle(native::Frame{1, 43, 4, {}}, kHero));
    model.fini();
}

// A new role has no title of a deed to activate; each such title is gained
// and announced once, when the deed its row of the title table names is done:
// the level it names, reached at an entry or later, and the hundredth kill of
// the monster it names. Another role's deeds earn this one nothing.
TEST(TitlesWorld, ATitleOfADeedIsGainedOnlyWhenItsConditionHolds) {
    const auto row = [](int id) -> std::string {
        const auto* conf = ChenghaoModel::instance().getConfById(id);
        return conf ? conf->Desc : std::string();
    };
    ASSERT_NE(row(World::kLevelTitle).find(std::to_string(World::kLevelTitleLevel) + "级"), std::string::npos)
        << row(World::kLevelTitle);
    ASSERT_NE(row(World::kSlayerTitle).find("黑风妖" + std::to_string(World::kSlayerKills)), std::string::npos)
        << row(World::kSlayerTitle);

    World world;
    const auto news = [](int id) { return Body().u8(1).u16(static_cast<std::uint16_t>(id)).bytes(); };
    EXPECT_EQ(world.titles(kHero.roleId).size(), 1u) << "a new role holds the newcomer's title alone";
    EXPECT_EQ(world.titles(kHero.roleId).at(World::kNewcomerTitle).state, 1) << "activated";
    EXPECT_TRUE(world.levelReached(kHero.roleId, 1).empty()) << "a new role's first entry";
    EXPECT_TRUE(world.levelReached(kHero.roleId, World::kLevelTitleLevel - 1).empty());
    const auto level = world.levelReached(kHero.roleId, World::kLevelTitleLevel);
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0].systemId, 43);
    EXPECT_EQ(level[0].subId, 2);
    EXPECT_EQ(level[0].body, news(World::kLevelTitle));
    EXPECT_EQ(world.titles(kHero.roleId).at(World::kLevelTitle).state, 0) << "listed as gained";
    EXPECT_TRUE(world.levelReached(kHero.roleId, World::kLevelTitleLevel + 5).empty()) << "once";

    for (int kill = 1; kill < World::kSlayerKills; ++kill) {
        ASSERT_TRUE(world.killed(kHero.roleId, World::kSlayerMonster).empty()) << "kill " << kill;
        ASSERT_TRUE(world.killed(kHero.roleId, World::kSlayerMonster + 1).empty()) << "another monster";
    }
    EXPECT_EQ(world.killed(kHero.roleId, World::kSlayerMonster).front().body, news(World::kSlayerTitle));
    EXPECT_TRUE(world.killed(kHero.roleId, World::kSlayerMonster).empty()) << "once";

    constexpr std::int32_t kOther = 8;
    EXPECT_FALSE(world.titles(kOther).count(World::kLevelTitle));
    EXPECT_FALSE(world.titles(kOther).count(World::kSlayerTitle));

    // "@title" gives a title of the table to try, announced as a deed's is;
    // one owned already, one the table lacks and a bad line are refused.
    const auto given = world.gm("@title 20", kOther);
    ASSERT_TRUE(given);
    ASSERT_EQ(given->frames.size(), 1u);
    EXPECT_EQ(given->frames[0].body, news(20));
    EXPECT_EQ(world.titles(kOther).at(20).state, 0);
    for (const char* line : {"@title 20", "@title 19", "@title", "@title 20 1", "@title x"}) {
        const auto refused = world.gm(line, kOther);
        ASSERT_TRUE(refused) << line;
        EXPECT_TRUE(refused->frames.empty()) << line;
    }
    EXPECT_FALSE(world.gm("@titles 20", kOther));
}

TEST(TitlesWorld, HeadTitleLevelsRiseToTheTopOfTheTable) {
    HeadTitleConfig::reload();
    World world;
    const int top = HeadTitleConfig::getTotalLevel();
    ASSERT_EQ(top, 9) << "the title table's nine levels";
    for (int level = 1; level <= top; ++level) {
        const auto frames = ask(world, 26, 105);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].body, Body().i64(static_cast<std::int64_t>(kHero.handle)).i16(static_cast<std::int16_t>(level)).bytes());
    }
    EXPECT_TRUE(ask(world, 26, 105).empty()) << "at the top";
    EXPECT_EQ(world.headTitleOf(kHero.roleId), top);
}

}  // namespace
