// Angles, points along a direction and walkable points on a map whose tiles
// the tests block one by one.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "UtilsTest.h"
#include "common/utils/Utils.h"
#include "tests/support/SceneMaps.h"

namespace {

using engine::Vec2;
using Tile = std::pair<int, int>;

// Checks the direction and distance helpers first as pure arithmetic, then on a tile map where
// chosen tiles are blocked. The map tests block the points a search should try and check which
// later point, fallback or empty result comes out. The searches read the map shown last, so each
// change to the fixture's copy is shown again before the next call. Scene y grows upwards while
// tile rows count down from the top of the map.
constexpr double kPi = std::numbers::pi;

class Geometry : public utilstest::UtilsTest {
protected:
    // The base set-up runs first; each test then starts with a walkable map on show.
    void SetUp() override {
        UtilsTest::SetUp();
        clear();
    }

    // Every tile of the 63 x 32 tile map walkable again.
    void clear() {
        map_ = testsupport::plainMap(63, 32);
        testsupport::showMap(map_);
    }

    // Blocks the tile under a scene point.
    void block(Vec2 p) {
        auto tile = Utils::tileOfPoint(p);
        ASSERT_TRUE(tile.has_value());
        map_.grid.setFlags(tile->first, tile->second, 0);
        testsupport::showMap(map_);
    }

    native::MapData map_;
};

void expectPoint(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST(UtilsAngles, CalAngleOnTheAxesAndForCoincidentPoints) {
    struct Case {
        Vec2 to;
        double angle;
    };
    // Angles start at straight up and grow clockwise, as atan2(dx, dy) would give: right is pi /
    // 2, down is pi and left is -pi / 2.
    const Case cases[] = {
        {{0, 10}, 0.0},       {{10, 0}, kPi / 2},  {{0, -10}, kPi},
        {{-10, 0}, -kPi / 2}, {{10, 10}, kPi / 4}, {{0, 0}, 0.0},  // no direction: 0, never NaN
    };
    for (const auto& c : cases) {
        const double a = Utils::calAngle({0, 0}, c.to);
        EXPECT_FALSE(std::isnan(a));
        EXPECT_NEAR(a, c.angle, 1e-9) << c.to.x << "," << c.to.y;
    }
    EXPECT_EQ(Utils::calAngle({3.5f, -7}, {3.5f, -7}), 0.0);
}

TEST(UtilsAngles, GetRotationHasFixedAnswersOnTheAxes) {
    struct Case {
        Vec2 to;
        double degrees;
    };
    // Left is 270, but the diagonal down-left is -135 and not 225: results are not brought into
    // the range 0 to 360.
    const Case cases[] = {
        {{-5, 0}, 270.0}, {{5, 0}, 90.0}, {{0, 0}, 0.0},      {{0, 5}, 0.0},
        {{0, -5}, 180.0}, {{5, 5}, 45.0}, {{-5, -5}, -135.0},
    };
    for (const auto& c : cases) {
        // 3.14159 in place of pi: off by a few millionths of a degree.
        EXPECT_NEAR(Utils::getRotation({0, 0}, c.to), c.degrees, 1e-3) << c.to.x << "," << c.to.y;
    }
    EXPECT_NE(Utils::getRotation({0, 0}, {-5, -5}), -135.0) << "the rough pi shows";
}

TEST(UtilsAngles, PointsAlongALineAndShortOfATarget) {
    expectPoint(Utils::calMovePoint({10, 20}, kPi / 2, 5), {15, 20}, "right");
    expectPoint(Utils::calMovePoint({10, 20}, kPi, 5), {10, 15}, "down");
    // The distance is measured back from the target: 100 - 30 = 70. With 150 the result is 100 -
    // 150 = -50, behind the start, as nothing clamps it.
    expectPoint(Utils::calShortestDistancePoint({0, 0}, {0, 100}, 30), {0, 70}, "short of the target");
    expectPoint(Utils::calShortestDistancePoint({0, 0}, {0, 100}, 150), {0, -50}, "beyond the start");
    expectPoint(Utils::calShortestDistancePoint({5, 5}, {5, 5}, 64), {5, 5}, "coincident: no movement");

    // The offsets 30 and 40 make a gap of exactly 50, and only a gap larger than the distance asks
    // for a move.
    EXPECT_FALSE(Utils::isNeedMove({0, 0}, {30, 40}, 50)) << "a gap equal to the distance";
    EXPECT_TRUE(Utils::isNeedMove({0, 0}, {30, 40}, 49.9));
    EXPECT_FALSE(Utils::isNeedMove({1, 1}, {1, 1}, 0));
}

TEST_F(Geometry, TilesCountFromTheMapsTopLeft) {
    // Map height 1024: scene y 1014 is map y 10, in the first row.
    EXPECT_EQ(Utils::tileOfPoint({40, 1014}), Tile(1, 0));
    EXPECT_EQ(Utils::tileOfPoint({31.9f, 992.1f}), Tile(0, 0));
    // A point on a tile's border belongs to the next tile: x 32 is column 1, and map y 1024 - 992
    // = 32 is row 1.
    EXPECT_EQ(Utils::tileOfPoint({32, 992}), Tile(1, 1));
    // Both values are rounded down: -1 / 32 gives -1, where cutting off the fraction would give
    // tile 0, inside the map.
    EXPECT_EQ(Utils::tileOfPoint({-1, 1025}), Tile(-1, -1));
    // Neither NaN nor 1e30 fits an integer tile index, so the result is empty instead of a
    // meaningless tile.
    EXPECT_FALSE(Utils::tileOfPoint({std::numeric_limits<float>::quiet_NaN(), 0}).has_value());
    EXPECT_FALSE(Utils::tileOfPoint({1e30f, 0}).has_value());
    EXPECT_FALSE(Utils::isWalkablePoint({std::numeric_limits<float>::infinity(), 0}));
}

TEST_F(Geometry, ShortestDistancePointStepsOneTileNearerWhileAbove32) {
    const Vec2 from{100, 100};
    const Vec2 to{100, 500};  // straight up
    // Distance 64: one point, then the start.
    block({100, 500 - 64});
    EXPECT_EQ(Utils::calCanMoveShortestDistancePoint(from, to, 64), from);

    // Distance 128: 128 and 96 blocked, 64 walkable.
    clear();
    block({100, 500 - 128});
    block({100, 500 - 96});
    expectPoint(Utils::calCanMoveShortestDistancePoint(from, to, 128), {100, 500 - 64}, "the point at 64");

    // Distance 100: 100, 68 and 36 are tried (36 is above 32), then the start.
    clear();
    // The distances 100 and 68 are one tile apart, so each block hits a row of its own and the
    // point at 36 stays free.
    for (float d : {100.0f, 68.0f}) block({100, 500 - d});
    expectPoint(Utils::calCanMoveShortestDistancePoint(from, to, 100), {100, 500 - 36}, "the point at 36");
    clear();
    for (float d : {100.0f, 68.0f, 36.0f}) block({100, 500 - d});
    EXPECT_EQ(Utils::calCanMoveShortestDistancePoint(from, to, 100), from);

    // A walkable first point is taken at once.
    clear();
    expectPoint(Utils::calCanMoveShortestDistancePoint(from, to, 200), {100, 300}, "walkable at once");
}

TEST_F(Geometry, CanMovePointRetriesDownToTheFloor) {
    const Vec2 start{100, 100};
    const double up = 0.0;
    // 100 and 68 blocked, 36 walkable: the point at 36 and the distance 36.
    block({100, 200});
    block({100, 168});
    auto found = Utils::calCanMovePoint(start, up, 100);
    ASSERT_TRUE(found.has_value());
    expectPoint(found->point, {100, 136}, "the point at 36");
    EXPECT_DOUBLE_EQ(found->distance, 36.0);

    // 36 blocked too: nothing, as 36 is below 45.255.
    block({100, 136});
    // The floor is 32 * sqrt(2), about 45.255. Since 36 is below it, no try at 36 - 32 = 4
    // follows.
    EXPECT_FALSE(Utils::calCanMovePoint(start, up, 100).has_value());

    // The floor itself: 45.3 is retried at 13.3, 45.2 is not retried.
    clear();
    block({100, 145.3f});
    found = Utils::calCanMovePoint(start, up, 45.3);
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(found->distance, 13.3, 1e-9);
    // The point at 145.2 lies in the tile already blocked for 145.3. Only the distance decides
    // here: 45.3 is above the floor and 45.2 is below it.
    block({100, 145.2f});
    EXPECT_FALSE(Utils::calCanMovePoint(start, up, 45.2).has_value());
}

TEST_F(Geometry, CanMovePointStepsAlongTheMainAxisOnADiagonal) {
    const Vec2 start{500, 500};
    const double upRight = kPi / 4;
    const double d = 100;
    block(Utils::calMovePoint(start, upRight, d));
    auto found = Utils::calCanMovePoint(start, upRight, d);
    // At 45 degrees a move of 32 along one axis is 32 / cos(45°), about 45.25 along the line, so
    // 100 becomes about 54.75.
    ASSERT_TRUE(found.has_value());
    // One tile along x or y on a diagonal is 32 * sqrt(2).
    EXPECT_NEAR(found->distance, d - 32 * std::numbers::sqrt2, 1e-9);
}

TEST_F(Geometry, CanMovePoint2FollowsTheDirectionAndStaysForCoincidentPoints) {
    // The first two points only give the direction; the move starts at the last argument, so 300 +
    // 50 = 350.
    auto found = Utils::calCanMovePoint2({0, 0}, {10, 0}, 50, {300, 300});
    ASSERT_TRUE(found.has_value());
    expectPoint(*found, {350, 300}, "to the right of the start");

    auto stay = Utils::calCanMovePoint2({7, 7}, {7, 7}, 50, {300, 300});
    ASSERT_TRUE(stay.has_value());
    EXPECT_EQ(*stay, Vec2(300, 300));

    // The distance 50 is above the floor and is retried at 50 - 32 = 18, hence the block at 318.
    // As 18 is below the floor, nothing is left to try.
    for (Vec2 p : {Vec2{300, 350}, Vec2{300, 318}}) block(p);
    EXPECT_FALSE(Utils::calCanMovePoint2({0, 0}, {0, 1}, 50, {300, 300}).has_value());
}

TEST_F(Geometry, DistancesThatAreNotFiniteFindNothing) {
    // With every tile blocked no walkable point can end the search early. Infinity minus 32 is
    // still infinity, so a search that only counted down would never stop.
    testsupport::showMap(testsupport::plainMap(63, 32, 0));
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(Utils::calCanMovePoint({0, 0}, 0, inf).has_value());
    EXPECT_FALSE(Utils::calCanMovePoint({0, 0}, 0, nan).has_value());
    EXPECT_FALSE(Utils::calCanMovePoint({0, 0}, nan, 100).has_value());
    EXPECT_EQ(Utils::calCanMoveShortestDistancePoint({1, 2}, {50, 60}, inf), Vec2(1, 2));
    EXPECT_EQ(Utils::calCanMoveShortestDistancePoint({1, 2}, {50, 60}, nan), Vec2(1, 2));
}

TEST_F(Geometry, WithoutAMapNothingIsWalkable) {
    // SetUp has already put a map on show, so it must be left first. The search with an optional
    // result then returns nothing, while the other falls back to its start point.
    testsupport::leaveMap();
    EXPECT_FALSE(Utils::calCanMovePoint({100, 100}, 0, 100).has_value());
    EXPECT_EQ(Utils::calCanMoveShortestDistancePoint({100, 100}, {100, 400}, 128), Vec2(100, 100));
}

}  // namespace
