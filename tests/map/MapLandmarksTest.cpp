// The landmark distances of the path search's index (native/scene/MapLandmarks),
// judged by a plain Dijkstra over the grid in the landmarks' own units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "native/scene/MapSearchIndex.h"
#include "native/scene/SceneHelper.h"
#include "tests/map/MapTestMaps.h"

namespace {

using native::MapGrid;
using native::MapLandmarks;
using native::MapSearchIndex;

constexpr std::uint64_t kFixedStraight = 1ull << 32;
constexpr std::uint64_t kFixedDiagonal = 6074001000ull;  // sqrt 2 x 2^32, rounded

// Integer Dijkstra from (sx, sy) with the given step costs; -1 where unreached.
std::vector<std::int64_t> unitDistances(const MapGrid& g, int sx, int sy, std::int64_t straight,
                                        std::int64_t diagonal) {
    auto dist = maptest::dijkstraWith<std::int64_t>(g, sx, sy, straight, diagonal, INT64_MAX);
    for (std::int64_t& d : dist) {
        if (d == INT64_MAX) d = -1;
    }
    return dist;
}

// The landmark distances of tile (x, y).
const std::uint16_t* marksOf(const MapSearchIndex& ix, int x, int y) {
    return ix.landmarks().at(ix.layout()(static_cast<std::uint32_t>(x + 1), static_cast<std::uint32_t>(y + 1)));
}

// Checks every landmark distance of the grid against a brute-force search,
// and that the bounds they give are consistent with the search's step costs.
void checkLandmarks(const MapGrid& g) {
    const MapSearchIndex& ix = g.searchIndex();
    const MapLandmarks& lm = ix.landmarks();
    ASSERT_FALSE(lm.empty());
    // Units: a power of two for a straight step (shifted, exactly the
    // search's step), a diagonal step at most the search's.
    ASSERT_EQ(static_cast<std::uint64_t>(lm.straight()) << lm.shift(), kFixedStraight);
    ASSERT_LE(static_cast<std::uint64_t>(lm.diagonal()) << lm.shift(), kFixedDiagonal);
    ASSERT_GE(lm.diagonal() * 100, lm.straight() * 125);  // not uselessly coarse

    std::vector<int> regionSize(ix.regionCount() + 1, 0);
    for (int y = 0; y < g.height(); ++y) {
        for (int x = 0; x < g.width(); ++x) ++regionSize[ix.regionOf(x, y)];
    }
    for (std::uint32_t r = 1; r <= ix.regionCount(); ++r) {
        // The tiles of region r, and each slot's landmark (the tile at 0).
        std::vector<std::pair<int, int>> tiles;
        for (int y = 0; y < g.height(); ++y) {
            for (int x = 0; x < g.width(); ++x) {
                if (ix.regionOf(x, y) == r) tiles.emplace_back(x, y);
            }
        }
        const bool served = tiles.size() >= MapLandmarks::kMinRegionTiles;
        int used = 0;
        for (int j = 0; j < MapLandmarks::kCount; ++j) {
            SCOPED_TRACE(testing::Message() << "region " << r << " (" << tiles.size() << " tiles), landmark " << j);
            const std::uint16_t first = marksOf(ix, tiles[0].first, tiles[0].second)[j];
            if (!served || first == MapLandmarks::kUnknown) {
                // A landmark serves all of a region or none of it.
                for (const auto& [x, y] : tiles) ASSERT_EQ(marksOf(ix, x, y)[j], MapLandmarks::kUnknown);
                if (served) {
                    EXPECT_GT(j, 0) << "a region that large gets landmarks";
                }
                continue;
            }
            ++used;
            const std::pair<int, int>* at = nullptr;
            for (const auto& t : tiles) {
                if (marksOf(ix, t.first, t.second)[j] == 0) at = &t;
            }
            ASSERT_NE(at, nullptr) << "no tile at distance 0";
            const auto want = unitDistances(g, at->first, at->second, lm.straight(), lm.diagonal());
            for (const auto& [x, y] : tiles) {
                ASSERT_EQ(marksOf(ix, x, y)[j], want[static_cast<std::size_t>(y * g.width() + x)])
                    << "at (" << x << ", " << y << ")";
            }
            // Consistent bounds: across every allowed step the distance
            // changes by at most the step's cost.
            for (const auto& [x, y] : tiles) {
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if ((dx == 0 && dy == 0) || !maptest::stepAllowed(g, x, y, dx, dy)) continue;
                        const std::int64_t change = std::abs(static_cast<std::int64_t>(marksOf(ix, x, y)[j]) -
                                                             marksOf(ix, x + dx, y + dy)[j]);
                        ASSERT_LE(static_cast<std::uint64_t>(change) << lm.shift(),
                                  dx != 0 && dy != 0 ? kFixedDiagonal : kFixedStraight);
                    }
                }
            }
        }
        if (served) {
            EXPECT_GE(used, std::min<int>(MapLandmarks::kCount, static_cast<int>(tiles.size()) / 4));
        }
    }
}

// One-tile corridors winding over a w x h grid (w, h odd): every tile of a
// corridor is on the single walk from one end to the other.
MapGrid serpentine(int w, int h) {
    MapGrid g(w, h, 0);
    for (int y = 0; y < h; y += 2) {
        g.fillRect(0, y, w - 1, y, MapGrid::kWalkable);
        if (y + 1 < h) g.setWalkable((y / 2) % 2 == 0 ? w - 1 : 0, y + 1, true);
    }
    return g;
}

TEST(MapLandmarks, DistancesMatchABruteForceSearch) {
    struct Case {
        std::string name;
        MapGrid grid;
    };
    std::vector<Case> cases;
    cases.push_back({"open 9x9", MapGrid(9, 9)});
    cases.push_back({"one row", MapGrid(70, 1)});
    cases.push_back({"one column", MapGrid(1, 70)});
    cases.push_back({"random 30x20 at 25 %", maptest::randomGrid(30, 20, 0.25, 11)});
    cases.push_back({"random 40x40 at 40 %", maptest::randomGrid(40, 40, 0.4, 12)});
    cases.push_back({"random 75x33 at 10 %", maptest::randomGrid(75, 33, 0.1, 13)});
    cases.push_back({"serpentine", serpentine(21, 15)});
    // Two rooms that touch only at a corner: no diagonal step between them
    // (it would cut both corners), so they are two regions with their own
    // landmarks. A wall across the middle of each room, with a gap to walk
    // round, makes the distances bend.
    {
        auto rows = std::vector<std::string>{
            "#########.........",
            "#########.........",
            "#########.........",
            "#########...####..",
            "#########.........",
            "#########.........",
            "#########.........",
            "#########.........",
            "#########.........",
            ".........#########",
            ".........#########",
            "..####...#########",
            ".........#########",
            ".........#########",
            ".........#########",
            ".........#########",
            ".........#########",
            ".........#########",
        };
        cases.push_back({"rooms meeting at a corner", maptest::mapFromRows(rows).grid});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        checkLandmarks(c.grid);
    }
    const MapGrid& rooms = cases.back().grid;
    EXPECT_NE(rooms.searchIndex().regionOf(8, 9), rooms.searchIndex().regionOf(9, 8));
}

// Long walks make the units coarser (the distances must fit 16 bits); the
// bounds stay valid and the search optimal.
TEST(MapLandmarks, LongWalksUseCoarserUnits) {
    const MapGrid g = serpentine(121, 121);  // a walk of some 7,400 tiles
    const MapLandmarks& lm = g.searchIndex().landmarks();
    ASSERT_FALSE(lm.empty());
    EXPECT_LT(lm.straight(), 128u);
    checkLandmarks(g);

    native::SceneHelper helper;
    native::MapPath path;
    const std::vector<double> dist = maptest::dijkstra(g, 0, 0);
    for (const auto& [x, y] : {std::pair{120, 120}, std::pair{60, 60}, std::pair{0, 118}, std::pair{5, 2}}) {
        SCOPED_TRACE(testing::Message() << "to (" << x << ", " << y << ")");
        const double want = dist[static_cast<std::size_t>(y * g.width() + x)];
        ASSERT_TRUE(std::isfinite(want));
        ASSERT_TRUE(
            helper.findPath(g, maptest::centre(0), maptest::centre(0), maptest::centre(x), maptest::centre(y), path));
        EXPECT_NEAR(helper.lastCost(), want, 1e-6);
    }
}

// Walks too long for any unit: no landmarks, and the search still finds
// the optimal path with the octile distance alone.
TEST(MapLandmarks, NoneWhenTheWalksAreTooLong) {
    const MapGrid g = serpentine(301, 301);  // a walk of some 45,000 tiles
    EXPECT_TRUE(g.searchIndex().landmarks().empty());
    native::SceneHelper helper;
    native::MapPath path;
    ASSERT_TRUE(helper.findPath(g, maptest::centre(0), maptest::centre(0), maptest::centre(300), maptest::centre(300),
                                path));
    const std::vector<double> dist = maptest::dijkstra(g, 0, 0);
    EXPECT_NEAR(helper.lastCost(), dist.back(), 1e-6);
}

}  // namespace
