// Path search on a map's logic grid.
//
// MapFindPath(map, fromX, fromY, toX, toY), all in map pixels, walks the
// 8-connected grid of 32-pixel tiles: a straight step costs 1, a diagonal
// step sqrt 2 and needs both side tiles walkable (no corner cutting). The
// path is optimal in that cost. The result is absent when there is no path,
// else a flat list x1, y1, x2, y2, ... of map-pixel waypoints in walking
// order: the centre of every tile where the path turns, then the end point.
// Every leg between two waypoints (and from the start point to the first)
// is a straight or diagonal line that touches only walkable tiles, so a
// walker may go straight from waypoint to waypoint. The list is never empty.
//
// - Target tile walkable and reachable: the end point is the target point.
//   A target in the start tile gives that single point.
// - Target tile walkable but not reachable (another region): absent.
// - Target tile blocked or off the map: the path leads to the nearest
//   reachable tile and ends at its centre. "Nearest" is measured from the
//   target point to tile centres in a straight line; among the tiles the
//   start can reach, the nearest is taken (ties: the one nearer the start,
//   then the upper row, then the left column), but only when it is at most
//   one tile (32 pixels) farther from the target than the nearest walkable
//   tile of the whole map. Otherwise the target lies beyond a wall the
//   start cannot pass, and the result is absent (the caller may look for a
//   jump-point route). When the nearest reachable tile is the start tile the
//   result is that tile's centre alone: the first waypoint lies in the start
//   tile, which is what a walker sliding along a wall looks for.
// - Start tile blocked (a creature pushed onto a wall's edge): the search
//   starts from the walkable neighbour tile whose centre is nearest the start
//   point, and the path begins with that centre; with no walkable neighbour,
//   or a start off the map or not a finite number, the result is absent.
//
// The search is A* over jump points (jump point search: straight and
// diagonal runs are jumped over without putting their tiles in the open
// list). Its heuristic is the larger of the octile distance and the
// landmark bound (MapLandmarks.h: walking distances from a few far-apart
// tiles of each region, made once per map), both consistent, so the search
// stays optimal while it opens a fraction of what the octile distance alone
// lets it (paths around random clutter run some 15 % above it). Costs are
// fixed-point integers (1 = 2^32) whose rounding is far below the difference
// between any two distinct path costs of a map of this size, so ties are
// decided exactly. A helper keeps its buffers and reuses them: one 64-byte
// record per padded tile (cost, parent, a stamp of the search's generation,
// so nothing is cleared between searches, and a copy of the map's jump and
// landmark distances for the tile, so that a tile costs the search one cache
// line), laid out in 8 x 8 blocks, and the open list (a radix heap, see
// QueueEntry). After the first search on a map no search allocates, except
// to grow the result list or a bucket beyond its largest size so far. One
// helper serves one thread; `shared()` is the one of the game thread.
//
// MapFindPathJumpPoint(map, fromX, fromY, toX, toY): a route over the map's
// jump points (objects of type above 0 whose data is "left,top,right,bottom,
// landX,landY,..." in tiles). The result is absent when no chain of jump
// points leads from the start's region to the target's, else a flat list of
// tile pairs x1, y1, x2, y2, ..., one per jump point to take in order: a
// walkable tile of its trigger box that the walker can reach where it then
// stands (the one nearest the box's centre). An empty list means no jump is
// needed. The chain with the least walking is taken, walking estimated as
// the octile distance in tiles between the points met (start, trigger tile,
// landing tile, ..., target) plus the jump itself (trigger tile to landing
// tile). A blocked target counts as reached in every region that holds a
// tile the rule above would accept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "native/scene/MapData.h"
#include "native/scene/MapLandmarks.h"

namespace native {

class MapSearchIndex;

using MapPath = std::vector<float>;

// A jump point as the path search reads it from a map object.
struct MapJumpPoint {
    int id = 0;
    int left = 0, top = 0, right = 0, bottom = 0;  // trigger box, tiles, inclusive
    int landX = 0, landY = 0;                      // landing tile
};

class SceneHelper {
public:
    SceneHelper();
    ~SceneHelper();
    SceneHelper(const SceneHelper&) = delete;
    SceneHelper& operator=(const SceneHelper&) = delete;

    // The helper of the game thread, used by the static calls.
    static SceneHelper& shared();

    static std::optional<MapPath> MapFindPath(const MapData& map, float fromX, float fromY, float toX, float toY);
    // The same on the map a scene shows; absent while it shows none.
    static std::optional<MapPath> MapFindPath(const MapScene& scene, float fromX, float fromY, float toX,
                                              float toY);
    static std::optional<std::vector<int>> MapFindPathJumpPoint(const MapData& map, float fromX, float fromY,
                                                                float toX, float toY);
    static std::optional<std::vector<int>> MapFindPathJumpPoint(const MapScene& scene, float fromX, float fromY,
                                                                float toX, float toY);

    // Fills the helper's search records from the grid's index (waiting for
    // it when it is being made), so that the first search on the grid does
    // not; a map holder calls it when its scene has loaded. Nothing when the
    // records come from that index already.
    void prepareFor(const MapGrid& grid);

    // MapFindPath into `out` (replaced); false when there is no path.
    bool findPath(const MapGrid& grid, float fromX, float fromY, float toX, float toY, MapPath& out);
    std::optional<std::vector<int>> findJumpRoute(const MapData& map, float fromX, float fromY, float toX,
                                                  float toY);

    // Of the last successful findPath: its cost in tiles (straight step 1,
    // diagonal step sqrt 2) from the start tile to the last tile, and the
    // number of tiles the search took from its open list.
    double lastCost() const { return lastCost_; }
    std::size_t lastExpanded() const { return lastExpanded_; }

    // Jumps read from the map's jump table (the default, for maps of at most
    // MapSearchIndex::kMaxJumpTableTiles tiles), or scanned over the walk
    // bits (the way of larger maps; tests and the benchmark compare both).
    void setJumpTableEnabled(bool on) { useTable_ = on; }

    // The jump points of a map: its objects of type above 0 whose data is at
    // least six whole numbers, in map order; other objects are left out, and
    // so are trigger boxes of more than kMaxTriggerTiles tiles and jump points
    // past the first kMaxJumpPoints (a route search stays quick whatever a
    // map holds).
    static constexpr std::int64_t kMaxTriggerTiles = 4096;
    static constexpr std::size_t kMaxJumpPoints = 1024;
    static std::vector<MapJumpPoint> jumpPoints(const MapData& map);

private:
    // The search record of a padded cell: its cost, its parent, and a stamp
    // of the search's generation (open or closed in this search) beside the
    // cell's walkable neighbours, so that nothing is cleared between searches.
    struct Node {
        std::uint64_t g;
        std::uint32_t mark;    // generation << 8 | walkable neighbours (bit per direction)
        std::uint32_t parent;  // padded index | direction of the step into this cell << 28
    };
    // On maps with a jump table the record also holds what the search reads
    // of the cell from the map (its jump distances and landmark distances),
    // so that a cell costs the search one cache line. Larger maps keep the
    // plain record (a quarter of the memory).
    struct alignas(64) RichNode {
        Node node;
        std::int8_t jumps[8];                       // the jump table's distances, capped to a byte
        std::uint16_t marks[MapLandmarks::kCount];  // landmark distances
    };
    static_assert(sizeof(RichNode) == 64 && offsetof(RichNode, node) == 0);
    static constexpr std::uint32_t kParentMask = (1u << 28) - 1;
    static constexpr std::uint32_t kMaxGeneration = 1u << 24;
    // The open list is a radix heap: A* with a consistent heuristic takes
    // keys (f = g + h) that never decrease, so an entry sits in the bucket of
    // the highest bit in which its key differs from the last key taken, and
    // taking the least key only ever sorts one bucket down. Cheaper than a
    // binary heap's sifting; the buckets keep their storage between searches.
    struct QueueEntry {
        std::uint64_t key;
        std::uint32_t index;
    };
    struct Candidate {
        std::uint32_t region;
        double distance2;
        std::uint64_t fromStart;
        int x, y;
    };
    struct Start {
        int x = 0, y = 0;
        bool escaped = false;
    };

    std::optional<Start> startTile(const MapSearchIndex& ix, float x, float y) const;
    // The best walkable tile of each region near a target point (see the
    // header comment for the rule); `out` holds one entry per region, and
    // `slack` the largest distance still accepted.
    void nearTiles(const MapSearchIndex& ix, float px, float py, int sx, int sy, std::vector<Candidate>& out) const;
    // Fills the records from a map's index, when it is not the one filled last.
    void prepare(const MapSearchIndex& ix);
    bool search(const MapSearchIndex& ix, std::uint32_t start, std::uint32_t goal);
    template <bool kTable>
    bool run(const MapSearchIndex& ix, std::uint32_t start);
    template <bool kTable>
    std::uint32_t jump(const MapSearchIndex& ix, std::uint32_t i, std::int32_t x, std::int32_t y, int dir,
                       std::int32_t& steps) const;
    std::uint32_t scanStraight(const MapSearchIndex& ix, std::uint32_t i, std::int32_t x, std::int32_t y, int dir,
                               std::int32_t& steps) const;
    void open(std::uint32_t index, Node& node, std::uint64_t g, std::uint32_t parent, int dir, std::uint64_t h);
    // Where the record of padded cell (x, y) lies (the map's block layout).
    std::uint32_t record(std::int32_t x, std::int32_t y) const {
        return layout_(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
    }
    std::uint32_t recordOf(const MapSearchIndex& ix, std::uint32_t paddedIndex) const;
    QueueEntry pop();
    int bucketOf(std::uint64_t key) const;

    // Per padded tile, records of 2^shift bytes (plain or rich); allocated
    // in large pages where the system offers them (a search touches tiles
    // all over the map: fewer page-table misses).
    struct NodeBuffer {
        unsigned char* data = nullptr;
        std::size_t bytes = 0;
        std::size_t size = 0;  // records
        int shift = 4;
        ~NodeBuffer();
        void reserve(std::size_t n, bool rich);
        Node& operator[](std::size_t i) { return *reinterpret_cast<Node*>(data + (i << shift)); }
        const Node& operator[](std::size_t i) const { return *reinterpret_cast<const Node*>(data + (i << shift)); }
        // Only for rich records.
        RichNode& rich(std::size_t i) { return reinterpret_cast<RichNode*>(data)[i]; }
        const RichNode& rich(std::size_t i) const { return reinterpret_cast<const RichNode*>(data)[i]; }
    };
    NodeBuffer nodes_;
    std::uint32_t gen_ = 0;
    std::uint64_t preparedSerial_ = 0;
    MapBlockLayout layout_;
    std::uint32_t goal_ = 0;
    std::int32_t goalX_ = 0;  // padded column and row of the goal
    std::int32_t goalY_ = 0;
    bool rich_ = false;  // records of the current map are RichNode
    int markShift_ = 0;  // from landmark units to fixed point
    std::uint16_t goalMarks_[MapLandmarks::kCount] = {};  // the goal's landmark distances
    std::vector<QueueEntry> buckets_[65];
    std::size_t queued_ = 0;
    std::uint64_t filled_ = 0;  // bit b - 1: bucket b (1..64) holds entries
    std::uint64_t lastKey_ = 0;
    std::vector<std::uint32_t> route_;
    mutable std::vector<Candidate> near_;
    bool useTable_ = true;
    double lastCost_ = 0;
    std::size_t lastExpanded_ = 0;
};

}  // namespace native
