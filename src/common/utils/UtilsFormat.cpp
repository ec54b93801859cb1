// Utils: time base, durations and dates.
#include <fmt/format.h>

#include <cmath>
#include <ctime>
#include <limits>

#include "common/Log.h"
#include "common/utils/Utils.h"

namespace {

// "%d" of a number: fraction dropped toward zero, NaN as 0, saturated at the
// ends of the 64-bit range.
std::int64_t wholeOf(double x) {
    if (std::isnan(x)) return 0;
    // The limit lies just under 2^63 (about 9.223e18), so a double that passes both checks fits
    // the integer type. Casting one outside the range would be undefined behaviour. Infinities are
    // caught by the same two checks.
    constexpr double kMax = 9.2e18;
    if (x >= kMax) return std::numeric_limits<std::int64_t>::max();
    if (x <= -kMax) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(x);
}

// Modulo with a result between 0 and the divisor.
double modulo(double a, double b) {
    // The floor gives the result the sign of the divisor: modulo(-30, 60) is -30 - (-1) * 60 = 30,
    // where std::fmod would give -30.
    return a - std::floor(a / b) * b;
}

// Whole epoch seconds of a (possibly fractional) time.
std::int64_t epochOf(double t) {
    // The floor has to come before wholeOf, which drops fractions toward zero: -0.5 belongs to
    // second -1, not to second 0.
    return wholeOf(std::floor(t));
}

std::int64_t addSaturated(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // A sum can overflow only when both operands have the same sign, so the sign of b alone
        // tells which end was passed.
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

// Local time of device epoch seconds; a moment the calendar cannot hold is
// logged and read as the protocol's time base.
DateRecord localTime(std::int64_t epoch) {
    if (auto d = native::Clock::localTime(epoch)) return *d;
    Log::logError("Utils: time out of the calendar's range:", epoch);
    // If even the base cannot be converted, callers get a default-constructed record, so they
    // never have to handle a missing date.
    return native::Clock::localTime(MINI_DATE_TIME_BASE).value_or(DateRecord{});
}

// Local time of a server time (seconds since the protocol's base).
DateRecord serverLocalTime(double t) { return localTime(addSaturated(epochOf(t), MINI_DATE_TIME_BASE)); }

// The shared steps of formatTime and Time_second_to_hours up to a day.
struct DurationParts {
    // m, h and d are totals in whole minutes, hours and days; s, mm and hh are what is left over
    // beside the next larger unit. 93784 seconds give m 1563, s 4, h 26, mm 3, d 1 and hh 2.
    double seconds, m, s, h, mm, d, hh;
};

// Fills the fields only as far as the duration reaches. Each early return leaves the later ones at
// zero, so callers test m, then h, then d before they read the remainders.
DurationParts splitDuration(double seconds) {
    DurationParts p{};
    p.seconds = seconds;
    p.m = Utils::getIntPart(seconds / 60);
    if (p.m <= 0) return p;
    p.s = modulo(seconds, 60);
    p.h = Utils::getIntPart(p.m / 60);
    if (p.h == 0) return p;
    p.mm = modulo(p.m, 60);
    p.d = Utils::getIntPart(p.h / 24);
    if (p.d == 0) return p;
    p.hh = modulo(p.h, 24);
    return p;
}

}  // namespace

std::int64_t Utils::get_mini_bate_time_base() {
    return MINI_DATE_TIME_BASE;
}

double Utils::getIntPart(double x) {
    if (std::isnan(x)) return 0.0;
    return std::trunc(x);
}

// The brief form drops the seconds, and from one day up the minutes too: 93784 gives "1天2小时" when
// brief and "1天2小时3分4秒" in full.
std::string Utils::formatTime(double seconds, bool brief) {
    const DurationParts p = splitDuration(seconds);
    // Also takes negative durations, which are printed as plain seconds however long they are: -90
    // gives "-90秒".
    if (!(p.m > 0)) return fmt::format("{}秒", wholeOf(seconds));
    if (p.h == 0) {
        return brief ? fmt::format("{}分", wholeOf(p.m)) : fmt::format("{}分{}秒", wholeOf(p.m), wholeOf(p.s));
    }
    if (p.d == 0) {
        return brief ? fmt::format("{}小时{}分", wholeOf(p.h), wholeOf(p.mm))
                     : fmt::format("{}小时{}分{}秒", wholeOf(p.h), wholeOf(p.mm), wholeOf(p.s));
    }
    return brief ? fmt::format("{}天{}小时", wholeOf(p.d), wholeOf(p.hh))
                 : fmt::format("{}天{}小时{}分{}秒", wholeOf(p.d), wholeOf(p.hh), wholeOf(p.mm), wholeOf(p.s));
}

// Differs from formatTime only from one day up, where the text holds the hours and minutes past
// the last whole day: 93784 gives "2:03". There `brief` has no effect.
std::string Utils::Time_second_to_hours(double seconds, bool brief) {
    const DurationParts p = splitDuration(seconds);
    if (p.m > 0 && p.h != 0 && p.d != 0) {
        return p.mm < 10 ? fmt::format("{}:0{}", wholeOf(p.hh), wholeOf(p.mm))
                         : fmt::format("{}:{}", wholeOf(p.hh), wholeOf(p.mm));
    }
    return formatTime(seconds, brief);
}

std::string Utils::formatOfflineTime(double seconds, bool brief) {
    const double m = getIntPart(seconds / 60);
    // Without `brief`, anything shorter than an hour reads as "刚刚"; with it, the seconds or
    // minutes are spelled out. From an hour up the flag no longer matters.
    if (!(m > 0)) return brief ? fmt::format("{}秒", wholeOf(seconds)) : std::string("刚刚");
    const double h = getIntPart(m / 60);
    if (h == 0) return brief ? fmt::format("{}分钟", wholeOf(m)) : std::string("刚刚");
    const double d = getIntPart(h / 24);
    if (d == 0) return fmt::format("{}小时", wholeOf(h));
    return fmt::format("{}天{}小时", wholeOf(d), wholeOf(modulo(h, 24)));
}

std::string Utils::second_to_month_day_hours(double t) {
    // The time goes to the calendar as it is, with no MINI_DATE_TIME_BASE added, unlike in the
    // format_time_to_* methods, which go through serverLocalTime.
    const DateRecord tm = localTime(epochOf(t));
    return fmt::format("{}月{}日{}:{:02}", tm.month, tm.day, tm.hour, tm.min);
}

std::string Utils::second_to_month_day(double t) {
    const DateRecord tm = localTime(epochOf(t));
    return fmt::format("{}月{}日", tm.month, tm.day);
}

std::string Utils::secondTransformHourMinute(double t) {
    const DateRecord tm = localTime(epochOf(t));
    return fmt::format("{:02}:{:02}", tm.hour, tm.min);
}

std::string Utils::second_to_24time_str2(std::optional<double> seconds, bool noHour) {
    // A missing, NaN or negative time reads as zero, so the remainders below work on a
    // non-negative number.
    if (!seconds || std::isnan(*seconds) || *seconds < 0) return noHour ? "00:00" : "00:00:00";
    // Whole days are dropped: 90061 becomes 3661 and gives "01:01:01", or "01:01" (minutes and
    // seconds) with noHour.
    const std::int64_t s = wholeOf(*seconds) % 86400;
    const std::int64_t h = s / 3600;
    const std::int64_t m = s % 3600 / 60;
    const std::int64_t sec = s % 60;
    return noHour ? fmt::format("{:02}:{:02}", m, sec) : fmt::format("{:02}:{:02}:{:02}", h, m, sec);
}

// Same wrap at a day as second_to_24time_str2, but without zero padding: 3661 gives "1:1:1".
std::string Utils::second_to_24time_str(std::optional<double> seconds) {
    if (!seconds || std::isnan(*seconds) || *seconds < 0) return "0:0:0";
    const std::int64_t s = wholeOf(*seconds) % 86400;
    return fmt::format("{}:{}:{}", s / 3600, s % 3600 / 60, s % 60);
}

TimeOfDay Utils::format_time(double seconds) {
    // A negative time counts back from midnight: -1 becomes 86399, which is 23:59:59. Infinities
    // are replaced first because modulo would turn them into NaN.
    const double s = std::isfinite(seconds) ? modulo(seconds, 86400) : 0.0;
    TimeOfDay out;
    out.hour = static_cast<int>(wholeOf(s / 3600));
    out.min = static_cast<int>(wholeOf(modulo(s, 3600) / 60));
    out.sec = static_cast<int>(wholeOf(modulo(s, 60)));
    return out;
}

std::string Utils::get_custom_format_time(std::string_view format, double t) {
    // Here t is an offset from the present moment, not a date of its own: 0 formats now and -3600
    // an hour ago.
    return get_custom_format_time(format, t, static_cast<std::int64_t>(std::time(nullptr)));
}

// Taking `now` as a parameter makes the result independent of the clock; the offset t is added to
// it with saturation.
std::string Utils::get_custom_format_time(std::string_view format, double t, std::int64_t now) {
    if (format.empty()) return {};
    // strftime wants the C library's record itself.
    const auto epoch = static_cast<std::time_t>(addSaturated(now, epochOf(t)));
    std::tm tm{};
    if (localtime_r(&epoch, &tm) == nullptr) {
        Log::logError("Utils: time out of the calendar's range:", static_cast<std::int64_t>(epoch));
        const auto base = static_cast<std::time_t>(MINI_DATE_TIME_BASE);
        localtime_r(&base, &tm);
    }
    // strftime needs a null-terminated pattern, which a string_view does not guarantee.
    const std::string pattern(format);
    // strftime gives 0 both for a result that does not fit and for an empty
    // one; grow the buffer a few times before taking the result as empty.
    for (size_t size = 64 + pattern.size() * 4; size <= 65536; size *= 4) {
        // An 8-byte pattern starts with 96 bytes, then tries 384, 1536, 6144 and 24576 before
        // giving up.
        std::string out(size, '\0');
        const size_t n = std::strftime(out.data(), out.size(), pattern.c_str(), &tm);
        if (n > 0) {
            // n leaves out the terminating null that strftime writes, so the resize trims that
            // byte and the unused rest.
            out.resize(n);
            return out;
        }
    }
    return {};
}

std::string Utils::format_time_to_data(double t, std::string_view separator) {
    Log::print("Utils:format_time_to_data info", t);
    const DateRecord tm = serverLocalTime(t);
    // Month and day are not padded: with "-" as the separator, 5 March 2024 gives "2024-3-5".
    return fmt::format("{}{}{}{}{}", tm.year, separator, tm.month, separator, tm.day);
}

std::string Utils::format_time_to_date(double t) {
    Log::print("Utils:format_time_to_date info", t);
    const DateRecord tm = serverLocalTime(t);
    // Only minutes and seconds are padded to two digits, and two spaces part the date from the
    // time.
    return fmt::format("{}-{}-{}  {}:{:02}:{:02}", tm.year, tm.month, tm.day, tm.hour, tm.min,
                       tm.sec);
}

std::string Utils::format_time_to_time(double t, std::string_view separator) {
    Log::print("Utils:format_time_to_time info", t);
    const DateRecord tm = serverLocalTime(t);
    return fmt::format("{}{}{:02}", tm.hour, separator, tm.min);
}

DateRecord Utils::format_time_to_info(double t) { return serverLocalTime(t); }
