// The development world's "@sysopen" GM line: one bit of the hero's open
// words changes and the changed word goes out as a hero property list.
#include <gtest/gtest.h>

#include "gamecore/struct/PlayerPropertyRows.h"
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
    for (const Case c : {Case{"@sysopen 31 1", low, 0x8000FFFFu}, Case{"@sysopen 6 0", low, 0x8000FFBFu},
                         Case{"@sysopen 32 1", high, 1u}, Case{"@sysopen 54 1", high, 1u | 1u << 22},
                         Case{"@sysopen 32 0", high, 1u << 22}}) {
        const Frames out = gm(c.line);
        ASSERT_EQ(ids(out), (Ids{{0, 7}})) << c.line;
        EXPECT_EQ(property(out[0]), std::make_pair(c.row, c.word)) << c.line;
    }
    for (const char* bad :
         {"@sysopen", "@sysopen 64 1", "@sysopen -1 1", "@sysopen 6 2", "@sysopen x 1", "@sysopen 6 1 more"}) {
        EXPECT_TRUE(gm(bad).empty()) << bad;
    }
}

}  // namespace
}  // namespace devservertest
