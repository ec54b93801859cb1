// The cross-server boss's week schedule and place rewards: the schedule over
// the weekdays {2, 4, 6} from 20:00 to 20:30 at the times of the table, the
// bosses of other days, one-day and unusable weekday lists, and the first
// row that holds a place.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "common/utils/Utils.h"
#include "gamecore/systems/kfbossfuben/model/kfBossFubenModel.h"

namespace {

constexpr double kBase = 517108020.0;
constexpr int S = 20 * 3600;
constexpr int E = 20 * 3600 + 30 * 60;
const std::vector<int> W{2, 4, 6};

// The server time of a weekday (0 Sunday) and a time of day in the week of kBase.
double at(int wday, int hour, int minute) {
    const DateRecord d = Utils::format_time_to_info(kBase);
    const double midnight = kBase - (d.hour * 3600.0 + d.min * 60.0 + d.sec);
    const int shift = ((wday - (d.wday - 1)) % 7 + 7) % 7;
    return midnight + shift * 86400.0 + hour * 3600.0 + minute * 60.0;
}

constexpr double h(double hours) { return hours * 3600.0; }

struct Case {
    int wday, hour, minute;
    double remaining;
    int today, day;
};

TEST(KfBossSchedule, AnswersTheTimeToTheNextStartOrToTheEndOfTheRunThatIsOn) {
    const Case cases[] = {
        {3, 10, 0, h(34), 3, 4},       // Wednesday morning: Thursday's start
        {4, 19, 0, h(1), 4, 4},        // Thursday before the start
        {6, 20, 10, h(20.0 / 60), 6, 6},  // Saturday during the run: to its end
        {6, 21, 0, h(71), 6, 2},       // Saturday after the run: next week's Tuesday
        {0, 8, 0, h(60), 0, 2},        // Sunday: Tuesday
    };
    for (const auto& c : cases) {
        const auto s = kfBossFubenModel::scheduleAt(at(c.wday, c.hour, c.minute), 2, W, S, E);
        ASSERT_TRUE(s.has_value()) << c.wday;
        EXPECT_DOUBLE_EQ(s->remaining, c.remaining) << "weekday " << c.wday << " " << c.hour << ":" << c.minute;
        EXPECT_EQ(s->today, c.today);
        EXPECT_EQ(s->day, c.day);
        EXPECT_EQ(s->status, 2) << "the status is the activity's, not the clock's";
    }
}

TEST(KfBossSchedule, ABossOfAnotherDayCountsToItsOwnStart) {
    struct ByBoss {
        int wday, hour, minute, boss, status;
        double remaining;
    };
    const ByBoss cases[] = {
        {3, 10, 0, 1, 3, h(6 * 24 + 10)},  // Tuesday's boss on Wednesday morning
        {3, 10, 0, 2, 1, h(34)},           // Thursday's: the schedule's own answer
        {3, 10, 0, 3, 3, h(82)},           // Saturday's
        {4, 20, 10, 2, 1, h(20.0 / 60)},   // Thursday's during its run: to the end
        {4, 20, 10, 1, 3, h(119) + 50 * 60},
        {4, 20, 10, 3, 3, h(47) + 50 * 60},
    };
    for (const auto& c : cases) {
        const auto s = kfBossFubenModel::bossScheduleAt(at(c.wday, c.hour, c.minute), 1, W, S, E, c.boss);
        ASSERT_TRUE(s.has_value()) << c.boss;
        EXPECT_EQ(s->status, c.status) << "boss " << c.boss << " on weekday " << c.wday;
        EXPECT_DOUBLE_EQ(s->remaining, c.remaining) << "boss " << c.boss << " on weekday " << c.wday;
        EXPECT_EQ(s->day, W[static_cast<std::size_t>(c.boss - 1)]);
    }
}

TEST(KfBossSchedule, AOneDayWeekAnswersSevenDaysAfterThatDaysEnd) {
    const std::vector<int> one{4};
    const auto after = kfBossFubenModel::scheduleAt(at(4, 21, 0), 2, one, S, E);
    ASSERT_TRUE(after.has_value());
    EXPECT_DOUBLE_EQ(after->remaining, h(7 * 24 - 1));
    EXPECT_EQ(after->day, 4);
    const auto before = kfBossFubenModel::scheduleAt(at(2, 20, 0), 2, one, S, E);
    ASSERT_TRUE(before.has_value());
    EXPECT_DOUBLE_EQ(before->remaining, h(48));
    const auto boss = kfBossFubenModel::bossScheduleAt(at(4, 21, 0), 2, one, S, E, 1);
    ASSERT_TRUE(boss.has_value());
    EXPECT_DOUBLE_EQ(boss->remaining, h(7 * 24 - 1));
}

TEST(KfBossSchedule, AnEmptyOrUnusableWeekGivesNoSchedule) {
    const double now = at(3, 10, 0);
    EXPECT_FALSE(kfBossFubenModel::scheduleAt(now, 2, {}, S, E).has_value());
    EXPECT_FALSE(kfBossFubenModel::scheduleAt(now, 2, {-1}, S, E).has_value()) << "every-day rows use -1";
    EXPECT_FALSE(kfBossFubenModel::scheduleAt(now, 2, {2, 9}, S, E).has_value());
    EXPECT_FALSE(kfBossFubenModel::bossScheduleAt(now, 2, {}, S, E, 1).has_value());
    EXPECT_FALSE(kfBossFubenModel::bossScheduleAt(now, 2, W, S, E, 4).has_value()) << "no fourth boss";
}

TEST(KfBossRewards, ThePlaceRowsIncludeBothEnds) {
    const auto& lose = kfBossFubenModel::getloseAwards();
    struct Place {
        int rank;
        std::optional<int> item;
    };
    for (const auto& p : {Place{1, 8615}, Place{4, 8618}, Place{10, 8618}, Place{11, 8619}, Place{50, 8620},
                          Place{51, std::nullopt}, Place{0, std::nullopt}}) {
        const auto& awards = kfBossFubenModel::awardsOfRank(lose, p.rank);
        if (!p.item) {
            EXPECT_TRUE(awards.empty()) << p.rank;
            continue;
        }
        ASSERT_EQ(awards.size(), 1u) << p.rank;
        EXPECT_EQ(awards.front().id, *p.item) << p.rank;
    }
    ASSERT_EQ(kfBossFubenModel::getAwards().size(), 1u);
    EXPECT_EQ(kfBossFubenModel::getAwards().front().id, 8608);
}

}  // namespace
