// The development world's "@sysopen" GM line: one bit of the hero's open
// words changes and the changed word goes out as a hero property list. The
// answers for the HUD's combat corner: the PK mode (24, 3), the mount state
// (1, 20) and the "@learn", "@unite" and "@potion" GM lines.
#include <gtest/gtest.h>

#include <map>

#include "gamecore/entity/EntityEnums.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "tests/devserver/DevWorldReaders.h"
#include "tests/devserver/DevWorldTestSupport.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;

class Features : public WorldTest {
protected:
    void enter() {
        logIn("dev01");
        const std::int32_t roleId = create("青云子").first;
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
    Frames gm(const std::string& line) { return send(9, 1, Body().u8(7).u8(0).str(line)); }
    // The one property of a (0, 7) list: its row (from 1) and uint value.
    static std::pair<int, std::uint32_t> property(const native::Frame& f) {
        Reader r(f);
        EXPECT_EQ(r.u8(), 1);
        const int row = r.u8() + 1;
        const std::uint32_t v = r.u32();
        EXPECT_TRUE(r.done());
        return {row, v};
    }
};

TEST_F(Features, TheSysopenLineChangesOneBitOfTheRightWord) {
    enter();
    const int low = playerprops::rowOf(playerprops::kHeroRows, "systemOpenL");
    const int high = playerprops::rowOf(playerprops::kHeroRows, "systemOpenH");
    struct Case {
        const char* line;
        int row;
        std::uint32_t word;
    };
    // A new role has the features of level 1 open: 充值 (21).
    for (const Case c : {Case{"@sysopen 31 1", low, 0x80200000u}, Case{"@sysopen 6 1", low, 0x80200040u},
                         Case{"@sysopen 6 0", low, 0x80200000u}, Case{"@sysopen 32 1", high, 1u},
                         Case{"@sysopen 54 1", high, 1u | 1u << 22}, Case{"@sysopen 32 0", high, 1u << 22}}) {
        const Frames out = gm(c.line);
        ASSERT_EQ(ids(out), (Ids{{0, 7}})) << c.line;
        EXPECT_EQ(property(out[0]), std::make_pair(c.row, c.word)) << c.line;
    }
    for (const char* bad :
         {"@sysopen", "@sysopen 64 1", "@sysopen -1 1", "@sysopen 6 2", "@sysopen x 1", "@sysopen 6 1 more"}) {
        EXPECT_TRUE(gm(bad).empty()) << bad;
    }
}

// A level reached opens the features of the feature table up to it (rows
// with an opening server day aside), after the level's own property list;
// going down closes nothing.
TEST_F(Features, ALevelReachedOpensTheFeaturesOfItsLevel) {
    enter();
    const int low = playerprops::rowOf(playerprops::kHeroRows, "systemOpenL");
    const int high = playerprops::rowOf(playerprops::kHeroRows, "systemOpenH");
    // The open-word rows among the answer, as (row, word).
    const auto words = [&](const Frames& out) {
        std::vector<std::pair<int, std::uint32_t>> found;
        for (const auto& f : out) {
            if (f.systemId != 0 || f.subId != 7 || f.body.empty() || f.body[0] != 1) continue;
            const auto p = property(f);
            if (p.first == low || p.first == high) found.push_back(p);
        }
        return found;
    };
    // Level 20: 必杀技 (2), 坐骑 (6), 时装 (15), 好友 (18), 福利大厅 (20), 强化 (28) and
    // 称号 (31) join 充值 (21), a new role's.
    const Frames at20 = gm("@level 20");
    ASSERT_FALSE(at20.empty());
    EXPECT_EQ(ids(at20).front(), (std::pair<int, int>{0, 7})) << "the level first";
    const std::uint32_t low20 = 1u << 2 | 1u << 6 | 1u << 15 | 1u << 18 | 1u << 20 | 1u << 21 | 1u << 28 | 1u << 31;
    EXPECT_EQ(words(at20), (std::vector<std::pair<int, std::uint32_t>>{{low, low20}}));
    // Level 36: 组队副本 (33), 仙器谱 (32) open in the high word too.
    const auto at36 = words(gm("@level 36"));
    ASSERT_EQ(at36.size(), 2u);
    EXPECT_TRUE(at36[0].second & 1u << 17 && at36[0].second & 1u << 26) << "排行榜, 图鉴";
    EXPECT_EQ(at36[1], (std::pair<int, std::uint32_t>{high, 1u << 0 | 1u << 1}));
    EXPECT_TRUE(words(gm("@level 1")).empty()) << "a lower level closes nothing";
    EXPECT_TRUE(words(gm("@level 36")).empty()) << "nothing new";
}

// A new hero's own entry carries the features of its level; a role that
// opened features earlier in the run finds them in its hero message again,
// so a client started anew finds its level's features open.
TEST_F(Features, AnEntryAgainCarriesTheWordsTheRunOpened) {
    logIn("dev01");
    const std::int32_t roleId = create("青云子").first;
    const auto heroOf = [](const Frames& entry) {
        for (const auto& f : entry) {
            if (f.systemId == 0 && f.subId == 3) return readHeroMessage(f);
        }
        ADD_FAILURE() << "no hero message";
        return std::map<std::string, std::int64_t>{};
    };
    const Frames first = send(255, 5, Body().i32(roleId).str("corvel"));
    for (const auto& f : first) EXPECT_FALSE(f.systemId == 0 && f.subId == 7) << "a new hero has nothing to add";
    auto hero = heroOf(first);
    EXPECT_EQ(hero.at("systemOpenL"), 1 << 21) << "充值, open at level 1";
    EXPECT_EQ(hero.at("systemOpenH"), 0);
    gm("@level 85");
    gm("@sysopen 60 1");
    newConnection();
    logIn("dev01");
    hero = heroOf(send(255, 5, Body().i32(roleId).str("corvel")));
    const auto low = static_cast<std::uint32_t>(hero.at("systemOpenL"));
    const auto high = static_cast<std::uint32_t>(hero.at("systemOpenH"));
    EXPECT_TRUE(high & 1u << (41 - 32)) << "the soul blade, open at 72";
    EXPECT_TRUE(high & 1u << (50 - 32)) << "the holy artifact, open at 84";
    EXPECT_TRUE(high & 1u << (60 - 32)) << "the bit @sysopen set";
    EXPECT_TRUE(low & 1u << 18) << "friends, open at 20";
    EXPECT_TRUE(low & 1u << 6) << "the mount, open at 15";
}

TEST_F(Features, PkModeAndMountStateComeBackAsHeroProperties) {
    enter();
    const int pk = playerprops::rowOf(playerprops::kHeroRows, "pkMode");
    const int status = playerprops::rowOf(playerprops::kHeroRows, "status");
    Frames out = send(24, 3, Body().u8(2));
    ASSERT_EQ(ids(out), (Ids{{0, 7}}));
    EXPECT_EQ(property(out[0]), std::make_pair(pk, 2u));
    EXPECT_TRUE(send(24, 3, Body().u8(9)).empty()) << "no such mode";

    struct Case {
        std::uint8_t state;
        std::uint32_t word;
    };
    for (const Case c : {Case{1, 1u << ACTOR_STATE::esStateRide}, Case{2, 1u << ACTOR_STATE::esStateFlying},
                         Case{0, 0u}}) {
        out = send(1, 20, Body().u8(c.state));
        ASSERT_EQ(ids(out), (Ids{{0, 7}})) << int(c.state);
        EXPECT_EQ(property(out[0]), std::make_pair(status, c.word)) << int(c.state);
    }
    EXPECT_TRUE(send(1, 20, Body().u8(3)).empty());
    EXPECT_TRUE(send(1, 20, Body()).empty()) << "a body too short is logged, not answered";
}

TEST_F(Features, LearnUniteAndPotionLinesSendTheirMessages) {
    enter();
    Frames out = gm("@learn 8");
    ASSERT_EQ(ids(out), (Ids{{5, 3}}));
    Reader learnt(out[0]);
    EXPECT_EQ(learnt.u16(), 8);
    EXPECT_EQ(learnt.u8(), 1);
    EXPECT_TRUE(learnt.done());
    out = gm("@learn 6 3");
    Reader raised(out[0]);
    EXPECT_EQ(raised.u16(), 6);
    EXPECT_EQ(raised.u8(), 3);

    out = gm("@unite 501 30");
    ASSERT_EQ(ids(out), (Ids{{5, 27}}));
    Reader unite(out[0]);
    EXPECT_EQ(unite.u16(), 501);
    EXPECT_GT(unite.i32(), 30) << "an end time in server seconds";
    EXPECT_TRUE(unite.done());

    out = gm("@potion 12");
    ASSERT_EQ(ids(out), (Ids{{8, 38}}));
    Reader pills(out[0]);
    for (const std::int32_t v : {12, 5, 1000, 1, 5000}) EXPECT_EQ(pills.i32(), v);
    EXPECT_TRUE(pills.done());

    for (const char* bad : {"@learn", "@learn 0", "@learn 70000", "@learn 8 0", "@learn 8 1 more", "@unite 501",
                            "@unite 501 -1", "@unite 501 4000", "@unite x 5", "@potion", "@potion 0",
                            "@potion 4000", "@potion 5 more"}) {
        EXPECT_TRUE(gm(bad).empty()) << bad;
    }
}

}  // namespace
}  // namespace devservertest
