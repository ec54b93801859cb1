// The development world's decorations per role: the three flag lists, the
// activations and wearing (a hero property list), the star-up through the
// star table with its top, the resolve answer, and the rename cooldown.
#include <gtest/gtest.h>

#include <map>

#include "gamecore/struct/PlayerPropertyRows.h"
#include "tests/devserver/DevWorldTestSupport.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;

// Entering is a call of its own here and not part of SetUp, so a test must call enter() before it
// sends anything else.
class DecorateWorld : public WorldTest {
protected:
    void enter() {
        logIn("dev01");
        const std::int32_t roleId = create("青云子").first;
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
    // The list is a count and then pairs of id and flag. Putting them into a map makes the
    // comparison independent of their order on the wire.
    static std::map<int, int> flagsOf(const native::Frame& f) {
        Reader r(f);
        const int n = r.u16();
        std::map<int, int> out;
        for (int i = 0; i < n; ++i) {
            const int id = r.i32();
            out[id] = r.i32();
        }
        EXPECT_TRUE(r.done());
        return out;
    }
    struct StarState {
        int type, star, progress;
        bool operator==(const StarState&) const = default;
    };
    static StarState starOf(const native::Frame& f) {
        Reader r(f);
        // The braces matter: they evaluate the three reads from left to right, which is the order
        // of the bytes. Arguments of an ordinary call would carry no such guarantee.
        StarState s{r.u8(), r.u8(), r.i32()};
        EXPECT_TRUE(r.done());
        return s;
    }
};

TEST_F(DecorateWorld, ListsActivationsAndWearing) {
    enter();
    Frames out = send(26, 129);
    ASSERT_EQ(ids(out), (Ids{{26, 129}}));
    // Flag 1 is an owned decoration, 2 one that can be activated and 0 a locked one. Activating
    // head 1 therefore turns its 2 into 1 below, while head 2 stays refused.
    EXPECT_EQ(flagsOf(out[0]), (std::map<int, int>{{0, 1}, {1, 2}, {2, 0}}));
    out = send(26, 130, Body().i32(1));
    ASSERT_EQ(ids(out), (Ids{{26, 129}}));
    EXPECT_EQ(flagsOf(out[0]).at(1), 1);
    EXPECT_TRUE(send(26, 130, Body().i32(2)).empty()) << "a locked head";

    out = send(26, 138, Body().i32(1));
    // This kind answers an activation with the id and its new flag alone, where the heads send
    // their whole list again. The list is therefore asked for separately afterwards.
    ASSERT_EQ(ids(out), (Ids{{26, 138}}));
    Reader activated(out[0]);
    EXPECT_EQ(activated.i32(), 1);
    EXPECT_EQ(activated.i32(), 1);
    EXPECT_EQ(flagsOf(send(26, 136)[0]), (std::map<int, int>{{0, 1}, {1, 1}}));
    EXPECT_EQ(ids(send(26, 141, Body().i32(1))), (Ids{{26, 141}}));

    out = send(26, 137, Body().i32(1));
    ASSERT_EQ(ids(out), (Ids{{0, 7}}));
    Reader prop(out[0]);
    EXPECT_EQ(prop.u8(), 1);
    // A property goes over the wire as its row number less one, so the expected value is taken
    // from the row table by name and stays right when rows move.
    EXPECT_EQ(prop.u8(), playerprops::rowOf(playerprops::kHeroRows, "bubbleId") - 1);
    EXPECT_EQ(prop.i32(), 1);
    // Refused requests get no reply at all; what remains of them is a line in the log, looked for
    // below.
    EXPECT_TRUE(send(26, 140, Body().i32(3)).empty()) << "an unknown frame";
    EXPECT_TRUE(send(26, 138).empty()) << "cut short";
    EXPECT_NE(logText().find("refused"), std::string::npos);
}

TEST_F(DecorateWorld, StarUpFollowsTheTableAndStopsAtTheTop) {
    enter();
    Frames out = send(26, 146, Body().u8(2));
    ASSERT_EQ(ids(out), (Ids{{26, 146}}));
    EXPECT_EQ(starOf(out[0]), (StarState{2, 0, 0}));
    // Progress starts again from zero with a new star: one step makes 0 stars into 1, and the next
    // star takes two, passing through star 1 with progress 1.
    EXPECT_EQ(starOf(send(26, 147, Body().u8(2))[0]), (StarState{2, 1, 0})) << "star 1 needs 1";
    EXPECT_EQ(starOf(send(26, 147, Body().u8(2))[0]), (StarState{2, 1, 1}));
    EXPECT_EQ(starOf(send(26, 147, Body().u8(2))[0]), (StarState{2, 2, 0}));
    EXPECT_EQ(starOf(send(26, 146, Body().u8(1))[0]), (StarState{1, 0, 0})) << "each kind apart";
    StarState last{};
    // Forty further steps are enough to end at star 10. All of them must be answered, since the
    // first frame of each reply is read.
    for (int i = 0; i < 40; ++i) last = starOf(send(26, 147, Body().u8(2))[0]);
    EXPECT_EQ(last, (StarState{2, 10, 0}));
    EXPECT_TRUE(send(26, 146, Body().u8(7)).empty());

    out = send(26, 148, Body().u8(2).u64(5).u16(3).u64(6).u16(1));
    ASSERT_EQ(ids(out), (Ids{{26, 148}}));
    EXPECT_TRUE(out[0].body.empty());
    // The first byte promises three stacks and the body holds one, so the request is refused as a
    // whole.
    EXPECT_TRUE(send(26, 148, Body().u8(3).u64(5).u16(3)).empty()) << "fewer stacks than promised";
}

TEST_F(DecorateWorld, RenamingStartsASevenDayCooldown) {
    enter();
    Frames out = send(26, 132);
    ASSERT_EQ(ids(out), (Ids{{26, 132}}));
    EXPECT_EQ(Reader(out[0]).i32(), 0);
    EXPECT_TRUE(send(26, 131, Body().str("新名")).empty());
    const int left = Reader(send(26, 132)[0]).i32();
    EXPECT_LE(left, 7 * 24 * 3600);
    // The cooldown is 604800 seconds. The minute of leeway allows for time passing between the
    // rename and the question.
    EXPECT_GT(left, 7 * 24 * 3600 - 60);
}

}  // namespace
}  // namespace devservertest
