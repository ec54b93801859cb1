/*
 * Checks Clock in three ways: calendar conversion under chosen time zones, exact readings under a
 * fake clock, and the behaviour of the real clocks. The time zone is process-wide, so
 * ScopedTimeZone changes it for one scope and puts it back. Fake clocks are scoped too and can be
 * nested: the innermost one answers, and the real clocks return when the last one ends.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <string>

#include "native/time/Clock.h"

namespace {

using native::Clock;
using native::DateRecord;

// Sets TZ for one test and restores it after.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The old value is copied because setenv may invalidate the pointer that getenv returned.
        // had_ is kept apart from the text so that a variable set to nothing is not mistaken for
        // one that was unset.
        if (const char* old = getenv("TZ")) saved_ = old;
        had_ = getenv("TZ") != nullptr;
        setenv("TZ", zone, 1);
        // The C library may keep using the zone it read earlier until tzset() is called.
        tzset();
    }
    ~ScopedTimeZone() {
        if (had_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string saved_;
    bool had_ = false;
};

TEST(Clock, LocalTimeGivesTheCalendarRecord) {
    struct Case {
        const char* zone;
        int64_t epoch;
        DateRecord expected;
    };
    // Weekdays run from 1 for Sunday to 7 for Saturday, and days of the year start at 1: 29
    // February is 31 + 29 = 60. In these zone strings a minus sign means east of Greenwich, so
    // CST-8 is eight hours ahead of UTC.
    const Case cases[] = {
        {"UTC0", 0, {1970, 1, 1, 0, 0, 0, 5, 1, false}},                                   // a Thursday
        {"UTC0", 1709210096, {2024, 2, 29, 12, 34, 56, 5, 60, false}},                     // leap day
        {"UTC0", 1704067199, {2023, 12, 31, 23, 59, 59, 1, 365, false}},                   // a Sunday, last day
        {"CST-8", 1704067199, {2024, 1, 1, 7, 59, 59, 2, 1, false}},                       // UTC+8 is already next year
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1688205600, {2023, 7, 1, 12, 0, 0, 7, 182, true}},  // summer time
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.epoch));
        ScopedTimeZone zone(c.zone);
        auto d = Clock::localTime(c.epoch);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(*d, c.expected) << d->year << "-" << d->month << "-" << d->day << " " << d->hour << ":" << d->min
                                  << ":" << d->sec << " wday " << d->wday << " yday " << d->yday;
    }
}

TEST(Clock, FakeClockMovesOnlyWhenAdvanced) {
    {
        // The fractions used here are exact in binary, so the doubles can be compared with
        // EXPECT_EQ.
        native::ScopedFakeClock fake(1700000000.25, 50.0, 2.0);
        EXPECT_EQ(Clock::now(), 1700000000.25);
        EXPECT_EQ(Clock::nowMillis(), 1700000000250);
        EXPECT_EQ(Clock::monotonic(), 50.0);
        EXPECT_EQ(Clock::processorTime(), 2.0);
        EXPECT_EQ(Clock::monotonic(), 50.0);

        // One step moves the three clocks together: 50 becomes 170.5, 2 becomes 122.5, and the
        // wall clock gains the same 120.5 seconds.
        fake.advance(120.5);
        EXPECT_EQ(Clock::monotonic(), 170.5);
        EXPECT_EQ(Clock::monotonicMillis(), 170500);
        EXPECT_EQ(Clock::now(), 1700000120.75);
        EXPECT_EQ(Clock::processorTime(), 122.5);
        fake.advance(-10);  // never back
        EXPECT_EQ(Clock::monotonic(), 170.5);

        // The wall clock may jump on its own; the monotonic clock does not follow.
        fake.setWall(1000.0);
        EXPECT_EQ(Clock::now(), 1000.0);
        EXPECT_EQ(Clock::monotonic(), 170.5);

        {
            native::ScopedFakeClock inner(5.0, 6.0, 7.0);
            EXPECT_EQ(Clock::monotonic(), 6.0);
            fake.advance(1.0);  // the outer one moves, hidden
            EXPECT_EQ(Clock::monotonic(), 6.0);
        }
        // The second added while the inner clock hid this one was kept: 170.5 + 1 = 171.5.
        EXPECT_EQ(Clock::monotonic(), 171.5);
    }
    // The real clocks again.
    const double wall = Clock::now();
    EXPECT_NEAR(wall, static_cast<double>(time(nullptr)), 5.0);
    EXPECT_NEAR(static_cast<double>(Clock::nowMillis()) / 1000.0, wall, 5.0);
}

TEST(Clock, RealClocksNeverGoBack) {
    double lastMono = Clock::monotonic();
    double lastCpu = Clock::processorTime();
    const double startCpu = lastCpu;
    // Work until the processor clock has visibly moved.
    volatile double sink = 0;
    // The cap of 2000 rounds makes a processor clock that stands still fail the check after the
    // loop instead of hanging the test.
    for (int round = 0; round < 2000 && Clock::processorTime() <= startCpu; ++round) {
        for (int i = 0; i < 100000; ++i) sink = sink + i * 0.5;
        const double mono = Clock::monotonic();
        const double cpu = Clock::processorTime();
        EXPECT_GE(mono, lastMono);
        EXPECT_GE(cpu, lastCpu);
        lastMono = mono;
        lastCpu = cpu;
    }
    EXPECT_GT(Clock::processorTime(), startCpu);
    // Allows one millisecond for rounding between the two units.
    EXPECT_GE(Clock::monotonicMillis(), static_cast<int64_t>(lastMono * 1000.0) - 1);
}

}  // namespace
