// Small text helpers that windows of many features share: a short text of a
// large number in tens of thousands, the Chinese lunar date of a calendar day,
// Chinese numerals and the merge of attribute lists. Pure functions; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GregorianDate {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
};

// A lunar date: `month` 1 to 12, or -L for a day of the leap month that
// follows month L.
struct ChinaDate {
    int year = 0;
    int month = 0;
    int day = 0;
    std::string months;   // the month name: "正" ... "腊", "闰六" in a leap month
    std::string days;     // the day name: "初一" ... "三十"
    std::string timeStr;  // e.g. "鸡(丁酉)年八月十五"
    bool operator==(const ChinaDate&) const = default;
};

namespace CommonFunc {

// 12345 gives "1.2万" (one decimal from 10000 on); smaller values their
// usual text. Nothing given: a log line and nothing.
std::optional<std::string> GetFightThanWStr(std::optional<double> value);

// The first and last Gregorian day the lunar calendar covers: 8 February
// 1921 and 31 December 2099 (the day count's four-year leap rule fails in
// 2100, and the month table ends with lunar 2099).
inline constexpr GregorianDate kFirstLunarDay{1921, 2, 8};
inline constexpr GregorianDate kLastLunarDay{2099, 12, 31};

// The lunar date of the day; nothing ("unknown") for a day that is not a
// valid calendar day between kFirstLunarDay and kLastLunarDay.
std::optional<ChinaDate> convertToChinaDate(const GregorianDate& date);

}  // namespace CommonFunc

// One attribute of an attribute list.
struct AttrEntry {
    int type = 0;
    double value = 0;
    bool operator==(const AttrEntry&) const = default;
};

namespace CommonModel {

// Adds the entry's value to the element of its type, or appends a copy when
// the list has none.
void inserData(std::vector<AttrEntry>& list, const AttrEntry& entry);

// The Chinese numeral of a whole number of up to ten digits ("一百零五");
// any other text comes back unchanged.
std::string numberToString(std::string_view n);
std::string numberToString(std::int64_t n);

}  // namespace CommonModel
