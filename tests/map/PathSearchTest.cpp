// The grid path search and the jump-point route (native/scene/SceneHelper).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <tuple>

#include "native/scene/MapSearchIndex.h"
#include "native/scene/SceneHelper.h"
#include "tests/map/MapTestMaps.h"

namespace {

using maptest::centre;
using native::MapGrid;
using native::MapPath;
using native::SceneHelper;

struct Walked {
    bool legal = true;
    std::string fault;
    double cost = 0;
    int lastX = 0, lastY = 0;
};

// Walks a path from the start point as a walker would: straight lines from
// point to point, every sampled point on a walkable tile, each leg a straight
// or diagonal run of allowed steps between tiles. Returns the tile cost.
Walked walk(const MapGrid& g, float fromX, float fromY, const MapPath& path) {
    Walked w;
    float px = fromX, py = fromY;
    int tx = static_cast<int>(std::floor(px / 32)), ty = static_cast<int>(std::floor(py / 32));
    const bool startBlocked = !g.canMove(tx, ty);
    for (std::size_t k = 0; k + 1 < path.size(); k += 2) {
        const float qx = path[k], qy = path[k + 1];
        if (!(k == 0 && startBlocked)) {
            const int samples = 256;
            for (int s = 0; s <= samples; ++s) {
                const float t = static_cast<float>(s) / samples;
                const float x = px + (qx - px) * t, y = py + (qy - py) * t;
                if (!g.canMove(static_cast<int>(std::floor(x / 32)), static_cast<int>(std::floor(y / 32)))) {
                    w.legal = false;
                    w.fault = "leg " + std::to_string(k / 2) + " crosses a blocked tile";
                    return w;
                }
            }
        }
        const int nx = static_cast<int>(std::floor(qx / 32)), ny = static_cast<int>(std::floor(qy / 32));
        const int dx = nx - tx, dy = ny - ty;
        if (!(k == 0 && startBlocked)) {
            if (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy)) {
                w.legal = false;
                w.fault = "leg " + std::to_string(k / 2) + " is neither straight nor diagonal";
                return w;
            }
            const int steps = std::max(std::abs(dx), std::abs(dy));
            const int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
            for (int i = 0; i < steps; ++i) {
                if (!maptest::stepAllowed(g, tx + sx * i, ty + sy * i, sx, sy)) {
                    w.legal = false;
                    w.fault = "leg " + std::to_string(k / 2) + " takes a step that is not allowed";
                    return w;
                }
            }
            w.cost += steps * (sx != 0 && sy != 0 ? std::sqrt(2.0) : 1.0);
        }
        px = qx, py = qy, tx = nx, ty = ny;
    }
    w.lastX = tx, w.lastY = ty;
    return w;
}

double octile(int dx, int dy) {
    const int ax = std::abs(dx), ay = std::abs(dy);
    return std::abs(ax - ay) + std::sqrt(2.0) * std::min(ax, ay);
}

// The tile a blocked target leads to, by the documented rule, found by
// looking at every tile; nothing when the target counts as unreachable.
std::optional<std::pair<int, int>> expectedNearest(const MapGrid& g, const std::vector<double>& dist, int sx, int sy,
                                                   float px, float py) {
    double nearest = std::numeric_limits<double>::infinity();
    for (int y = 0; y < g.height(); ++y) {
        for (int x = 0; x < g.width(); ++x) {
            if (g.canMove(x, y)) nearest = std::min<double>(nearest, std::hypot(centre(x) - px, centre(y) - py));
        }
    }
    std::optional<std::tuple<double, double, int, int>> best;
    for (int y = 0; y < g.height(); ++y) {
        for (int x = 0; x < g.width(); ++x) {
            if (!std::isfinite(dist[static_cast<std::size_t>(y * g.width() + x)])) continue;
            const double dx = centre(x) - px, dy = centre(y) - py;
            const double d2 = dx * dx + dy * dy;
            if (std::sqrt(d2) > nearest + 32 + 1e-9) continue;
            const auto key = std::make_tuple(d2, octile(x - sx, y - sy), y, x);
            if (!best || key < *best) best = key;
        }
    }
    if (!best) return std::nullopt;
    return std::pair{std::get<3>(*best), std::get<2>(*best)};
}

struct RandomCase {
    int width, height;
    double blocked;
    std::uint32_t seed;
};

class RandomMaps : public ::testing::TestWithParam<std::tuple<RandomCase, bool>> {};

TEST_P(RandomMaps, PathsAreLegalAndOptimal) {
    const auto [c, table] = GetParam();
    const MapGrid g = maptest::randomGrid(c.width, c.height, c.blocked, c.seed);
    std::mt19937 rng(c.seed * 7919u + 17u);
    std::uniform_real_distribution<float> ux(0.0f, c.width * 32.0f - 0.01f), uy(0.0f, c.height * 32.0f - 0.01f);
    SceneHelper helper;
    helper.setJumpTableEnabled(table);
    MapPath path;
    int found = 0;
    for (int pair = 0; pair < 40; ++pair) {
        const float fx = ux(rng), fy = uy(rng), tx = ux(rng), ty = uy(rng);
        const int sx = static_cast<int>(fx / 32), sy = static_cast<int>(fy / 32);
        const int gx = static_cast<int>(tx / 32), gy = static_cast<int>(ty / 32);
        if (!g.canMove(sx, sy)) continue;
        SCOPED_TRACE(testing::Message() << "from (" << fx << ", " << fy << ") to (" << tx << ", " << ty << ")");
        const std::vector<double> dist = maptest::dijkstra(g, sx, sy);
        const bool ok = helper.findPath(g, fx, fy, tx, ty, path);
        if (g.canMove(gx, gy)) {
            const double want = dist[static_cast<std::size_t>(gy * c.width + gx)];
            ASSERT_EQ(ok, std::isfinite(want));
            if (!ok) continue;
            ASSERT_GE(path.size(), 2u);
            EXPECT_EQ(path[path.size() - 2], tx);
            EXPECT_EQ(path.back(), ty);
            const Walked w = walk(g, fx, fy, path);
            ASSERT_TRUE(w.legal) << w.fault;
            EXPECT_NEAR(w.cost, want, 1e-9);
            EXPECT_NEAR(helper.lastCost(), want, 1e-6);
        } else {
            const auto goal = expectedNearest(g, dist, sx, sy, tx, ty);
            ASSERT_EQ(ok, goal.has_value());
            if (!ok) continue;
            EXPECT_EQ(path[path.size() - 2], centre(goal->first));
            EXPECT_EQ(path.back(), centre(goal->second));
            const Walked w = walk(g, fx, fy, path);
            ASSERT_TRUE(w.legal) << w.fault;
            EXPECT_NEAR(w.cost, dist[static_cast<std::size_t>(goal->second * c.width + goal->first)], 1e-9);
        }
        ++found;
    }
    EXPECT_GT(found, 0);
}

std::vector<RandomCase> randomCases() {
    std::vector<RandomCase> cases;
    // The last size spans several 64-tile words of the walk bits.
    const std::tuple<int, int> sizes[] = {{12, 9}, {20, 20}, {33, 17}, {150, 70}};
    const double densities[] = {0.1, 0.25, 0.4};
    std::uint32_t seed = 1;
    for (const auto& [w, h] : sizes) {
        for (const double d : densities) {
            const int seeds = w > 64 ? 1 : 4;
            for (int k = 0; k < seeds; ++k) cases.push_back({w, h, d, seed++});
        }
    }
    return cases;
}

// Each map with jumps read from the jump table and scanned over the walk bits.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomMaps, ::testing::Combine(::testing::ValuesIn(randomCases()), ::testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<RandomCase, bool>>& info) {
                             const RandomCase& c = std::get<0>(info.param);
                             return std::to_string(c.width) + "x" + std::to_string(c.height) + "_" +
                                    std::to_string(static_cast<int>(c.blocked * 100)) + "pct_seed" +
                                    std::to_string(c.seed) + (std::get<1>(info.param) ? "_table" : "_scan");
                         });

TEST(PathSearch, DiagonalStepsNeedBothSideTiles) {
    // One side blocked: the walk turns at the open side instead of cutting
    // the corner. Both sides blocked: the two tiles do not connect at all.
    const auto oneSide = maptest::mapFromRows({"..", "#."});
    EXPECT_EQ(SceneHelper::MapFindPath(oneSide, 16, 16, 48, 48), (MapPath{48, 16, 48, 48}));
    const auto bothSides = maptest::mapFromRows({".#", "#."});
    EXPECT_FALSE(SceneHelper::MapFindPath(bothSides, 16, 16, 48, 48));
    // A long wall edge: the path hugs it without touching the blocked corner.
    const auto edge = maptest::mapFromRows({
        "......",
        ".####.",
        "......",
    });
    const auto path = SceneHelper::MapFindPath(edge, 16, 80, 176, 16);
    ASSERT_TRUE(path);
    const Walked w = walk(edge.grid, 16, 80, *path);
    EXPECT_TRUE(w.legal) << w.fault;
    EXPECT_NEAR(w.cost, 7, 1e-9);
}

TEST(PathSearch, TurnsAreTileCentresAndTheTargetComesLast) {
    const auto map = maptest::mapFromRows({
        "........",
        "######..",
        "........",
    });
    // From the left of row 0 to the left of row 2: along row 0, down the
    // open end, back along row 2.
    const auto path = SceneHelper::MapFindPath(map, 10, 10, 20, 70);
    ASSERT_TRUE(path);
    ASSERT_GE(path->size(), 4u);
    EXPECT_EQ(path->at(path->size() - 2), 20);
    EXPECT_EQ(path->back(), 70);
    for (std::size_t k = 0; k + 2 < path->size(); ++k) EXPECT_EQ(std::fmod(path->at(k), 32.0f), 16.0f) << k;
    EXPECT_TRUE(walk(map.grid, 10, 10, *path).legal);
}

TEST(PathSearch, UnreachableAndBlockedTargets) {
    const auto map = maptest::mapFromRows({
        "....#....",
        "....#....",
        "....#....",
    });
    // A walkable tile behind the wall: no path.
    EXPECT_FALSE(SceneHelper::MapFindPath(map, 16, 16, 8 * 32 + 5, 40));
    // A point on the wall itself: the nearest tile on the walker's side (the
    // one on the far side is as near, but cannot be reached).
    EXPECT_EQ(SceneHelper::MapFindPath(map, 16, 48, 4 * 32 + 16, 48), (MapPath{3 * 32 + 16, 48}));
    // From the far side it leads to the far side.
    EXPECT_EQ(SceneHelper::MapFindPath(map, 8 * 32 + 16, 48, 4 * 32 + 16, 48), (MapPath{5 * 32 + 16, 48}));

    // A target deep inside a blocked block beyond which the map goes on:
    // the nearest reachable tile is more than a tile farther than the
    // nearest walkable one, so it counts as unreachable.
    const auto thick = maptest::mapFromRows({
        "...####.",
        "...####.",
    });
    EXPECT_FALSE(SceneHelper::MapFindPath(thick, 16, 16, 6 * 32 + 20, 16));
    // Deep inside but nearer the walker's side: reachable.
    const auto near = SceneHelper::MapFindPath(thick, 16, 16, 3 * 32 + 20, 16);
    ASSERT_TRUE(near);
    EXPECT_EQ(near->at(near->size() - 2), 2 * 32 + 16);
}

TEST(PathSearch, NearestTileTiesGoToTheOneNearerTheStart) {
    const auto map = maptest::mapFromRows({
        ".....",
        "..#..",
        ".....",
    });
    // The blocked centre tile: its four straight neighbours are equally
    // near; the walker at the left gets the left one.
    EXPECT_EQ(SceneHelper::MapFindPath(map, 16, 48, 80, 48), (MapPath{48, 48}));
    // From the top-right corner the right one is a diagonal step away,
    // nearer than the top one two steps away.
    const auto path = SceneHelper::MapFindPath(map, 4 * 32 + 16, 16, 80, 48);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->at(path->size() - 2), 112);
    EXPECT_EQ(path->back(), 48);
}

TEST(PathSearch, StartAndTargetInOneTile) {
    const auto map = maptest::mapFromRows({"...", "...", "..."});
    EXPECT_EQ(SceneHelper::MapFindPath(map, 40, 40, 40, 40), (MapPath{40, 40}));
    EXPECT_EQ(SceneHelper::MapFindPath(map, 33, 33, 62, 50), (MapPath{62, 50}));
}

TEST(PathSearch, StartBlockedOffMapOrNotANumber) {
    const auto map = maptest::mapFromRows({
        "....",
        ".#..",
        "....",
    });
    // Standing on the blocked tile: the path leaves it by the walkable
    // neighbour nearest the start point first.
    const auto path = SceneHelper::MapFindPath(map, 60, 62, 112, 80);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->at(0), 48);
    EXPECT_EQ(path->at(1), 80);
    EXPECT_EQ(path->at(path->size() - 2), 112);
    const auto walled = maptest::mapFromRows({"###", "###", "###", "..."});
    EXPECT_FALSE(SceneHelper::MapFindPath(walled, 48, 48, 16, 112));

    EXPECT_FALSE(SceneHelper::MapFindPath(map, -1, 10, 40, 40));
    EXPECT_FALSE(SceneHelper::MapFindPath(map, 10, 96, 40, 40));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(SceneHelper::MapFindPath(map, nan, 10, 40, 40));
    EXPECT_FALSE(SceneHelper::MapFindPath(map, 10, 10, 40, inf));
    // A target off the map leads to the nearest tile inside it.
    EXPECT_EQ(SceneHelper::MapFindPath(map, 16, 16, -300, 16), (MapPath{16, 16}));
    const auto far = SceneHelper::MapFindPath(map, 16, 16, 1.0e12f, 16);
    ASSERT_TRUE(far);
    EXPECT_EQ(far->at(far->size() - 2), 3 * 32 + 16);
    EXPECT_EQ(far->back(), 16);
    // No map: no path.
    EXPECT_FALSE(SceneHelper::MapFindPath(native::MapData{}, 16, 16, 16, 16));
}

TEST(PathSearch, OneTileMap) {
    const auto open = maptest::mapFromRows({"."});
    EXPECT_EQ(SceneHelper::MapFindPath(open, 3, 4, 30, 31), (MapPath{30, 31}));
    EXPECT_EQ(SceneHelper::MapFindPath(open, 3, 4, 500, -500), (MapPath{16, 16}));
    const auto closed = maptest::mapFromRows({"#"});
    EXPECT_FALSE(SceneHelper::MapFindPath(closed, 3, 4, 30, 31));
}

TEST(PathSearch, BlockedTargetAboveAWallEndsInTheStartTile) {
    // A walker pushing up against a wall: the nearest reachable tile to a
    // point in the wall is its own, so the only waypoint is its own tile
    // centre (what a walker sliding along the wall looks for). The open
    // tile beyond the wall is nearer but out of reach.
    const auto map = maptest::mapFromRows({
        "........",
        "########",
        "........",
    });
    EXPECT_EQ(SceneHelper::MapFindPath(map, 2 * 32 + 5, 2 * 32 + 9, 2 * 32 + 16, 32 + 10),
              (MapPath{2 * 32 + 16, 2 * 32 + 16}));
}

TEST(PathSearch, AChangedGridIsSearchedAnew) {
    auto map = maptest::mapFromRows({"....", "....", "...."});
    ASSERT_EQ(SceneHelper::MapFindPath(map, 16, 48, 112, 48), (MapPath{112, 48}));
    for (int y = 0; y < 3; ++y) map.grid.setWalkable(2, y, false);
    EXPECT_FALSE(SceneHelper::MapFindPath(map, 16, 48, 112, 48));
    map.grid.setWalkable(2, 0, true);
    const auto path = SceneHelper::MapFindPath(map, 16, 48, 112, 48);
    ASSERT_TRUE(path);
    EXPECT_TRUE(walk(map.grid, 16, 48, *path).legal);
}

// The index made ahead on a worker is the one a search would make; a change
// of the grid while it is being made leaves the old grid's index behind.
TEST(PathSearch, AnIndexPreparedAheadServesTheGridAsItIsWhenSearched) {
    MapGrid grid = maptest::randomGrid(96, 80, 0.3, 9);
    EXPECT_FALSE(grid.hasSearchIndex());
    grid.prepareSearchIndex();
    EXPECT_TRUE(grid.hasSearchIndex());
    const MapGrid fresh = maptest::randomGrid(96, 80, 0.3, 9);
    const native::MapSearchIndex& ahead = grid.searchIndex();
    const native::MapSearchIndex& made = fresh.searchIndex();
    ASSERT_EQ(ahead.regionCount(), made.regionCount());
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            ASSERT_EQ(ahead.regionOf(x, y), made.regionOf(x, y)) << x << "," << y;
        }
    }
    SceneHelper helper;
    helper.prepareFor(grid);
    MapPath path;
    const std::vector<double> dist = maptest::dijkstra(grid, 1, 1);
    for (int k = 0; k < 40; ++k) {
        const int x = (k * 17) % 96, y = (k * 31) % 80;
        if (!grid.canMove(1, 1) || !grid.canMove(x, y)) continue;
        const bool ok = helper.findPath(grid, 48, 48, centre(x), centre(y), path);
        ASSERT_EQ(ok, std::isfinite(dist[static_cast<std::size_t>(y * 96 + x)]));
        if (ok) {
            EXPECT_NEAR(helper.lastCost(), dist[static_cast<std::size_t>(y * 96 + x)], 1e-6);
        }
    }

    // A wall put up right after the preparation started: the search sees it.
    auto map = maptest::mapFromRows({"....", "....", "...."});
    map.grid.prepareSearchIndex();
    for (int y = 0; y < 3; ++y) map.grid.setWalkable(2, y, false);
    EXPECT_FALSE(map.grid.hasSearchIndex());
    EXPECT_FALSE(SceneHelper::MapFindPath(map, 16, 48, 112, 48));
}

TEST(PathSearch, OneHelperServesManyMapsInTurn) {
    SceneHelper helper;
    MapPath path;
    const MapGrid big = maptest::randomGrid(64, 64, 0.2, 5);
    const MapGrid small = maptest::randomGrid(7, 5, 0.0, 6);
    for (int round = 0; round < 3; ++round) {
        const std::vector<double> dist = maptest::dijkstra(big, 1, 1);
        for (int k = 0; k < 20; ++k) {
            const int x = (k * 13 + round * 7) % 64, y = (k * 29 + round * 3) % 64;
            if (!big.canMove(1, 1) || !big.canMove(x, y)) continue;
            const bool ok = helper.findPath(big, 48, 48, centre(x), centre(y), path);
            ASSERT_EQ(ok, std::isfinite(dist[static_cast<std::size_t>(y * 64 + x)]));
            if (ok) {
                EXPECT_NEAR(helper.lastCost(), dist[static_cast<std::size_t>(y * 64 + x)], 1e-6);
            }
        }
        ASSERT_TRUE(helper.findPath(small, 16, 16, centre(6), centre(4), path));
        EXPECT_NEAR(helper.lastCost(), 2 + 4 * std::sqrt(2.0), 1e-6);
    }
}

// Maps past the jump table's size keep plain search records and scan their
// jumps; one helper goes back and forth between such a map and a small one.
TEST(PathSearch, MapsPastTheJumpTableSize) {
    MapGrid big(2050, 2050);
    ASSERT_GT(static_cast<std::size_t>(big.width()) * static_cast<std::size_t>(big.height()),
              native::MapSearchIndex::kMaxJumpTableTiles);
    big.fillRect(1000, 0, 1000, 2040, 0);  // a wall with an opening at the bottom
    ASSERT_FALSE(big.searchIndex().hasJumpTable());
    const MapGrid small = maptest::randomGrid(40, 30, 0.25, 21);
    const std::vector<double> dist = maptest::dijkstra(small, 0, 0);
    ASSERT_TRUE(small.canMove(0, 0));
    SceneHelper helper;
    MapPath path;
    for (int round = 0; round < 2; ++round) {
        // Open ground: the octile distance.
        ASSERT_TRUE(helper.findPath(big, centre(10), centre(20), centre(900), centre(2000), path));
        EXPECT_NEAR(helper.lastCost(), octile(890, 1980), 1e-6);
        // Round the wall's end: to the opening's column, then on.
        ASSERT_TRUE(helper.findPath(big, centre(990), centre(2040), centre(1010), centre(2040), path));
        EXPECT_NEAR(helper.lastCost(), 20 + 2 * (std::sqrt(2.0) - 1), 1e-6);
        EXPECT_TRUE(walk(big, centre(990), centre(2040), path).legal);
        for (int k = 0; k < 10; ++k) {
            const int x = (k * 17 + round) % 40, y = (k * 11) % 30;
            if (!small.canMove(x, y)) continue;
            const double want = dist[static_cast<std::size_t>(y * 40 + x)];
            ASSERT_EQ(helper.findPath(small, centre(0), centre(0), centre(x), centre(y), path), std::isfinite(want));
            if (std::isfinite(want)) {
                EXPECT_NEAR(helper.lastCost(), want, 1e-6);
            }
        }
    }
}

// ---- jump-point routes -------------------------------------------------

native::MapObject jumpObject(int id, const std::string& data) {
    native::MapObject o;
    o.id = id;
    o.type = 1;
    o.data = data;
    return o;
}

native::MapData ravines() {
    // Three strips split by two ravines; jump points go west to east.
    auto map = maptest::mapFromRows({
        "....#....#....",
        "....#....#....",
        "....#....#....",
        "....#....#....",
    });
    native::MapObjectLayer layer;
    layer.id = 100;
    layer.objects.push_back(jumpObject(7, "7,1,8,2,11,1"));  // middle strip to east strip
    layer.objects.push_back(jumpObject(3, "2,0,3,3,6,2"));   // west strip to middle strip
    layer.objects.push_back(jumpObject(9, "12,3,12,3,1,0"));  // east strip back west
    native::MapObject plain;
    plain.id = 4;
    plain.data2 = "portal";
    layer.objects.push_back(plain);
    native::MapObject broken = jumpObject(5, "1,2,3");
    layer.objects.push_back(broken);
    // A trigger box far larger than any jump point's is left out.
    layer.objects.push_back(jumpObject(11, "0,0,99999,99999,13,3"));
    map.objectLayers.push_back(layer);
    return map;
}

TEST(JumpRoute, ChainsJumpPointsAcrossRegions) {
    const auto map = ravines();
    // West to east: two jumps, each on the box tile nearest its centre.
    EXPECT_EQ(SceneHelper::MapFindPathJumpPoint(map, 16, 16, 13 * 32, 2 * 32), (std::vector<int>{2, 1, 7, 1}));
    // West to the middle: one jump.
    EXPECT_EQ(SceneHelper::MapFindPathJumpPoint(map, 16, 16, 6 * 32, 0), (std::vector<int>{2, 1}));
    // East to west: the one jump back.
    EXPECT_EQ(SceneHelper::MapFindPathJumpPoint(map, 13 * 32, 0, 0, 0), (std::vector<int>{12, 3}));
    // Middle to west: east first, then back.
    EXPECT_EQ(SceneHelper::MapFindPathJumpPoint(map, 6 * 32, 0, 0, 0), (std::vector<int>{7, 1, 12, 3}));
    // Within one strip no jump is needed.
    EXPECT_EQ(SceneHelper::MapFindPathJumpPoint(map, 16, 16, 96, 96), (std::vector<int>{}));
}

TEST(JumpRoute, AbsentWithoutAChain) {
    auto map = ravines();
    map.objectLayers[0].objects.erase(map.objectLayers[0].objects.begin() + 2);  // no way back west
    EXPECT_FALSE(SceneHelper::MapFindPathJumpPoint(map, 13 * 32, 0, 0, 0));
    // A landing tile that is blocked makes the jump point useless.
    auto blockedLanding = ravines();
    blockedLanding.objectLayers[0].objects[1].data = "2,0,3,3,4,2";
    EXPECT_FALSE(SceneHelper::MapFindPathJumpPoint(blockedLanding, 16, 16, 6 * 32, 0));
    EXPECT_FALSE(SceneHelper::MapFindPathJumpPoint(map, -50, 0, 0, 0));
    EXPECT_FALSE(SceneHelper::MapFindPathJumpPoint(native::MapData{}, 0, 0, 0, 0));
}

TEST(JumpRoute, BlockedTargetOnARavineCountsOnBothSides) {
    const auto map = ravines();
    // A point on the first ravine: reached from the west and from the middle.
    EXPECT_EQ(SceneHelper::MapFindPathJumpPoint(map, 16, 16, 4 * 32 + 16, 16), (std::vector<int>{}));
    EXPECT_EQ(SceneHelper::MapFindPathJumpPoint(map, 6 * 32, 16, 4 * 32 + 16, 16), (std::vector<int>{}));
    // From the east it needs the jump back west.
    EXPECT_EQ(SceneHelper::MapFindPathJumpPoint(map, 13 * 32, 16, 4 * 32 + 16, 16), (std::vector<int>{12, 3}));
}

TEST(JumpRoute, ReadsOnlyWellFormedJumpPoints) {
    const auto points = SceneHelper::jumpPoints(ravines());
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].id, 7);
    EXPECT_EQ(std::make_tuple(points[0].left, points[0].top, points[0].right, points[0].bottom, points[0].landX,
                              points[0].landY),
              std::make_tuple(7, 1, 8, 2, 11, 1));
    EXPECT_EQ(points[1].landX, 6);
    EXPECT_EQ(points[1].landY, 2);
}

}  // namespace
