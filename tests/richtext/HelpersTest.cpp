// The shared text helpers: Chinese numerals, the lunar calendar, the short
// text of large numbers and the merge of attribute lists.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/common/helpers/CommonFunc.h"
#include "gamecore/systems/common/helpers/ConsumedRes.h"

namespace {

// Compares the shared text helpers with tables of worked inputs and results. The numeral,
// calendar, score and merge tests need nothing but their arguments. The cost tests differ: the
// counts come from the hero held by the EntityManager singleton, so one test expects that no hero
// exists and the other creates one and removes it again. The calendar is checked twice, by known
// dates and by a walk over its whole range that needs no table of expected results.
TEST(ChineseNumerals, WholeNumbersOfUpToTenDigits) {
    struct Case {
        std::int64_t n;
        const char* text;
    };
    // Digits are read in groups of four: 3000400500 splits into 30, 0040 and 0500, giving 三十亿,
    // 零四十万 and 零五百. A run of zeros inside the number gives a single 零 and trailing zeros give
    // none. The 一 before 十 is dropped only at the start of the text, so 15 is 十五 but 110 is 一百一十.
    const std::vector<Case> cases = {
        {0, "零"},
        {7, "七"},
        {10, "十"},
        {15, "十五"},
        {20, "二十"},
        {105, "一百零五"},
        {110, "一百一十"},
        {1001, "一千零一"},
        {10010, "一万零一十"},
        {100000, "十万"},
        {100000000, "一亿"},
        {100010000, "一亿零一万"},
        {3000400500, "三十亿零四十万零五百"},
        {1000000000, "十亿"},
        {9999999999, "九十九亿九千九百九十九万九千九百九十九"},
    };
    for (const Case& c : cases) EXPECT_EQ(CommonModel::numberToString(c.n), c.text) << c.n;
}

TEST(ChineseNumerals, AnythingElseComesBackUnchanged) {
    // The input has to be one to ten digits and nothing else. An empty text, a sign, a letter, a
    // point, a space or an eleventh digit returns it as it came.
    for (const char* text : {"", "-5", "12a", "10000000000", "3.5", " 1"}) {
        EXPECT_EQ(CommonModel::numberToString(std::string_view(text)), text);
    }
    EXPECT_EQ(CommonModel::numberToString(std::int64_t{-12}), "-12");
    EXPECT_EQ(CommonModel::numberToString(std::int64_t{12345678901}), "12345678901");
    EXPECT_EQ(CommonModel::numberToString(std::string_view("0105")), "一百零五") << "the digits as they stand";
}

TEST(LunarCalendar, WorkedDates) {
    struct Case {
        GregorianDate date;
        int year, month, day;
        const char* months;
        const char* days;
        const char* text;
    };
    // A negative month marks a leap month, so -6 is the 闰六 that follows 6. The year is the lunar
    // one: 2020-01-24 still belongs to 2019, and the pair 2021-02-11 and 2021-02-12 lies on either
    // side of a new year.
    const std::vector<Case> cases = {
        {{1921, 2, 8}, 1921, 1, 1, "正", "初一", "鸡(辛酉)年正月初一"},
        {{2017, 10, 4}, 2017, 8, 15, "八", "十五", "鸡(丁酉)年八月十五"},
        {{2017, 7, 23}, 2017, -6, 1, "闰六", "初一", "鸡(丁酉)年闰六月初一"},
        {{2020, 1, 24}, 2019, 12, 30, "腊", "三十", "猪(己亥)年腊月三十"},
        {{2021, 2, 11}, 2020, 12, 30, "腊", "三十", "鼠(庚子)年腊月三十"},
        {{2021, 2, 12}, 2021, 1, 1, "正", "初一", "牛(辛丑)年正月初一"},
        {{2024, 2, 10}, 2024, 1, 1, "正", "初一", "龙(甲辰)年正月初一"},
        {{2025, 10, 6}, 2025, 8, 15, "八", "十五", "蛇(乙巳)年八月十五"},
        {{2025, 7, 25}, 2025, -6, 1, "闰六", "初一", "蛇(乙巳)年闰六月初一"},
        {{2050, 1, 23}, 2050, 1, 1, "正", "初一", "马(庚午)年正月初一"},
        {{2099, 1, 21}, 2099, 1, 1, "正", "初一", "羊(己未)年正月初一"},
        {{2099, 12, 31}, 2099, 11, 20, "十一", "二十", "羊(己未)年十一月二十"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = CommonFunc::convertToChinaDate(c.date);
        ASSERT_TRUE(got.has_value());
        // Compares all six fields at once, so a wrong month name fails even when the numbers are
        // right.
        EXPECT_EQ(*got, (ChinaDate{c.year, c.month, c.day, c.months, c.days, c.text}));
    }
}

TEST(LunarCalendar, EveryCoveredDayFollowsTheDayBefore) {
    // Walking every day of the covered range, the lunar day goes up by one in
    // its month, or a new month starts on 初一 after day 29 or 30; a new year
    // starts only with the first month.
    using namespace std::chrono;
    // The walk steps through std::chrono days, so Gregorian month lengths and leap years come from
    // the standard library and not from the helper under test.
    const sys_days first = year_month_day{year{1921}, month{2}, day{8}};
    const sys_days last = year_month_day{year{2099}, month{12}, day{31}};
    const auto dateOf = [](sys_days d) {
        const year_month_day ymd{d};
        // The chrono month and day convert explicitly to unsigned only, hence the two casts.
        return GregorianDate{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                             static_cast<int>(static_cast<unsigned>(ymd.day()))};
    };
    auto prev = CommonFunc::convertToChinaDate(dateOf(first));
    ASSERT_TRUE(prev);
    int newYears = 0;
    for (sys_days d = first + days{1}; d <= last; d += days{1}) {
        const auto cur = CommonFunc::convertToChinaDate(dateOf(d));
        // Fatal, as the lines below dereference the result; the message gives the number of days
        // since the start.
        ASSERT_TRUE(cur) << (d - first).count();
        if (cur->day == prev->day + 1) {
            ASSERT_EQ(cur->month, prev->month) << cur->timeStr;
            ASSERT_EQ(cur->year, prev->year) << cur->timeStr;
        } else {
            ASSERT_EQ(cur->day, 1) << cur->timeStr;
            ASSERT_TRUE(prev->day == 29 || prev->day == 30) << cur->timeStr;
            // Going from month 6 to its leap month passes because the sign differs: 6 and -6.
            ASSERT_NE(cur->month, prev->month) << cur->timeStr;
            if (cur->year != prev->year) {
                ASSERT_EQ(cur->year, prev->year + 1) << cur->timeStr;
                ASSERT_EQ(cur->month, 1) << cur->timeStr;
                ++newYears;
            }
        }
        prev = cur;
    }
    // The walk starts on the first day of 1921, which isn't counted itself, so 178 new years
    // remain.
    EXPECT_EQ(newYears, 2099 - 1921);
    EXPECT_FALSE(CommonFunc::convertToChinaDate(dateOf(last + days{1})));
}

TEST(LunarCalendar, DaysOutsideTheCalendarAreUnknown) {
    // Mixes dates just outside the range, such as the day before the first covered one, with dates
    // that don't exist, such as February 29 in 2026. The largest int as a year must be refused
    // too.
    for (const GregorianDate& d : std::vector<GregorianDate>{{1921, 2, 7},
                                                             {1900, 1, 1},
                                                             {2100, 1, 1},
                                                             {2100, 2, 9},
                                                             {2026, 12, 28 + 100},
                                                             {2026, 2, 29},
                                                             {2024, 13, 1},
                                                             {2024, 0, 1},
                                                             {2024, 4, 31},
                                                             {-5, 1, 1},
                                                             {2147483647, 1, 1}}) {
        EXPECT_FALSE(CommonFunc::convertToChinaDate(d)) << d.year << "-" << d.month << "-" << d.day;
    }
    EXPECT_TRUE(CommonFunc::convertToChinaDate({2024, 2, 29})) << "a leap day";
}

TEST(FightScore, TensOfThousandsWithOneDecimal) {
    EXPECT_EQ(CommonFunc::GetFightThanWStr(9999), "9999");
    // The short form starts at exactly 10000, and the decimal stays even when it is zero.
    EXPECT_EQ(CommonFunc::GetFightThanWStr(10000), "1.0万");
    EXPECT_EQ(CommonFunc::GetFightThanWStr(12345), "1.2万");
    // Rounded, not cut: 9.9999 becomes 10.0.
    EXPECT_EQ(CommonFunc::GetFightThanWStr(99999), "10.0万");
    EXPECT_EQ(CommonFunc::GetFightThanWStr(0), "0");
    // A missing score stays missing and doesn't turn into "0".
    EXPECT_EQ(CommonFunc::GetFightThanWStr(std::nullopt), std::nullopt);
}

TEST(AttributeMerge, SumsPerTypeInFirstSeenOrder) {
    std::vector<AttrEntry> list;
    CommonModel::inserData(list, {3, 10});
    CommonModel::inserData(list, {1, 5});
    // Type 3 is already in the list, so 2.5 is added to its 10 and the entry keeps its first
    // place; no third entry appears.
    CommonModel::inserData(list, {3, 2.5});
    EXPECT_EQ(list, (std::vector<AttrEntry>{{3, 12.5}, {1, 5}}));
}

}  // namespace

namespace {

TEST(CostKinds, IconsNamesAndCountsWithoutAHero) {
    using ConsumedRes::Cost;
    struct Case {
        Cost cost;
        const char* path;
        const char* name;
    };
    // Money kind 7 shows that icon and name fall back separately: it gets the icon of kind 1 but
    // the name of kind 2.
    const std::vector<Case> cases = {
        {{ConsumedRes::Type_Money, 1, {}}, "icon/item/yinliang.png", "金币"},
        {{ConsumedRes::Type_Money, 2, 5}, "icon/item/yuanbao.png", "元宝"},
        {{ConsumedRes::Type_Money, 7, {}}, "icon/item/yinliang.png", "元宝"},
        {{ConsumedRes::Type_GuildContri, 0, {}}, "icon/item/banggong.png", "帮派贡献"},
        {{ConsumedRes::Type_GuildMoney, 0, {}}, "icon/item/yinliang.png", "帮派资金"},
        {{ConsumedRes::Type_PlayerExp, 0, {}}, "icon/item/yinliang.png", "经验"},
        {{ConsumedRes::Type_Tili, 0, {}}, "", ""},
        {{42, 0, {}}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConsumedRes::getResourcePath(c.cost), c.path);
        EXPECT_EQ(ConsumedRes::getResourceName(c.cost), c.name);
        EXPECT_EQ(ConsumedRes::getHasResCount(c.cost), 0) << "no hero";
    }
}

TEST(CostKinds, TheHerosOwnAmounts) {
    auto hero = EntityManager::instance().create_player_avatar(77);
    ASSERT_NE(hero, nullptr);
    hero->purse().setNoBindCoin(1200);
    hero->purse().setBindCoin(5);
    hero->purse().setGuildExp(33);
    // The 5 bound coins are left out; counting them would give 1205.
    EXPECT_EQ(ConsumedRes::getHasResCount({ConsumedRes::Type_Money, 1, {}}), 1200) << "the unbound coins";
    EXPECT_EQ(ConsumedRes::getHasResCount({ConsumedRes::Type_Money, 2, {}}), 0) << "no gold value yet";
    EXPECT_EQ(ConsumedRes::getHasResCount({ConsumedRes::Type_GuildContri, 0, {}}), 33);
    EXPECT_EQ(ConsumedRes::getHasResCount({ConsumedRes::Type_GuildMoney, 0, {}}), 0);
    // Clears the singleton so that the hero doesn't leak into later tests. The local variable is
    // still in scope, so the 0 below shows that the count asks the manager for the hero each time.
    EntityManager::instance().fini(false);
    EXPECT_EQ(ConsumedRes::getHasResCount({ConsumedRes::Type_Money, 1, {}}), 0) << "the hero gone";
}

}  // namespace
