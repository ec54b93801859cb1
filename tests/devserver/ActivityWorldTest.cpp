// The development world's answers for the activity calendar, read the way
// the client reads them: the state list at entry and on request (one running,
// one ready), the activeness targets and boxes with their claims and
// refusals, the dungeon counts and the GM lines.
#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/systems/activity/config/ActivityConfig.h"
#include "gamecore/systems/kfbossfuben/model/kfBossFubenModel.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevActivity.h"
#include "tools/devserver/DevWorld.h"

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
                                      {14, 1, static_cast<int>(kNow + 1800)}};
    // The cross-server boss (18) follows its table's hours (below).
    const auto listed = [](const native::Frame& f) {
        std::vector<State> all = states(f);
        EXPECT_EQ(all.size(), 3u);
        if (!all.empty()) {
            EXPECT_EQ(all.back().id, 18);
            all.pop_back();
        }
        return all;
    };
    EXPECT_EQ(listed(frames[0]), expected);
    // The same list while the running end lies ahead, a fresh one once it has passed.
    EXPECT_EQ(listed(ask(26, 36, {}, kNow + 600).at(0)), expected);
    EXPECT_EQ(listed(ask(26, 36, {}, kNow + 1300).at(0))[0].time, static_cast<int>(kNow + 1300 + 1200));
    // The daily dungeon counts give each row the hall counts its entries of a
    // new day: a row without a count reads as done (已完成) there, so the
    // feast, the escort and the child trial, never played, must have theirs,
    // and the arena its free entries (at none it offers to buy more).
    auto counts = read(frames[1]);
    std::map<int, std::pair<int, int>> byRow;
    for (int n = counts.readByte(); n > 0; --n) {
        const int row = counts.readChar();
        const int left = counts.readShort();
        byRow[row] = {left, counts.readShort()};
    }
    EXPECT_EQ(counts.remaining(), 0u);
    // The experience dungeon, the tower, the arena, the sect tasks, the three
    // realms, the daily rings, the feast, the escort and the child trial.
    for (const int row : {4, 5, 7, 8, 10, 11, 12, 13, 14}) {
        SCOPED_TRACE("row " + std::to_string(row));
        ASSERT_TRUE(byRow.count(row));
        EXPECT_GT(byRow[row].first, 0) << "entries left";
        EXPECT_LE(byRow[row].first, byRow[row].second);
    }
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

// The server time of a local date and time (the zone the client reads its
// countdowns in).
std::uint32_t serverTimeAt(int year, int month, int day, int hour, int minute, int second = 0) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    return static_cast<std::uint32_t>(std::mktime(&parts) - devserver::kServerTimeBase);
}

// Activity 18 runs on Mondays, Wednesdays and Fridays from 22:00 to 22:30
// (its row of the activity table). The world reports it running with the
// slot's end inside a slot and ready with the next slot's start outside, and
// the countdown the client works out from the same row and the state comes
// to the stamp: a boss run at noon no longer counts ten hours.
TEST_F(ActivityWorld, TheCrossServerBossRunsByItsTablesHoursAndItsCountdownMatches) {
    const ActivityScheduleRow* row = ActivityConfig::getRow(18);
    ASSERT_NE(row, nullptr);
    int startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
    ASSERT_TRUE(ActivityConfig::parseClock(row->starttimes.at(0), startHour, startMinute));
    ASSERT_TRUE(ActivityConfig::parseClock(row->endtimes.at(0), endHour, endMinute));
    struct Case {
        const char* what;
        std::uint32_t now;
        int state;
        std::uint32_t stamp;
    };
    // 2025-06-30 is a Monday.
    const Case cases[] = {
        {"Wednesday noon", serverTimeAt(2025, 7, 2, 12, 0), 1, serverTimeAt(2025, 7, 2, 22, 0)},
        {"a second before the start", serverTimeAt(2025, 7, 4, 21, 59, 59), 1, serverTimeAt(2025, 7, 4, 22, 0)},
        {"at the start", serverTimeAt(2025, 6, 30, 22, 0), 2, serverTimeAt(2025, 6, 30, 22, 30)},
        {"inside the slot", serverTimeAt(2025, 7, 2, 22, 10), 2, serverTimeAt(2025, 7, 2, 22, 30)},
        {"at the end", serverTimeAt(2025, 7, 2, 22, 30), 1, serverTimeAt(2025, 7, 4, 22, 0)},
        {"Tuesday", serverTimeAt(2025, 7, 1, 22, 10), 1, serverTimeAt(2025, 7, 2, 22, 0)},
        {"Saturday, over the weekend", serverTimeAt(2025, 7, 5, 9, 0), 1, serverTimeAt(2025, 7, 7, 22, 0)},
        {"Friday night, over the weekend", serverTimeAt(2025, 7, 4, 23, 0), 1, serverTimeAt(2025, 7, 7, 22, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devserver::DevActivity world;
        const std::vector<State> list = states(world.entryFrames(c.now).at(0));
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[2], (State{18, c.state, static_cast<int>(c.stamp)}));
        const auto client = kfBossFubenModel::scheduleAt(c.now, list[2].state, row->weekdays,
                                                         startHour * 3600 + startMinute * 60,
                                                         endHour * 3600 + endMinute * 60);
        ASSERT_TRUE(client.has_value());
        EXPECT_EQ(client->status, c.state);
        EXPECT_DOUBLE_EQ(client->remaining, static_cast<double>(c.stamp) - c.now) << "the client's countdown";
    }

    // Set by the GM line it keeps the state given until 8 and 14 start again.
    devserver::DevActivity world;
    const std::uint32_t noon = serverTimeAt(2025, 7, 2, 12, 0);
    world.entryFrames(noon);
    EXPECT_EQ(states(world.gm("@activity 18 2 10", noon)->frames.at(0)).back(), (State{18, 2, static_cast<int>(noon + 600)}));
    EXPECT_EQ(states(world.handle(native::Frame{1, 26, 36, {}}, noon + 1300)->frames.at(0)).back(),
              (State{18, 1, static_cast<int>(serverTimeAt(2025, 7, 2, 22, 0))}));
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
