// The development world's child trial: a challenge takes the hero into the
// trial's own dungeon before the run starts, and the way out brings it back
// to the village.
#include <gtest/gtest.h>

#include <vector>

#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevBringUp.h"
#include "tools/devserver/DevItems.h"
#include "tools/devserver/DevScene.h"

namespace {

using devserver::DevBringUp;
using testsupport::Body;

// System and sub both vary here: the challenge is (20, 87) and the way out is (26, 33), which
// carries no fields and so uses the empty default body.
native::Frame request(int sys, int sub, const Body& body = Body()) {
    return native::Frame{1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.bytes()};
}

// Reduces an answer to its message ids in sending order, so one comparison checks both which
// messages came and their sequence.
std::vector<std::pair<int, int>> ids(const DevBringUp::Answer& a) {
    std::vector<std::pair<int, int>> out;
    for (const auto& f : a.frames) out.emplace_back(f.systemId, f.subId);
    return out;
}

// The (dungeon, scene) a scene entry names.
std::pair<int, int> entered(const DevBringUp::Answer& a) {
    for (const auto& f : a.frames) {
        // Only the first scene entry counts. Its body opens with the dungeon word and then the
        // scene word, and the two reads must keep that order.
        if (f.systemId != 0 || f.subId != 13) continue;
        auto in = native::NetPacket::incoming(0, 0, 13, f.body);
        const int fuben = in.readWord();
        return {fuben, in.readWord()};
    }
    // No expected pair is negative, so an answer without a scene entry fails the comparison.
    return {-1, -1};
}

TEST(ChildTrialWorld, AChallengeEntersTheTrialsDungeonAndTheWayOutLeadsHome) {
    DevBringUp world;
    devserver::DevItems items;
    // Both trials run in one world, so the second pass also shows that leaving the first trial
    // freed the world for a new entry.
    const struct {
        int trial;
        std::pair<int, int> dungeon;
    } cases[] = {{1, {65, 712}}, {2, {66, 713}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trial);
        const auto enter = world.handle(request(20, 87, Body().u8(static_cast<std::uint8_t>(c.trial))), 1, items, 100);
        ASSERT_TRUE(enter);
        EXPECT_EQ(ids(*enter), (std::vector<std::pair<int, int>>{{20, 84}, {0, 13}, {20, 88}}))
            << "into the dungeon before the run starts";
        EXPECT_EQ(entered(*enter), c.dungeon);
        EXPECT_TRUE(enter->placeAt.has_value());
        EXPECT_EQ(world.insideTrial(), c.trial);
        // Inside a trial the challenge is still taken, but its answer holds no frames.
        const auto again = world.handle(request(20, 87, Body().u8(static_cast<std::uint8_t>(c.trial))), 1, items, 100);
        EXPECT_TRUE(again->frames.empty()) << "no second entry from inside";
        const auto out = world.handle(request(26, 33), 1, items, 160);
        ASSERT_TRUE(out);
        // Home is dungeon 0 with the village's scene.
        EXPECT_EQ(entered(*out), std::make_pair(0, devserver::kSceneId));
        EXPECT_EQ(world.insideTrial(), 0);
    }
    EXPECT_FALSE(world.handle(request(26, 33), 1, items, 200)) << "outside a trial the way out is another's";
}

}  // namespace
