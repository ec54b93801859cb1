// Maps for the map tests: drawn from text rows, or random with a seed, and a
// plain Dijkstra search on the logic grid to judge the path search by.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <queue>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "native/scene/MapData.h"

namespace maptest {

// '#' blocked, '.' walkable, 's' walkable shield tile; one string per row.
inline native::MapData mapFromRows(const std::vector<std::string>& rows) {
    native::MapData map;
    const int h = static_cast<int>(rows.size());
    const int w = h ? static_cast<int>(rows[0].size()) : 0;
    map.grid = native::MapGrid(w, h, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            map.grid.setFlags(x, y,
                              c == '#'   ? 0
                              : c == 's' ? native::MapGrid::kWalkable | native::MapGrid::kShield
                                         : native::MapGrid::kWalkable);
        }
    }
    return map;
}

// A grid of w x h tiles, each blocked with probability `blocked`.
inline native::MapGrid randomGrid(int w, int h, double blocked, std::uint32_t seed) {
    native::MapGrid grid(w, h, native::MapGrid::kWalkable);
    std::mt19937 rng(seed);
    std::bernoulli_distribution wall(blocked);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (wall(rng)) grid.setFlags(x, y, 0);
        }
    }
    return grid;
}

inline float centre(int tile) { return static_cast<float>(tile * 32 + 16); }

// Whether one step from (x, y) by (dx, dy) is allowed: onto a walkable tile,
// and for a diagonal step with both side tiles walkable.
inline bool stepAllowed(const native::MapGrid& g, int x, int y, int dx, int dy) {
    if (!g.canMove(x + dx, y + dy)) return false;
    if (dx != 0 && dy != 0) return g.canMove(x + dx, y) && g.canMove(x, y + dy);
    return true;
}

// Costs from one tile to every tile with the given step costs; `far` where
// it cannot be reached.
template <typename Cost>
std::vector<Cost> dijkstraWith(const native::MapGrid& g, int sx, int sy, Cost straight, Cost diagonal, Cost far) {
    std::vector<Cost> dist(static_cast<std::size_t>(g.width() * g.height()), far);
    using Item = std::pair<Cost, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    dist[static_cast<std::size_t>(sy * g.width() + sx)] = 0;
    open.push({Cost{0}, sy * g.width() + sx});
    while (!open.empty()) {
        const auto [d, i] = open.top();
        open.pop();
        if (d > dist[static_cast<std::size_t>(i)]) continue;
        const int x = i % g.width();
        const int y = i / g.width();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dy == 0) || !stepAllowed(g, x, y, dx, dy)) continue;
                const Cost nd = d + (dx != 0 && dy != 0 ? diagonal : straight);
                const int j = (y + dy) * g.width() + x + dx;
                if (nd < dist[static_cast<std::size_t>(j)]) {
                    dist[static_cast<std::size_t>(j)] = nd;
                    open.push({nd, j});
                }
            }
        }
    }
    return dist;
}

// Costs (tiles; straight 1, diagonal sqrt 2) from one tile to every tile;
// infinity where it cannot be reached.
inline std::vector<double> dijkstra(const native::MapGrid& g, int sx, int sy) {
    return dijkstraWith(g, sx, sy, 1.0, std::sqrt(2.0), std::numeric_limits<double>::infinity());
}

}  // namespace maptest
