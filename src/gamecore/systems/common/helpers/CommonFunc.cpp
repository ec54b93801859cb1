/*
 * Formats game values as Chinese text and converts calendar dates. The date conversion turns a
 * Gregorian day into a running day number, then subtracts lunar month lengths from the table until
 * the day falls inside a month, which fixes year, month and day together. Number writing works
 * digit by digit on text, and the integer form passes through the text form. Input that cannot be
 * converted comes back as nullopt from the date and power functions, and unchanged from the number
 * writer.
 */
#include "gamecore/systems/common/helpers/CommonFunc.h"

#include <array>
#include <cstdio>

#include "native/system/SystemHelpers.h"

namespace {

// One entry per lunar year from 1921 to 2099, the month lengths of the
// published Chinese calendar: bits 0 to 11 (0 to 12 in a year with a leap
// month) hold the months in order, first month in the highest bit, 1 for 30
// days and 0 for 29; bits 16 and up the leap month's number (0: none). A
// value of 4095 or more has 13 months.
constexpr std::array<std::uint32_t, 179> kLunarYears = {
    0x00A4B, 0x5164B, 0x006A5, 0x006D4, 0x415B5, 0x002B6, 0x00957, 0x2092F, 0x00497, 0x60C96,  // 1921-1930
    0x00D4A, 0x00EA5, 0x50DA9, 0x005AD, 0x002B6, 0x3126E, 0x0092E, 0x7192D, 0x00C95, 0x00D4A,  // 1931-1940
    0x61B4A, 0x00B55, 0x0056A, 0x4155B, 0x0025D, 0x0092D, 0x2192B, 0x00A95, 0x71695, 0x006CA,  // 1941-1950
    0x00B55, 0x50AB5, 0x004DA, 0x00A5B, 0x30A57, 0x0052B, 0x8152A, 0x00E95, 0x006AA, 0x615AA,  // 1951-1960
    0x00AB5, 0x004B6, 0x414AE, 0x00A57, 0x00526, 0x31D26, 0x00D95, 0x70B55, 0x0056A, 0x0096D,  // 1961-1970
    0x5095D, 0x004AD, 0x00A4D, 0x41A4D, 0x00D25, 0x81AA5, 0x00B54, 0x00B6A, 0x612DA, 0x0095B,  // 1971-1980
    0x0049B, 0x41497, 0x00A4B, 0xA164B, 0x006A5, 0x006D4, 0x615B4, 0x00AB6, 0x00957, 0x5092F,  // 1981-1990
    0x00497, 0x0064B, 0x30D4A, 0x00EA5, 0x80D65, 0x005AC, 0x00AB6, 0x5126D, 0x0092E, 0x00C96,  // 1991-2000
    0x41A95, 0x00D4A, 0x00DA5, 0x20B55, 0x0056A, 0x7155B, 0x0025D, 0x0092D, 0x5192B, 0x00A95,  // 2001-2010
    0x00B4A, 0x416AA, 0x00AD5, 0x90AB5, 0x004BA, 0x00A5B, 0x60A57, 0x0052B, 0x00A93, 0x40E95,  // 2011-2020
    0x006AA, 0x00AD5, 0x209B5, 0x004B6, 0x614AE, 0x00A4E, 0x00D26, 0x51D26, 0x00D53, 0x005AA,  // 2021-2030
    0x30D6A, 0x0096D, 0xB095D, 0x004AD, 0x00A4D, 0x61A4B, 0x00D25, 0x00D52, 0x51B54, 0x00B5A,  // 2031-2040
    0x0056D, 0x2095B, 0x0049B, 0x71497, 0x00A4B, 0x00AA5, 0x516A5, 0x006D2, 0x00ADA, 0x30AB6,  // 2041-2050
    0x00937, 0x8092F, 0x00497, 0x0064B, 0x60D4A, 0x00EA5, 0x006B2, 0x4156C, 0x00AAE, 0x0092E,  // 2051-2060
    0x3192E, 0x00C96, 0x71A95, 0x00D4A, 0x00DA5, 0x50B55, 0x0056A, 0x00A6D, 0x40A5D, 0x0052D,  // 2061-2070
    0x8152B, 0x00A95, 0x00B4A, 0x616AA, 0x00AD5, 0x0055A, 0x414BA, 0x00A5B, 0x0052B, 0x31527,  // 2071-2080
    0x00693, 0x70E53, 0x006AA, 0x00AD5, 0x509B5, 0x004B6, 0x00A57, 0x40A4E, 0x00D16, 0x81D26,  // 2081-2090
    0x00D52, 0x00DAA, 0x60D6A, 0x0056D, 0x004AE, 0x4149D, 0x00A2D, 0x00D15, 0x21B25,           // 2091-2099
};
constexpr int kFirstLunarYear = 1921;

// Days before each month in a common year, so March has 59; the leap day is added separately where
// it is used.
constexpr std::array<int, 12> kDaysBefore = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

constexpr std::array<const char*, 12> kAnimals = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                  "马", "羊", "猴", "鸡", "狗", "猪"};
constexpr std::array<const char*, 10> kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr std::array<const char*, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                   "午", "未", "申", "酉", "戌", "亥"};
constexpr std::array<const char*, 12> kMonthNames = {"正", "二", "三", "四", "五",   "六",
                                                     "七", "八", "九", "十", "十一", "腊"};
constexpr std::array<const char*, 30> kDayNames = {"初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八",
                                                   "初九", "初十", "十一", "十二", "十三", "十四", "十五", "十六",
                                                   "十七", "十八", "十九", "二十", "廿一", "廿二", "廿三", "廿四",
                                                   "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};

// Century years count only when divisible by 400: 1900 is not a leap year, 2000 is.
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool isCalendarDay(const GregorianDate& d) {
    constexpr std::array<int, 12> kLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked first because it indexes the length table on the next line.
    if (d.month < 1 || d.month > 12 || d.day < 1) return false;
    const int length = kLengths[static_cast<std::size_t>(d.month - 1)] + (d.month == 2 && isLeapYear(d.year) ? 1 : 0);
    return d.day <= length;
}

// Strictly earlier: equal dates give false, which lets the first and last supported days through
// the range check.
bool before(const GregorianDate& a, const GregorianDate& b) {
    if (a.year != b.year) return a.year < b.year;
    if (a.month != b.month) return a.month < b.month;
    return a.day < b.day;
}

}  // namespace

std::optional<std::string> CommonFunc::GetFightThanWStr(std::optional<double> value) {
    if (!value) {
        native::SystemHelpers::log("[ERROR] GetFightThanWStr: no value given");
        return std::nullopt;
    }
    char buffer[64];
    // From 10000 up the value is shown in units of 万 with one decimal, so 12345 becomes "1.2万".
    // Smaller values, negative ones included, are printed plainly.
    if (*value >= 10000) {
        std::snprintf(buffer, sizeof buffer, "%0.1f万", *value / 10000);
    } else {
        // Drops trailing zeros: 500 prints as "500" and 99.5 as "99.5".
        std::snprintf(buffer, sizeof buffer, "%.15g", *value);
    }
    return std::string(buffer);
}

std::optional<ChinaDate> CommonFunc::convertToChinaDate(const GregorianDate& date) {
    if (!isCalendarDay(date) || before(date, kFirstLunarDay) || before(kLastLunarDay, date)) return std::nullopt;
    // Day 1 is 8 February 1921; the four-year rule holds through 2099.
    const int years = date.year - kFirstLunarYear;
    // For 8 February 1921 this is 0 + 0 + 8 + 31 - 38 = 1. years / 4 counts the leap days of
    // earlier years only: 1924 gives 0 and 1925 gives 1.
    int d = years * 365 + years / 4 + date.day + kDaysBefore[static_cast<std::size_t>(date.month - 1)] - 38;
    // The current year's own leap day counts only once February is over.
    if (date.year % 4 == 0 && date.month > 2) ++d;

    for (std::size_t entry = 0; entry < kLunarYears.size(); ++entry) {
        const std::uint32_t v = kLunarYears[entry];
        const int count = v < 4095 ? 12 : 13;
        for (int position = 1; position <= count; ++position) {
            // The first month sits in the highest used bit: position 1 shifts by 11 in a 12-month
            // year and by 12 in a 13-month one.
            const int length = ((v >> (count - position)) & 1u) != 0 ? 30 : 29;
            // A day number of 45 against a 30-day month leaves 15, to be tried on the next month.
            // d stays at least 1, so the name lookup by d - 1 is in range.
            if (d > length) {
                d -= length;
                continue;
            }
            ChinaDate out;
            out.year = kFirstLunarYear + static_cast<int>(entry);
            out.day = d;
            const int leap = static_cast<int>(v >> 16);
            std::string monthText;
            // The leap month follows the regular month whose number it repeats. With leap 5,
            // position 6 becomes month -5 (闰五), and position 7 is month 6 because later positions
            // move back by one.
            if (count == 13 && position == leap + 1) {
                out.month = -leap;
                out.months = std::string("闰") + kMonthNames[static_cast<std::size_t>(leap - 1)];
            } else {
                out.month = count == 13 && position > leap + 1 ? position - 1 : position;
                out.months = kMonthNames[static_cast<std::size_t>(out.month - 1)];
            }
            out.days = kDayNames[static_cast<std::size_t>(d - 1)];
            // Place in the 60-year cycle, taken from the lunar year, which for an early January
            // date is the year before the Gregorian one. For 2024 it is 40: 40 % 12 picks 龙 and 辰,
            // 40 % 10 picks 甲, giving "龙(甲辰)年".
            const int a = (out.year - 4) % 60;
            out.timeStr = std::string(kAnimals[static_cast<std::size_t>(a % 12)]) + "(" +
                          kStems[static_cast<std::size_t>(a % 10)] + kBranches[static_cast<std::size_t>(a % 12)] +
                          ")年" + out.months + "月" + out.days;
            return out;
        }
    }
    return std::nullopt;  // past the table: cannot happen for days up to kLastLunarDay
}

// Keeps one entry per type when the list started that way: a known type has its value added in
// place, a new one goes to the end.
void CommonModel::inserData(std::vector<AttrEntry>& list, const AttrEntry& entry) {
    for (AttrEntry& element : list) {
        if (element.type == entry.type) {
            element.value += entry.value;
            return;
        }
    }
    list.push_back(entry);
}

std::string CommonModel::numberToString(std::string_view text) {
    if (text.empty()) return std::string(text);
    for (char c : text) {
        // A sign, decimal point or other non-digit returns the whole text unchanged.
        if (c < '0' || c > '9') return std::string(text);
    }
    // The number's own decimal text: "0105" is 105.
    std::string_view n = text;
    while (n.size() > 1 && n.front() == '0') n.remove_prefix(1);
    // The unit table covers ten digits; longer numbers come back as given, leading zeros included.
    if (n.size() > 10) return std::string(text);
    static constexpr std::array<const char*, 10> kUnits = {"", "十", "百", "千", "万", "十", "百", "千", "亿", "十"};
    static constexpr std::array<const char*, 10> kDigits = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    const std::string zero = kDigits[0];
    std::string out;
    int zeros = 0;
    for (std::size_t i = 0; i < n.size(); ++i) {
        const std::size_t p = n.size() - 1 - i;
        const int digit = n[i] - '0';
        // Zeros are only counted here and written as one 零 before the next nonzero digit, so 105
        // becomes 一百零五. The last digit always takes the other branch, and any 零 it leaves at the
        // end is trimmed below.
        if (digit == 0 && p != 0) {
            ++zeros;
        } else {
            if (zeros > 0) out += zero;
            out += kDigits[static_cast<std::size_t>(digit)];
            zeros = 0;
        }
        // A zero at a multiple of four still writes its unit, so 100000 keeps its 万. After four
        // zeros in a row the unit is skipped, so 100000000 is 一亿 with no 万 behind it.
        if (zeros < 4 && (p % 4 == 0 || digit != 0)) out += kUnits[p];
    }
    // One character (a single digit) stays as it is.
    if (out.size() == zero.size()) return out;
    while (out.size() > zero.size() && out.ends_with(zero)) out.resize(out.size() - zero.size());
    // A leading 一十 is shortened: 15 reads 十五, while 115 keeps 一百一十五. The erase takes the byte
    // length of 一, so the character is removed whole.
    if (out.starts_with("一十")) out.erase(0, std::string_view("一").size());
    return out;
}

std::string CommonModel::numberToString(std::int64_t n) {
    // Negative numbers stay in plain digits, sign included.
    if (n < 0) return std::to_string(n);
    return numberToString(std::string_view(std::to_string(n)));
}
