/*
 * Checks rounding, hexadecimal text and the reading of bytes, bits and bit groups from integers.
 * Byte and bit positions count from 1, while bit groups count from 0, so the two can't be swapped
 * without shifting the index. Positions out of range have defined results, which the tables
 * include.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "common/utils/Utils.h"

namespace {

TEST(UtilsNumber, MathRoundTakesHalvesUpward) {
    // Behaves like the floor of x + 0.5, so -2.5 becomes -2, where mathEX::round gives -3.
    const std::pair<double, double> cases[] = {
        {2.5, 3}, {2.49, 2}, {-2.5, -2},    {-2.6, -3},    {-0.5, 0},
        {0.5, 1}, {7, 7},    {-7.0001, -7}, {-7.5001, -8}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (auto [x, expected] : cases) EXPECT_EQ(Utils::math_round(x), expected) << x;
}

TEST(UtilsNumber, ComplementReadsATwosComplementByte) {
    // From 128 up, 256 is subtracted: 200 - 256 = -56. Bits above the low byte are ignored, so
    // 0x1FF reads as 0xFF.
    const std::pair<int, int> cases[] = {{255, -1}, {128, -128}, {200, -56}, {127, 127}, {5, 5}, {0, 0}, {0x1FF, -1}};
    for (auto [c, expected] : cases) EXPECT_EQ(Utils::complement_to_num(c), expected) << c;
}

TEST(UtilsNumber, HexTextsKeepTheirWidthAndOnlyTheLastDigits) {
    // The first text covers the low 8 bits and the second the low 24, so 256 gives 00 and 000100.
    // Negative values use their two's complement bits.
    const std::tuple<std::int64_t, const char*, const char*> cases[] = {
        {0, "00", "000000"},        {10, "0a", "00000a"},      {255, "ff", "0000ff"},        {256, "00", "000100"},
        {0x32373b, "3b", "32373b"}, {1 << 24, "00", "000000"}, {0xABCDEF12, "12", "cdef12"}, {-1, "ff", "ffffff"},
    };
    for (auto [n, two, six] : cases) {
        EXPECT_EQ(Utils::hex_to_dec(n), two) << n;
        EXPECT_EQ(Utils::c3_dec_to_hex(n), six) << n;
    }
}

TEST(UtilsNumber, WordsAndBytesOfAValue) {
    EXPECT_EQ(Utils::low_word(0x12345678u), 0x5678u);
    EXPECT_EQ(Utils::high_word(0x12345678u), 0x1234u);
    EXPECT_EQ(Utils::low_byte(0x1234u), 0x34u);
    EXPECT_EQ(Utils::high_byte(0x1234u), 0x12u);
}

TEST(UtilsNumber, BytePositionsCountFromOneAtTheLowEnd) {
    // Position 0 gives 0. Past the eighth byte the sign fills in: 0xFF for -1, 0 for a positive
    // value. -256 ends in FF00, so its first byte is 0.
    const std::tuple<std::int64_t, int, std::int64_t> cases[] = {
        {0x1234, 1, 0x34}, {0x1234, 2, 0x12}, {0x1234, 3, 0},  {0x1234, 0, 0},
        {-1, 1, 0xFF},     {-1, 8, 0xFF},     {-1, 9, 0xFF},   {0x0102030405060708, 8, 0x01},
        {0x1234, 9, 0},    {-256, 1, 0},      {-256, 2, 0xFF},
    };
    for (auto [v, n, expected] : cases) EXPECT_EQ(Utils::get_byte_by_position(v, n), expected) << v << " byte " << n;
}

TEST(UtilsNumber, BitPositionsCountFromOneAtTheLowEnd) {
    // 8 is binary 1000, so bit 4 is the one set. Positions past 64 repeat the sign bit.
    const std::tuple<std::int64_t, int, std::int64_t> cases[] = {
        {8, 4, 1},   {8, 3, 0},  {8, 1, 0},
        {1, 1, 1},   {8, 0, 0},  {-1, 64, 1},
        {-1, 70, 1}, {1, 70, 0}, {std::numeric_limits<std::int64_t>::min(), 64, 1},
    };
    for (auto [v, n, expected] : cases) EXPECT_EQ(Utils::get_bit_by_position(v, n), expected) << v << " bit " << n;
}

TEST(UtilsNumber, BitGroupsOfASixtyFourBitValue) {
    const std::uint64_t info = 0xF0E1D2C3B4A59687ull;
    EXPECT_EQ(Utils::get_long_long_value_index_stept_info(info, 0, 8), 0x87u);
    EXPECT_EQ(Utils::get_long_long_value_index_stept_info(info, 7, 8), 0xF0u);
    // Group 1 of four bits starts at bit 4, and the lowest byte 0x87 has 8 there.
    EXPECT_EQ(Utils::get_long_long_value_index_stept_info(info, 1, 4), 0x8u);
    EXPECT_EQ(Utils::get_long_long_value_index_stept_info(info, 63, 1), 1u);
    // Here the group is the full value, and a mask made by shifting 1 by 64 would be undefined.
    EXPECT_EQ(Utils::get_long_long_value_index_stept_info(info, 0, 64), info);
    // Groups outside the value, and steps that make no group, give 0.
    EXPECT_EQ(Utils::get_long_long_value_index_stept_info(info, 8, 8), 0u);
    EXPECT_EQ(Utils::get_long_long_value_index_stept_info(info, -1, 8), 0u);
    EXPECT_EQ(Utils::get_long_long_value_index_stept_info(info, 0, 0), 0u);
    EXPECT_EQ(Utils::get_long_long_value_index_stept_info(info, 0, 65), 0u);
    // The start bit would be 2^33; in 32-bit arithmetic that can wrap to 0 and wrongly return
    // group 0, 0x87.
    EXPECT_EQ(Utils::get_long_long_value_index_stept_info(info, 1 << 30, 8), 0u);
}

}  // namespace
