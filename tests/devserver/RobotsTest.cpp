// The development world's figures that move on their own: the robot player
// walking in after each scene entry and strolling about the entry point, and
// the monsters strolling inside their refresh boxes, one leg (0, 9) each with
// the heartbeat's answer now and then.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tools/devserver/DevRobots.h"
#include "tests/devserver/DevWorldTestSupport.h"

namespace devservertest {
namespace {

using devserver::TileBox;

// Checks the strolling figures through the whole world: the fixture logs in and enters the scene,
// then the tests move the shared clock by hand and send heartbeats, whose answers carry the legs.
// Starting places come from the frames kept from the entry, and from there the tests follow each
// figure by its handle, since a leg must begin where the one before it ended. Positions travel in
// pixels while boxes and walkability are in tiles, so the helpers convert between the two. Time
// passes only when a test changes the clock, which makes the interval's edge exact.
struct Leg {
    std::uint64_t handle = 0;
    std::int32_t x = 0, y = 0, tx = 0, ty = 0;
};

// The fields are read in wire order, and done() then demands that nothing is left over, so a
// longer message fails here too.
Leg readLeg(const native::Frame& f) {
    Reader r(f);
    Leg l;
    l.handle = r.u64();
    l.x = r.i32();
    l.y = r.i32();
    l.tx = r.i32();
    l.ty = r.i32();
    EXPECT_TRUE(r.done());
    return l;
}

// The middle of a tile in pixels: tile 0 gives half a tile, tile 3 gives three and a half.
// Dividing a centre by kTilePixels gives the tile back, because the half is dropped by integer
// division.
std::int32_t centre(int tile) {
    return tile * devserver::kTilePixels + devserver::kTilePixels / 2;
}

// Both edges belong to the box, so a box with x0 equal to x1 is still one tile wide.
bool inside(const TileBox& b, int x, int y) {
    return x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1;
}

class Robots : public WorldTest {
protected:
    // The entry's frames are kept because they are the tests' source for where the monsters first
    // stand.
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        entry = send(255, 5, Body().i32(roleId).str("corvel"));
    }
    Frames heartbeat() { return send(0, 2, Body().u32(1)); }
    // Other messages in the same answer are passed over, so an empty result means no leg, not an
    // empty answer.
    static std::vector<Leg> legs(const Frames& frames) {
        std::vector<Leg> out;
        for (const auto& f : frames) {
            if (f.systemId == 0 && f.subId == 9) out.push_back(readLeg(f));
        }
        return out;
    }

    std::int32_t roleId = 0;
    Frames entry;
};

TEST_F(Robots, TheRobotPlayerWalksInBesideTheEntryPointAfterTheCreatures) {
    // The scene's frames, then the hero's own (its god equipment first).
    const auto own = std::find_if(entry.begin(), entry.end(), [](const auto& f) { return f.systemId == 7 && f.subId == 48; });
    // The distance to the first (7, 48) is the number of frames before the hero's own, so an extra
    // or missing scene frame shows up as a different count.
    ASSERT_EQ(static_cast<std::size_t>(own - entry.begin()), withCreatures({{255, 5}, {0, 61}, {0, 13}, {0, 3}}).size());
    const auto robot = std::find_if(entry.begin(), entry.end(), [](const auto& f) { return f.systemId == 0 && f.subId == 4; });
    ASSERT_NE(robot, entry.end());
    EXPECT_EQ(robot[-1].subId, 33) << "after the quest mark";
    Reader r(*robot);
    EXPECT_EQ(r.i32(), devserver::kRobotId);
    EXPECT_EQ(r.u64(), devserver::kRobotHandle);
    r.u8();
    EXPECT_EQ(r.i32(), centre(devserver::kRobotFromTileX));
    EXPECT_EQ(r.i32(), centre(devserver::kRobotFromTileY));
    EXPECT_EQ(r.i32(), centre(devserver::kRobotArrivalTileX));
    EXPECT_EQ(r.i32(), centre(devserver::kRobotArrivalTileY));
    // Within 6 tiles of the entry point, where the map is walkable.
    EXPECT_LE(std::abs(devserver::kRobotArrivalTileX - 32), 6);
    EXPECT_LE(std::abs(devserver::kRobotFromTileX - 32), 6);
}

TEST_F(Robots, EveryFigureStrollsOneLegFromWhereItWasNowAndThen) {
    EXPECT_TRUE(legs(heartbeat()).empty());
    // One second short of the interval, to pin the edge from below; the rounds further down pin it
    // from above.
    clock = kNow + devserver::kStrollInterval - 1;
    EXPECT_TRUE(legs(heartbeat()).empty()) << "not before the interval";

    // Where each walker stands: the robot at its arrival, the monsters on
    // the tiles of their appearance.
    std::map<std::uint64_t, std::pair<std::int32_t, std::int32_t>> at;
    std::map<std::uint64_t, TileBox> boxes;
    // The walk in counts as finished: the robot's first leg must start at the arrival tile, not at
    // the tile it came from.
    at[devserver::kRobotHandle] = {centre(devserver::kRobotArrivalTileX), centre(devserver::kRobotArrivalTileY)};
    boxes[devserver::kRobotHandle] = devserver::kRobotBox;
    for (const auto& f : entry) {
        if (f.systemId != 0 || f.subId != 2) continue;
        Reader r(f);
        r.str();
        const std::int32_t id = r.i32();
        const std::uint64_t handle = r.u64();
        // The appearance is read only as far as needed, and the byte after the handle tells a
        // monster (1) from the others, which never enter the map.
        if (r.u8() != 1) continue;  // the monsters only
        const std::int32_t x = r.i32();
        at[handle] = {x, r.i32()};
        boxes[handle] = id == devserver::kGolemId   ? devserver::kGolemBox
                        : id == devserver::kDemonId ? devserver::kDemonBox
                                                    : devserver::kWolfBox;
    }
    // The map is keyed by handle, so two monsters sharing one would fold into a single entry and
    // fail this count.
    ASSERT_EQ(at.size(), 1u + devserver::kWolfCount + devserver::kGolemCount + devserver::kDemonCount);

    for (int round = 1; round <= 6; ++round) {
        SCOPED_TRACE(round);
        // Set from kNow rather than added to, so the extra second at the end of each round does
        // not pile up: round 3 is three intervals after kNow.
        clock = kNow + round * devserver::kStrollInterval;
        const std::vector<Leg> round_ = legs(heartbeat());
        // One figure may stay put in a round; the set below rules out the opposite, a figure
        // walking twice.
        EXPECT_GE(round_.size(), at.size() - 1) << "nearly everyone walks each round";
        std::set<std::uint64_t> walked;
        for (const Leg& l : round_) {
            ASSERT_TRUE(at.count(l.handle)) << l.handle;
            EXPECT_TRUE(walked.insert(l.handle).second) << "one leg each";
            EXPECT_EQ(std::make_pair(l.x, l.y), at[l.handle]) << "from where it was";
            // Dividing and taking the centre again gives the same pixel only if the target was a
            // tile's exact centre.
            const int tx = l.tx / devserver::kTilePixels;
            const int ty = l.ty / devserver::kTilePixels;
            EXPECT_EQ(l.tx, centre(tx));
            EXPECT_EQ(l.ty, centre(ty));
            EXPECT_TRUE(inside(boxes[l.handle], tx, ty));
            EXPECT_TRUE(devserver::walkableTile(tx, ty));
            // The reach holds for each axis by itself, so a diagonal leg may use it in full on
            // both.
            EXPECT_LE(std::abs(l.tx - l.x), devserver::kStrollReach * devserver::kTilePixels);
            EXPECT_LE(std::abs(l.ty - l.y), devserver::kStrollReach * devserver::kTilePixels);
            EXPECT_NE(std::make_pair(l.x, l.y), std::make_pair(l.tx, l.ty)) << "a leg is no stop";
            // The target becomes the next round's expected start, which ties the legs into one
            // unbroken path.
            at[l.handle] = {l.tx, l.ty};
        }
        clock += 1;
        EXPECT_TRUE(legs(heartbeat()).empty()) << "one round per interval";
    }
}

TEST_F(Robots, ASceneEntryBringsEveryoneBackAndStartsTheClockAgain) {
    // One round is walked first, so that the figures have moved before the new entry puts them
    // back.
    clock = kNow + devserver::kStrollInterval;
    ASSERT_FALSE(legs(heartbeat()).empty());
    send(9, 1, Body().u8(7).u8(0).str("@goto 57 40"));
    const Frames again = send(1, 2, Body().u16(58).u16(40).u8(255));
    ASSERT_EQ(ids(again), withCreatures({{0, 13}}));
    // The interval now runs from the second entry. That entry came one interval after kNow, so the
    // next legs are due at two intervals: nothing a second before, legs on the second itself.
    clock += devserver::kStrollInterval - 1;
    EXPECT_TRUE(legs(heartbeat()).empty());
    clock += 1;
    for (const Leg& l : legs(heartbeat())) {
        if (l.handle != devserver::kRobotHandle) continue;
        EXPECT_EQ(l.x, centre(devserver::kRobotArrivalTileX)) << "the robot walked in again";
        EXPECT_EQ(l.y, centre(devserver::kRobotArrivalTileY));
    }
}

TEST_F(Robots, NobodyStrollsForASessionWithoutAHero) {
    newConnection();
    // Ten intervals are long overdue, so the empty answer comes from the missing hero and not from
    // the clock.
    clock = kNow + 10 * devserver::kStrollInterval;
    EXPECT_TRUE(legs(heartbeat()).empty());
}

}  // namespace
}  // namespace devservertest
