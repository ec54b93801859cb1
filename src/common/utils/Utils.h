// Utils: the stateless utility operations that every subsystem shares.
//
// The class only groups static operations; each theme keeps its own section
// here and its own source file (UtilsFormat.cpp, UtilsNumber.cpp,
// UtilsString.cpp, ...). A new theme adds a section and a source file.
//
// Numbers in formats: "%d" writes a number with its fraction dropped toward
// zero ("%02d" the same with a leading zero below 10); a NaN writes as 0.
// Modulo always gives a result between 0 and the divisor (-1 mod 60 is 59).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/time/Clock.h"

// The time base of the game protocol: every absolute server time counts
// seconds since 1 January 2010 00:00:00 at UTC+8.
inline constexpr std::int64_t MINI_DATE_TIME_BASE = 1262275200;

// A calendar record in the device's local time zone.
using DateRecord = native::DateRecord;

// Hours, minutes and seconds of a time of day.
struct TimeOfDay {
    int hour = 0;
    int min = 0;
    int sec = 0;

    bool operator==(const TimeOfDay&) const = default;
};

class Utils {
public:
    Utils() = delete;

    // ---- time base, durations and dates (UtilsFormat.cpp) -----------------

    static std::int64_t get_mini_bate_time_base();

    // x with its fraction dropped toward zero.
    static double getIntPart(double x);

    // Duration text keeping every unit from the largest ("1天2小时3分4秒"),
    // or with `brief` the two largest ("1天2小时"); under a minute always
    // seconds alone ("59秒", "-30秒").
    static std::string formatTime(double seconds, bool brief = false);
    // As formatTime, except that a day or more gives the hour of the day and
    // the minute ("2:03").
    static std::string Time_second_to_hours(double seconds, bool brief = false);
    // Offline time: "刚刚" under an hour unless brief, then "%d分钟" / "%d秒";
    // "%d小时" under a day, else "%d天%d小时".
    static std::string formatOfflineTime(double seconds, bool brief = false);

    // Device epoch seconds (no base added) in local time: "3月5日7:05".
    static std::string second_to_month_day_hours(double t);
    // "3月5日".
    static std::string second_to_month_day(double t);
    // "07:05".
    static std::string secondTransformHourMinute(double t);

    // Time of day of seconds modulo 86400 as "01:02:05" ("02:05" with
    // noHour: the hour is dropped, not folded into the minutes); nothing, a
    // negative or a NaN gives "00:00:00" ("00:00").
    static std::string second_to_24time_str2(std::optional<double> seconds, bool noHour = false);
    // The same without leading zeros and always with hours ("1:2:5");
    // nothing, negative or NaN gives "0:0:0".
    static std::string second_to_24time_str(std::optional<double> seconds);
    // Hours, minutes and seconds of seconds modulo 86400.
    static TimeOfDay format_time(double seconds);

    // The local date and time of now plus t seconds, written with the
    // strftime directives of `format` ("%Y年%m月%d日 %H时%M分").
    static std::string get_custom_format_time(std::string_view format, double t);
    // The same against a given present moment (device epoch seconds).
    static std::string get_custom_format_time(std::string_view format, double t, std::int64_t now);

    // Server time t: year, month and day joined by the separator, without
    // leading zeros ("2010-1-1").
    static std::string format_time_to_data(double t, std::string_view separator);
    // Server time t: "2010-1-1  0:00:00".
    static std::string format_time_to_date(double t);
    // Server time t: hour, separator, two-digit minute ("9:05").
    static std::string format_time_to_time(double t, std::string_view separator);
    // Server time t as a local date record.
    static DateRecord format_time_to_info(double t);

    // ---- numbers and bits (UtilsNumber.cpp) -------------------------------

    // Nearest whole number, halves upward (2.5 -> 3, -2.5 -> -2); NaN -> 0.
    static double math_round(double x);
    // The value of an 8-bit two's-complement byte (255 -> -1, 128 -> -128,
    // 5 -> 5); only the low 8 bits of c count.
    static int complement_to_num(int c);
    // Two lower-case hex digits of n's low byte (255 -> "ff", 256 -> "00").
    static std::string hex_to_dec(std::int64_t n);
    // Six lower-case hex digits of n's low 24 bits (a colour for markup).
    static std::string c3_dec_to_hex(std::int64_t n);
    // The low and the high 16 bits of a 32-bit value.
    static std::uint32_t low_word(std::uint32_t v);
    static std::uint32_t high_word(std::uint32_t v);
    // The low and the high byte of a 16-bit word.
    static std::uint32_t low_byte(std::uint32_t v);
    static std::uint32_t high_byte(std::uint32_t v);
    // The n-th byte (n from 1, from the low end) of v: floor(v / 256^(n-1)) mod 256.
    static std::int64_t get_byte_by_position(std::int64_t v, int n);
    // The n-th bit (n from 1, from the low end) of v: floor(v / 2^(n-1)) mod 2.
    static std::int64_t get_bit_by_position(std::int64_t v, int n);
    // The index-th group (from 0, from the low end) of `step` bits of info;
    // 0 when the group lies outside the 64 bits.
    static std::uint64_t get_long_long_value_index_stept_info(std::uint64_t info, int index, int step);

    // ---- texts (UtilsString.cpp) ------------------------------------------

    // The pieces between separators, empty pieces kept: "a,,b" -> a, "", b;
    // a trailing separator gives an empty last piece; "" gives one empty piece.
    static std::vector<std::string> Split(std::string_view text, char separator);
    // The same for a separator of any length (an empty one leaves the text whole).
    static std::vector<std::string> Split_old(std::string_view text, std::string_view separator);
    // The same as Split.
    static std::vector<std::string> get_params(std::string_view text, char separator);
};
