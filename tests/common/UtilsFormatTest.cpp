/*
 * Checks the texts and records made from durations, times of day and dates. Duration tests need no
 * setup, while date tests run in a fixture that fixes the time zone, because the results are local
 * times. Date functions come in two kinds: some take server time, counted from a base in 2010, and
 * others take device epoch seconds with nothing added. The last test also uses the log switch,
 * which the fixture turns off again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "LogLines.h"
#include "common/Log.h"
#include "common/utils/Utils.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One row shared by three tests whose functions take the same two inputs but shorten differently.
struct DurationCase {
    double seconds;
    bool brief;
    const char* expected;
};

TEST(UtilsDuration, FormatTimeKeepsAllUnitsOrTheTwoLargest) {
    // 93784 is 86400 + 2 * 3600 + 3 * 60 + 4. Units below the largest appear even at zero, so 3600
    // in brief is 1小时0分. Fractions are dropped, negative values stay in seconds and NaN reads as
    // 0.
    const DurationCase cases[] = {
        {93784, false, "1天2小时3分4秒"},
        {93784, true, "1天2小时"},
        {3725, false, "1小时2分5秒"},
        {3725, true, "1小时2分"},
        {125, false, "2分5秒"},
        {125, true, "2分"},
        {59, false, "59秒"},
        {59, true, "59秒"},
        {60.5, false, "1分0秒"},
        {-30, false, "-30秒"},
        {0, true, "0秒"},
        {86400, false, "1天0小时0分0秒"},
        {3600, true, "1小时0分"},
        {59.9, false, "59秒"},
        {kNaN, false, "0秒"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::formatTime(c.seconds, c.brief), c.expected) << c.seconds << " brief " << c.brief;
    }
}

TEST(UtilsDuration, TimeSecondToHoursGivesTheClockFromADayUp) {
    // From a day up the days and seconds are dropped: 123300 - 86400 = 36900, which is 10:15.
    // Minutes are padded, hours are not, and brief changes nothing there.
    const DurationCase cases[] = {
        {93784, false, "2:03"},       {93784, true, "2:03"},    {123300, true, "10:15"},
        {3725, false, "1小时2分5秒"}, {3725, true, "1小时2分"}, {59, false, "59秒"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::Time_second_to_hours(c.seconds, c.brief), c.expected) << c.seconds << " brief " << c.brief;
    }
}

TEST(UtilsDuration, FormatOfflineTimeSaysJustNowUnderAnHourUnlessBrief) {
    // Above an hour brief makes no difference, and minutes are left out even for 3725. Below it,
    // 125 gives 2分钟 in brief and 刚刚 otherwise.
    const DurationCase cases[] = {
        {93784, false, "1天2小时"},  {93784, true, "1天2小时"}, {3725, false, "1小时"}, {3725, true, "1小时"},
        {125, true, "2分钟"},        {125, false, "刚刚"},      {59, true, "59秒"},     {59, false, "刚刚"},
        {259200, false, "3天0小时"}, {-5, true, "-5秒"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::formatOfflineTime(c.seconds, c.brief), c.expected) << c.seconds << " brief " << c.brief;
    }
}

TEST(UtilsDuration, TimeOfDayTextsDropWholeDaysAndGuardAbsentOrNegative) {
    struct Case {
        std::optional<double> seconds;
        const char* padded;
        const char* paddedNoHour;
        const char* plain;
    };
    // The form without hours drops them and doesn't add them to the minutes: 3725 gives 02:05, not
    // 62:05. Negative, absent and NaN values all read as zero.
    const Case cases[] = {
        {3725, "01:02:05", "02:05", "1:2:5"}, {90061, "01:01:01", "01:01", "1:1:1"},
        {-5, "00:00:00", "00:00", "0:0:0"},   {std::nullopt, "00:00:00", "00:00", "0:0:0"},
        {0, "00:00:00", "00:00", "0:0:0"},    {86399.9, "23:59:59", "59:59", "23:59:59"},
        {kNaN, "00:00:00", "00:00", "0:0:0"},
    };
    for (const auto& c : cases) {
        const std::string label = c.seconds ? std::to_string(*c.seconds) : "nil";
        EXPECT_EQ(Utils::second_to_24time_str2(c.seconds), c.padded) << label;
        EXPECT_EQ(Utils::second_to_24time_str2(c.seconds, true), c.paddedNoHour) << label;
        EXPECT_EQ(Utils::second_to_24time_str(c.seconds), c.plain) << label;
    }
}

TEST(UtilsDuration, FormatTimeRecordUsesAModuloThatIsNeverNegative) {
    EXPECT_EQ(Utils::format_time(3725), (TimeOfDay{1, 2, 5}));
    EXPECT_EQ(Utils::format_time(90061.7), (TimeOfDay{1, 1, 1}));
    // Wraps into the day before, 86400 - 1 = 86399, where the texts above give zero for a negative
    // value.
    EXPECT_EQ(Utils::format_time(-1), (TimeOfDay{23, 59, 59}));
    EXPECT_EQ(Utils::format_time(kNaN), (TimeOfDay{0, 0, 0}));
}

TEST(UtilsDuration, IntPartDropsTheFractionTowardZero) {
    EXPECT_EQ(Utils::getIntPart(2.7), 2);
    EXPECT_EQ(Utils::getIntPart(-2.7), -2);
    EXPECT_EQ(Utils::getIntPart(0), 0);
    // Midnight of 1 January 2010 at UTC+8, in epoch seconds.
    EXPECT_EQ(Utils::get_mini_bate_time_base(), 1262275200);
}

// Dates follow the device's time zone; these tests fix it and put it back.
class UtilsDate : public ::testing::Test {
protected:
    // The old value is copied into a string, since the pointer from getenv may not survive the
    // setenv that follows.
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        useZone("CST-8");  // UTC+8 without a zone database
    }
    // An unset TZ has to be unset again, because an empty one is not the same thing. saved_ stays
    // empty in that case.
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        Log::silencePrint();
    }
    static void useZone(const char* zone) {
        setenv("TZ", zone, 1);
        // The C library keeps the zone it has read, so a changed TZ needs tzset to take effect
        // reliably.
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(UtilsDate, ServerTimeZeroIsTheFirstOfJanuary2010AtUtcPlus8) {
    EXPECT_EQ(Utils::format_time_to_date(0), "2010-1-1  0:00:00");
    EXPECT_EQ(Utils::format_time_to_data(0, "-"), "2010-1-1");
    EXPECT_EQ(Utils::format_time_to_time(0, ":"), "0:00");
    // Weekdays count from Sunday as 1, so Friday is 6, and the day of the year starts at 1.
    EXPECT_EQ(Utils::format_time_to_info(0), (DateRecord{2010, 1, 1, 0, 0, 0, 6, 1, false}));  // a Friday
}

TEST_F(UtilsDate, ServerTimesBecomeLocalDatesAndClockTexts) {
    // Forty days after 1 January is 10 February, day 41 of the year.
    const double t = 40 * 86400 + 9 * 3600 + 5 * 60 + 7;  // 10 February 2010, 9:05:07
    EXPECT_EQ(Utils::format_time_to_date(t), "2010-2-10  9:05:07");
    EXPECT_EQ(Utils::format_time_to_data(t, "/"), "2010/2/10");
    // An empty separator runs the unpadded parts together: 2010, 2, 10.
    EXPECT_EQ(Utils::format_time_to_data(t, ""), "2010210");
    EXPECT_EQ(Utils::format_time_to_time(t, "时"), "9时05");
    EXPECT_EQ(Utils::format_time_to_info(t), (DateRecord{2010, 2, 10, 9, 5, 7, 4, 41, false}));
    // A fraction belongs to the second it lies in.
    EXPECT_EQ(Utils::format_time_to_date(0.7), "2010-1-1  0:00:00");
    // Rounds down to -1, the last second of 2009; cutting toward zero would give the new year.
    EXPECT_EQ(Utils::format_time_to_date(-0.5), "2009-12-31  23:59:59");
}

TEST_F(UtilsDate, DatesFollowTheDeviceZone) {
    useZone("UTC0");
    // The base is midnight at UTC+8, so in UTC it falls eight hours earlier, on a Thursday.
    EXPECT_EQ(Utils::format_time_to_date(0), "2009-12-31  16:00:00");
    EXPECT_EQ(Utils::format_time_to_info(0).wday, 5);
}

TEST_F(UtilsDate, DeviceEpochTextsHaveNoBaseAdded) {
    // January and February hold 59 days, so 64 days after 1 January is 6 March. The base is added
    // here because these functions don't add it.
    const double t = MINI_DATE_TIME_BASE + 64 * 86400 + 7 * 3600 + 5 * 60;  // 6 March 2010, 7:05
    EXPECT_EQ(Utils::second_to_month_day_hours(t), "3月6日7:05");
    EXPECT_EQ(Utils::second_to_month_day(t), "3月6日");
    EXPECT_EQ(Utils::secondTransformHourMinute(t), "07:05");
    EXPECT_EQ(Utils::secondTransformHourMinute(t + 6 * 3600 + 50 * 60), "13:55");
}

TEST_F(UtilsDate, CustomFormatWritesNowPlusAnOffset) {
    // The last argument takes the place of the current time, which makes the result predictable.
    EXPECT_EQ(Utils::get_custom_format_time("%Y年%m月%d日 %H时%M分", 3600, MINI_DATE_TIME_BASE),
              "2010年01月01日 01时00分");
    EXPECT_EQ(Utils::get_custom_format_time("%d", -86400, MINI_DATE_TIME_BASE), "31");
    EXPECT_EQ(Utils::get_custom_format_time("", 0, MINI_DATE_TIME_BASE), "");
    const std::string longFormat(300, 'x');
    // The result is 304 characters long, so output cut at a 256-byte buffer would fail here.
    EXPECT_EQ(Utils::get_custom_format_time(longFormat + "%Y", 0, MINI_DATE_TIME_BASE), longFormat + "2010");
}

TEST_F(UtilsDate, ATimeBeyondTheCalendarIsLoggedAndReadAsTheBase) {
    testlog::LogLines log;
    // 1e300 fits no integer time type, so it has to be caught before conversion; the result equals
    // that of server time 0.
    EXPECT_EQ(Utils::format_time_to_date(1e300), "2010-1-1  0:00:00");
    EXPECT_TRUE(log.contains("[ERROR] Utils: time out of the calendar's range"));
}

TEST_F(UtilsDate, DateTextsPrintTheirInfoLineOnlyThroughTheSwitchedPrint) {
    testlog::LogLines log;
    Utils::format_time_to_date(0);
    EXPECT_TRUE(log.lines().empty());
    Log::setPrintToRelease();
    Utils::format_time_to_date(5);
    Utils::format_time_to_data(6, "-");
    Utils::format_time_to_time(7.5, ":");
    // The line shows the argument as it was passed: 7.5 keeps its fraction although the clock text
    // drops it.
    EXPECT_EQ(log.lines(), (std::vector<testlog::Line>{{"Utils:format_time_to_date info 5", native::kLogPlain},
                                                       {"Utils:format_time_to_data info 6", native::kLogPlain},
                                                       {"Utils:format_time_to_time info 7.5", native::kLogPlain}}));
}

}  // namespace
