// The development world's answers for the activity calendar, read the way
// the client reads them: the state list at entry and on request (one running,
// one ready), the activeness targets and boxes with their claims and
// refusals, the dungeon counts and the GM lines.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevActivity.h"

namespace {

using testsupport::Body;
constexpr std::uint32_t kNow = 500000;

native::NetPacket read(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

struct State {
    int id, state, time;
    bool operator==(const State&) const = default;
};
std::vector<State> states(const native::Frame& f) {
    auto p = read(f);
    std::vector<State> out(static_cast<std::size_t>(p.readInt()));
    for (auto& s : out) {
        s.id = p.readInt();
        s.state = p.readInt();
        s.time = p.readInt();
    }
    return out;
}

class ActivityWorld : public ::testing::Test {
protected:
    std::vector<native::Frame> ask(int sys, int sub, const Body& body = {}, std::uint32_t now = kNow) {
        auto answer = activity.handle(
            native::Frame{1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.bytes()}, now);
        EXPECT_TRUE(answer) << sys << "," << sub;
        return answer ? answer->frames : std::vector<native::Frame>{};
    }
    devserver::DevActivity activity;
};

TEST_F(ActivityWorld, TheEntryCarriesOneRunningAndOneReadyActivityAndTheCounts) {
    const auto frames = activity.entryFrames(kNow);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].subId, 36);
    const std::vector<State> expected{{8, 2, static_cast<int>(kNow + 1200)},
                                      {14, 1, static_cast<int>(kNow + 1800)},
                                      {18, 2, static_cast<int>(kNow + 1200)}};
    EXPECT_EQ(states(frames[0]), expected);
    // The same list while the running end lies ahead, a fresh one once it has passed.
    EXPECT_EQ(states(ask(26, 36, {}, kNow + 600).at(0)), expected);
    EXPECT_EQ(states(ask(26, 36, {}, kNow + 1300).at(0))[0].time, static_cast<int>(kNow + 1300 + 1200));
    auto counts = read(frames[1]);
    EXPECT_EQ(counts.readByte(), 6);
    EXPECT_EQ(counts.readChar(), 4);
}

TEST_F(ActivityWorld, BoxesAreClaimedOnceAndTheTargetsListThem) {
    auto claim = ask(26, 113, Body().i32(2));
    ASSERT_EQ(claim.size(), 2u);
    EXPECT_EQ(read(claim[0]).readByte(), 2);
    EXPECT_EQ(claim[1].subId, 114);
    EXPECT_TRUE(ask(26, 113, Body().i32(2)).empty());
    EXPECT_TRUE(ask(26, 113, Body().i32(6)).empty());
    auto targets = read(ask(26, 111).at(0));
    const int n = targets.readWord();
    EXPECT_EQ(n, 6);
    for (int i = 0; i < n; ++i) {
        targets.readInt();
        targets.readInt();
    }
    EXPECT_EQ(targets.readByte(), 1);
    EXPECT_EQ(targets.readShort(), 2);
    ASSERT_TRUE(activity.gm("@activityreset", kNow));
    auto again = read(activity.gm("@activityreset", kNow)->frames.at(0));
    const int m = again.readWord();
    for (int i = 0; i < m; ++i) {
        again.readInt();
        again.readInt();
    }
    EXPECT_EQ(again.readByte(), 0);
}

TEST_F(ActivityWorld, TheGmLineSetsAStateAndPushesTheList) {
    activity.entryFrames(kNow);
    auto answer = activity.gm("@activity 8 3 0", kNow);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->frames.size(), 1u);
    EXPECT_EQ(answer->frames[0].subId, 60);
    EXPECT_EQ(states(answer->frames[0])[0], (State{8, 3, static_cast<int>(kNow)}));
    EXPECT_TRUE(activity.gm("@activity 20 2 5", kNow)->frames.empty());
    EXPECT_FALSE(activity.gm("@other", kNow));
    EXPECT_FALSE(activity.handle(native::Frame{1, 26, 8, {}}, kNow));
}

TEST_F(ActivityWorld, TheLastResultsOfTheDetailWindowAreAnswered) {
    for (const auto& [sys, sub] : {std::pair{10, 123}, std::pair{138, 41}}) {
        auto rows = read(ask(sys, sub).at(0));
        ASSERT_EQ(rows.readByte(), 3) << sys;
        rows.readByte();
        EXPECT_EQ(rows.readString(), "青云子");
    }
    auto lord = read(ask(10, 122).at(0));
    EXPECT_EQ(lord.readByte(), 1);
    EXPECT_EQ(lord.readString(), "逍遥宗");
    EXPECT_EQ(lord.readString(), "玄冥");
    EXPECT_EQ(lord.readInt(), 1001);
}

}  // namespace
