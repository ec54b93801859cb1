#include "native/scene/MapLandmarks.h"

#include <algorithm>
#include <utility>

namespace native {

namespace {

// Units of the landmark grid: a straight step of 2^k, k = 7 down to 2 (finer
// units, closer bounds; a diagonal step of 5 for 4 loses 12 % already).
constexpr std::uint32_t kFinest = 128;
constexpr std::uint32_t kCoarsest = 4;
constexpr std::uint32_t diagonalFor(std::uint32_t straight) {
    // floor(straight x sqrt 2) for the powers of two used.
    switch (straight) {
        case 128: return 181;
        case 64: return 90;
        case 32: return 45;
        case 16: return 22;
        case 8: return 11;
        default: return 5;
    }
}
constexpr std::uint32_t kLimit = MapLandmarks::kUnknown - 1;

// Dijkstra over one region with the given step costs. With only two step
// costs, two first-in first-out queues serve as the priority queue: cells
// are taken in order of distance, so the cells each queue receives (the
// distance taken plus its one step cost) come in order too, and the least
// distance is always at the front of one of them. Fills `dist` (kFar where
// not reached) and lists the reached cells in `reached`, nearest first.
class RegionDijkstra {
public:
    static constexpr std::uint32_t kFar = 0xFFFFFFFFu;

    RegionDijkstra(const std::uint8_t* walk, std::uint32_t stride, std::size_t cells)
        : walk_(walk), stride_(stride), dist_(cells, kFar) {}

    void run(std::uint32_t source, std::uint32_t straightCost, std::uint32_t diagonalCost) {
        for (const std::uint32_t c : reached_) dist_[c] = kFar;
        reached_.clear();
        straightQueue_.clear();
        diagonalQueue_.clear();
        std::size_t straightHead = 0;
        std::size_t diagonalHead = 0;
        dist_[source] = 0;
        straightQueue_.push_back({source, 0});
        const std::int64_t s = stride_;
        const std::int64_t straight[4] = {1, -1, s, -s};
        // Diagonal steps with the two straight steps they need open.
        const std::int64_t diagonal[4][3] = {{s + 1, 1, s}, {s - 1, -1, s}, {-s + 1, 1, -s}, {-s - 1, -1, -s}};
        for (;;) {
            const bool straightLeft = straightHead < straightQueue_.size();
            const bool diagonalLeft = diagonalHead < diagonalQueue_.size();
            if (!straightLeft && !diagonalLeft) break;
            const bool takeStraight =
                straightLeft &&
                (!diagonalLeft || straightQueue_[straightHead].dist <= diagonalQueue_[diagonalHead].dist);
            const Entry e = takeStraight ? straightQueue_[straightHead++] : diagonalQueue_[diagonalHead++];
            if (dist_[e.cell] != e.dist) continue;  // improved since
            const std::uint32_t c = e.cell;
            reached_.push_back(c);
            const std::uint32_t byStraight = e.dist + straightCost;
            const std::uint32_t byDiagonal = e.dist + diagonalCost;
            for (const std::int64_t o : straight) {
                const auto n = static_cast<std::uint32_t>(c + o);
                if (walk_[n] && byStraight < dist_[n]) {
                    dist_[n] = byStraight;
                    straightQueue_.push_back({n, byStraight});
                }
            }
            for (const auto& o : diagonal) {
                const auto n = static_cast<std::uint32_t>(c + o[0]);
                if (walk_[n] && walk_[c + o[1]] && walk_[c + o[2]] && byDiagonal < dist_[n]) {
                    dist_[n] = byDiagonal;
                    diagonalQueue_.push_back({n, byDiagonal});
                }
            }
        }
    }

    std::uint32_t dist(std::uint32_t c) const { return dist_[c]; }
    const std::vector<std::uint32_t>& reached() const { return reached_; }

private:
    struct Entry {
        std::uint32_t cell;
        std::uint32_t dist;
    };

    const std::uint8_t* walk_;
    std::uint32_t stride_;
    std::vector<std::uint32_t> dist_;
    std::vector<std::uint32_t> reached_;
    std::vector<Entry> straightQueue_;
    std::vector<Entry> diagonalQueue_;
};

}  // namespace

void MapLandmarks::build(const std::uint8_t* walk, std::uint32_t stride, std::uint32_t rows,
                         const MapBlockLayout& layout) {
    dist_.clear();
    const std::size_t cells = static_cast<std::size_t>(stride) * rows;
    RegionDijkstra dijkstra(walk, stride, cells);

    // The regions that get landmarks, each with a tile A farthest from its
    // first tile, and a bound on the distance between any two of its tiles
    // in the finest units: twice the largest distance from a central tile M
    // (the one whose farther distance to A and to B, the tile farthest from
    // A, is least; near the middle of the region's longest walk).
    struct Region {
        std::uint32_t a;
        std::uint64_t span;
    };
    std::vector<Region> regions;
    std::vector<std::uint8_t> seen(cells, 0);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> fromA;  // tile, distance from A
    std::uint64_t widest = 0;
    const auto farthest = [&]() {
        std::uint32_t best = dijkstra.reached().front();
        for (const std::uint32_t m : dijkstra.reached()) {
            if (dijkstra.dist(m) > dijkstra.dist(best)) best = m;
        }
        return best;
    };
    const std::uint32_t kFinestDiagonal = diagonalFor(kFinest);
    for (std::uint32_t c = 0; c < cells; ++c) {
        if (!walk[c] || seen[c]) continue;
        dijkstra.run(c, kFinest, kFinestDiagonal);
        for (const std::uint32_t m : dijkstra.reached()) seen[m] = 1;
        if (dijkstra.reached().size() < kMinRegionTiles) continue;
        const std::uint32_t a = farthest();
        dijkstra.run(a, kFinest, kFinestDiagonal);
        const std::uint32_t b = farthest();
        fromA.clear();
        for (const std::uint32_t m : dijkstra.reached()) fromA.push_back({m, dijkstra.dist(m)});
        dijkstra.run(b, kFinest, kFinestDiagonal);
        std::uint32_t centre = a;
        std::uint32_t centreReach = RegionDijkstra::kFar;
        for (const auto& [m, d] : fromA) {
            const std::uint32_t reach = std::max(d, dijkstra.dist(m));
            if (reach < centreReach) {
                centreReach = reach;
                centre = m;
            }
        }
        dijkstra.run(centre, kFinest, kFinestDiagonal);
        std::uint64_t reach = 0;
        for (const std::uint32_t m : dijkstra.reached()) reach = std::max<std::uint64_t>(reach, dijkstra.dist(m));
        regions.push_back({a, 2 * reach});
        widest = std::max(widest, 2 * reach);
    }
    // A walk in the coarser units costs at most its cost in the finest units
    // times unit / kFinest (each diagonal step is rounded down), so every
    // distance of the map stays within the span so scaled.
    std::uint32_t unit = kFinest;
    while (unit >= kCoarsest && widest * unit / kFinest > kLimit) unit /= 2;
    if (regions.empty() || unit < kCoarsest) return;
    straight_ = unit;
    diagonal_ = diagonalFor(unit);
    shift_ = 32 - __builtin_ctz(unit);
    dist_.assign(layout.size() * kCount, kUnknown);

    std::vector<std::uint32_t> members;
    std::vector<std::size_t> slots;      // per member: where its distances go
    std::vector<std::uint32_t> nearest;  // per member: distance to the nearest landmark chosen so far
    for (const Region& region : regions) {
        // The first landmark is A; each one after that the tile farthest
        // from those chosen.
        std::uint32_t next = region.a;
        for (int j = 0; j < kCount; ++j) {
            dijkstra.run(next, straight_, diagonal_);
            if (j == 0) {
                members = dijkstra.reached();
                nearest.assign(members.size(), RegionDijkstra::kFar);
                slots.clear();
                for (const std::uint32_t m : members) {
                    slots.push_back(static_cast<std::size_t>(layout(m % stride, m / stride)) * kCount);
                }
            }
            std::uint32_t far = 0;
            for (std::size_t k = 0; k < members.size(); ++k) {
                const std::uint32_t m = members[k];
                const std::uint32_t d = dijkstra.dist(m);
                // d <= kLimit by the choice of the unit; the cap only keeps
                // a 16-bit store from wrapping.
                dist_[slots[k] + static_cast<std::size_t>(j)] = static_cast<std::uint16_t>(std::min(d, kLimit));
                nearest[k] = std::min(nearest[k], d);
                if (nearest[k] > far) {
                    far = nearest[k];
                    next = m;
                }
            }
            if (far == 0) break;  // every tile is a landmark already
        }
    }
}

}  // namespace native
