// The development world's small solo dungeons: the treasure waves' data,
// entry, progress and end; the personal boss's panel data; the six-realms
// states, entry and ranking; the idle hunt's kill count; the "@fabao" lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/devserver/DevWorldTestSupport.h"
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

TEST_F(SoloDungeonsWorld, SixRealmsStatesEntryAndRanking) {
    const Frames states = send(26, 109);
    ASSERT_EQ(ids(states), (Ids{{26, 109}}));
    Reader s(states[0]);
    EXPECT_EQ(s.u8(), 4);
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
