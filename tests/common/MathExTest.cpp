/*
 * Checks rounding, point distance and clamping with plain values and with doubles near the limits
 * of precision.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/utils/MathEx.h"

namespace {

TEST(MathEx, RoundTakesHalvesAwayFromZero) {
    // Adding 0.5 and cutting would fail twice: 0.49999999999999994 + 0.5 becomes 1, and
    // 4503599627370497 + 0.5 becomes 4503599627370498. NaN gives 0.
    const std::pair<double, double> cases[] = {{2.5, 3},
                                               {-2.5, -3},
                                               {2.49, 2},
                                               {-2.49, -2},
                                               {0.49999999999999994, 0},
                                               {4503599627370497.0, 4503599627370497.0},
                                               {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (auto [n, expected] : cases) EXPECT_EQ(mathEX::round(n), expected) << n;
}

TEST(MathEx, DistanceAndClamp) {
    // A 3-4-5 triangle, so the result is exact.
    EXPECT_EQ(mathEX::distance(0, 0, 3, 4), 5);
    EXPECT_EQ(mathEX::distance(3, 4, 0, 0), 5);
    EXPECT_EQ(mathEX::distance(-1, -1, -1, -1), 0);
    EXPECT_EQ(mathEX::clamp(5, 0, 3), 3);
    EXPECT_EQ(mathEX::clamp(-5, 0, 3), 0);
    EXPECT_EQ(mathEX::clamp(2, 0, 3), 2);
    EXPECT_EQ(mathEX::clamp(2, 5, 3), 3);  // high wins over a low above it
}

}  // namespace
