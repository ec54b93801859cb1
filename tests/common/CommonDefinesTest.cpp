/*
 * Compares number words, VIP marks, vertical text and colour lookups with fixed expected values,
 * calling free functions and tables with no shared fixture. Inputs outside the covered range come
 * back as an empty string or an empty optional. The two tests that check logging create their
 * recorder before the calls, because it sees just the lines written while it lives.
 */
#include <gtest/gtest.h>

#include "LogLines.h"
#include "common/CommonDefines.h"

namespace {

TEST(NumberWords, Num2CnCoversZeroToNinetyNine) {
    // Ten is a bare 十 with no leading 一, and a zero in the units place is dropped: 20 is 二十, 25 is
    // 二十五.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "零"},      {7, "七"},      {10, "十"}, {11, "十一"}, {12, "十二"}, {20, "二十"},
        {25, "二十五"}, {99, "九十九"}, {-1, ""},   {100, ""},    {-100, ""},
    };
    for (auto [n, expected] : cases) EXPECT_EQ(Num2Cn(n), expected) << n;
}

TEST(NumberWords, TablesHoldTheWordForNAtIndexN) {
    EXPECT_EQ(g_num_txt[0], "零");
    EXPECT_EQ(g_num_txt[10], "十");
    EXPECT_EQ(g_num_txt2[0], "零");
    // The second table holds the formal numerals, so 9 is 玖 here and not 九.
    EXPECT_EQ(g_num_txt2[9], "玖");
    EXPECT_EQ(g_num_unit_cn[4], "亿");
}

TEST(VipNumber, MarksForLevelsZeroToFifteen) {
    EXPECT_EQ(VIP_NUMBER(0), "");
    EXPECT_EQ(VIP_NUMBER(1), "Ⅰ");
    EXPECT_EQ(VIP_NUMBER(12), "Ⅻ");
    EXPECT_EQ(VIP_NUMBER(13), "XIII");
    EXPECT_EQ(VIP_NUMBER(15), "XV");
    // Level 12 gives 0xA0 + 11 = 0xAB. The run of single characters for one to twelve ends there,
    // so 13 and up are spelled with Latin letters.
    for (int level = 1; level <= 12; ++level) {
        // U+2160 + level - 1, three bytes E2 85 A0..AB.
        const std::string expected{'\xE2', '\x85', static_cast<char>(0xA0 + level - 1)};
        EXPECT_EQ(VIP_NUMBER(level), expected) << level;
    }
}

TEST(VipNumber, ALevelWithoutAMarkIsLoggedAndEmpty) {
    testlog::LogLines log;
    EXPECT_EQ(VIP_NUMBER(16), "");
    EXPECT_EQ(VIP_NUMBER(-1), "");
    EXPECT_TRUE(log.contains("[ERROR] VIP_NUMBER: no mark for VIP level 16"));
}

TEST(VerticalText, OneCharacterPerLine) {
    // Breaks go between characters, with none after the last. Ⅻ takes three bytes but counts as
    // one character.
    const std::pair<const char*, const char*> cases[] = {
        {"五阶", "五\n阶"}, {"五", "五"}, {"", ""}, {"3阶a", "3\n阶\na"}, {"Ⅻ级", "Ⅻ\n级"},
    };
    for (auto [text, expected] : cases) EXPECT_EQ(g_func_transformToVerticalFont(text), expected) << text;
}

TEST(VerticalText, BrokenUtf8IsLoggedAndLeftAsItIs) {
    testlog::LogLines log;
    // 0xE4 announces three bytes and just two are present.
    const std::string broken = "\xE4\xBA";  // a cut-off character
    EXPECT_EQ(g_func_transformToVerticalFont(broken), broken);
    EXPECT_TRUE(log.contains("not valid UTF-8"));
}

TEST(Colours, QualityColoursAndMarkupHex) {
    EXPECT_EQ(QualityColorCommon(1), CommonQualityColor::COLOR_GREE);
    EXPECT_EQ(QualityColorCommon(3), CommonQualityColor::COLOR_PURPLE);
    EXPECT_EQ(QualityColorCommon(5), CommonQualityColor::COLOR_RED);
    EXPECT_FALSE(QualityColorCommon(0).has_value());
    EXPECT_FALSE(QualityColorCommon(6).has_value());
    EXPECT_EQ(CommonColor::TEXT_COLOR_BLACK.hex(), "32373b");
    EXPECT_EQ(CommonQualityColor::COLOR_RED.hex(), "ff0000");
}

}  // namespace
