// The development world's answers for the HUD's combat corner: the PK mode
// (24, 3), the mount state (1, 20) and the "@learn" / "@unite" GM lines.
#include <gtest/gtest.h>

#include "gamecore/entity/EntityEnums.h"
#include "gamecore/struct/PlayerPropertyRows.h"
#include "tests/devserver/DevWorldTestSupport.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;

// The fixture logs in and enters with a new role, then the tests send raw requests through the
// world and check the frame ids first and the bodies after. The tests call enter() themselves
// before sending anything else. A refused request shows up as an empty frame list, so the bad
// cases test for emptiness.
class Hud : public WorldTest {
protected:
    // ASSERT_FALSE returns from the function it stands in, which is why this helper is void; a
    // failed entry ends enter() but not the calling test.
    void enter() {
        logIn("dev01");
        const std::int32_t roleId = create("青云子").first;
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
    Frames gm(const std::string& line) { return send(9, 1, Body().u8(7).u8(0).str(line)); }
    // The one row of a (0, 7) list: its row number (from 1) and its 32 bits.
    static std::pair<int, std::uint32_t> property(const native::Frame& f) {
        // The row goes over the wire counted from 0 while rowOf counts from 1, so a byte of 4 is
        // returned as row 5. The leading 1 is the number of rows, and done() proves that nothing
        // follows the single value.
        Reader r(f);
        EXPECT_EQ(r.u8(), 1);
        const int row = r.u8() + 1;
        const std::uint32_t v = r.u32();
        EXPECT_TRUE(r.done());
        return {row, v};
    }
};

TEST_F(Hud, PkModeAndMountStateComeBackAsHeroProperties) {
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
    // The cases run on one hero in this order. State 2 comes while the hero rides and must give
    // the flying bit alone, so a new state replaces the old one instead of being added to it.
    for (const Case c : {Case{1, 1u << ACTOR_STATE::esStateRide}, Case{2, 1u << ACTOR_STATE::esStateFlying},
                         Case{0, 0u}}) {
        out = send(1, 20, Body().u8(c.state));
        ASSERT_EQ(ids(out), (Ids{{0, 7}})) << int(c.state);
        EXPECT_EQ(property(out[0]), std::make_pair(status, c.word)) << int(c.state);
    }
    EXPECT_TRUE(send(1, 20, Body().u8(3)).empty());
    EXPECT_TRUE(send(1, 20, Body()).empty()) << "a body too short is logged, not answered";
}

TEST_F(Hud, LearnAndUniteLinesSendTheSkillMessages) {
    enter();
    Frames out = gm("@learn 8");
    ASSERT_EQ(ids(out), (Ids{{5, 3}}));
    Reader learnt(out[0]);
    EXPECT_EQ(learnt.u16(), 8);
    EXPECT_EQ(learnt.u8(), 1);
    EXPECT_TRUE(learnt.done());
    // The second number is the level sent in the byte after the skill id; left out, as in the line
    // before, it comes back as 1.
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

    // The skill id travels in 16 bits, so 70000 would arrive as 70000 - 65536 = 4464 if it were
    // let through. The other lines cover a missing, zero, negative, too large, surplus or
    // non-numeric argument.
    for (const char* bad : {"@learn", "@learn 0", "@learn 70000", "@learn 8 0", "@learn 8 1 more", "@unite 501",
                            "@unite 501 -1", "@unite 501 4000", "@unite x 5"}) {
        EXPECT_TRUE(gm(bad).empty()) << bad;
    }
}

}  // namespace
}  // namespace devservertest
