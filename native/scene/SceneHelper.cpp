#include "native/scene/SceneHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include "native/scene/MapSearchIndex.h"

namespace native {

namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
// Fixed-point step costs: 2^32 for a straight step, sqrt 2 x 2^32 rounded.
constexpr std::uint64_t kStraight = 1ull << 32;
constexpr std::uint64_t kDiagonal = 6074001000ull;
constexpr float kTile = static_cast<float>(kLogicTileSize);
constexpr float kHalfTile = kTile / 2;

std::uint64_t octile(int dx, int dy) {
    const auto ax = static_cast<std::uint64_t>(dx < 0 ? -dx : dx);
    const auto ay = static_cast<std::uint64_t>(dy < 0 ? -dy : dy);
    const std::uint64_t lo = std::min(ax, ay);
    const std::uint64_t hi = std::max(ax, ay);
    return (hi - lo) * kStraight + lo * kDiagonal;
}

int sign(int v) { return (v > 0) - (v < 0); }

// The tile of a map-pixel coordinate, or nothing when it is not a finite
// number; far-off values are pinned well outside any map.
std::optional<int> tileOf(float v) {
    if (!std::isfinite(v)) return std::nullopt;
    const double t = std::floor(static_cast<double>(v) / kLogicTileSize);
    return static_cast<int>(std::clamp(t, -1.0e6, 1.0e6));
}

float centre(int tile) { return static_cast<float>(tile) * kTile + kHalfTile; }

double distance2(int x, int y, float px, float py) {
    const double dx = static_cast<double>(centre(x)) - px;
    const double dy = static_cast<double>(centre(y)) - py;
    return dx * dx + dy * dy;
}

// 64 walk bits of a line from padded cell `cell` on (bit k: cell + k).
inline std::uint64_t bits64(const std::uint64_t* line, std::int64_t cell) {
    const auto p = static_cast<std::uint64_t>(cell + 64);
    const std::uint64_t w = p >> 6;
    const std::uint64_t b = p & 63;
    return b ? (line[w] >> b) | (line[w + 1] << (64 - b)) : line[w];
}

// A straight scan along line L (a row or a column of walk bits) between its
// side lines U and D, from cell `pos` (not included) onwards: the first cell
// where the search must stop. That is the goal (at `goal` when it lies on
// the line), or a cell with a forced neighbour: a side cell that is walkable
// while the side cell behind it is blocked, which can only be reached
// optimally through this cell. Returns -1 when a blocked cell comes first.
// 64 cells are looked at per step.
inline std::int64_t scanForward(const std::uint64_t* L, const std::uint64_t* U, const std::uint64_t* D,
                                std::int64_t pos, std::int64_t goal) {
    for (;;) {
        const std::uint64_t a = bits64(L, pos + 1);
        const std::uint64_t stop =
            ~a | (bits64(U, pos + 1) & ~bits64(U, pos)) | (bits64(D, pos + 1) & ~bits64(D, pos));
        if (stop) {
            const int k = __builtin_ctzll(stop);
            const std::int64_t n = pos + 1 + k;
            if (goal > pos && goal < n) return goal;
            return (a >> k) & 1 ? n : -1;
        }
        if (goal > pos && goal <= pos + 64) return goal;
        pos += 64;
    }
}

inline std::int64_t scanBackward(const std::uint64_t* L, const std::uint64_t* U, const std::uint64_t* D,
                                 std::int64_t pos, std::int64_t goal) {
    for (;;) {
        const std::int64_t s = pos - 64;
        const std::uint64_t a = bits64(L, s);
        const std::uint64_t stop = ~a | (bits64(U, s) & ~bits64(U, s + 1)) | (bits64(D, s) & ~bits64(D, s + 1));
        if (stop) {
            const int k = 63 - __builtin_clzll(stop);
            const std::int64_t n = s + k;
            if (goal < pos && goal > n) return goal;
            return (a >> k) & 1 ? n : -1;
        }
        if (goal < pos && goal >= s) return goal;
        pos = s;
    }
}

using Dir = MapSearchIndex::Direction;
constexpr int kStartDir = 8;  // the "direction" of the start tile: every direction is open
// The straight components of a diagonal direction.
constexpr int kAlongX[8] = {0, 0, 0, 0, MapSearchIndex::kEast, MapSearchIndex::kWest, MapSearchIndex::kEast,
                            MapSearchIndex::kWest};
constexpr int kAlongY[8] = {0, 0, 0, 0, MapSearchIndex::kSouth, MapSearchIndex::kSouth, MapSearchIndex::kNorth,
                            MapSearchIndex::kNorth};
// For a straight direction, its two sides: the side direction, the direction
// of the side cell behind (whose being blocked makes the side forced), and
// the diagonal past the side.
struct Side {
    int side, behind, diagonal;
};
constexpr Side kSides[4][2] = {
    {{MapSearchIndex::kSouth, MapSearchIndex::kSouthWest, MapSearchIndex::kSouthEast},
     {MapSearchIndex::kNorth, MapSearchIndex::kNorthWest, MapSearchIndex::kNorthEast}},  // east
    {{MapSearchIndex::kSouth, MapSearchIndex::kSouthEast, MapSearchIndex::kSouthWest},
     {MapSearchIndex::kNorth, MapSearchIndex::kNorthEast, MapSearchIndex::kNorthWest}},  // west
    {{MapSearchIndex::kEast, MapSearchIndex::kNorthEast, MapSearchIndex::kSouthEast},
     {MapSearchIndex::kWest, MapSearchIndex::kNorthWest, MapSearchIndex::kSouthWest}},  // south
    {{MapSearchIndex::kEast, MapSearchIndex::kSouthEast, MapSearchIndex::kNorthEast},
     {MapSearchIndex::kWest, MapSearchIndex::kSouthWest, MapSearchIndex::kNorthWest}},  // north
};

bool parseInts(std::string_view text, std::vector<int>& out) {
    out.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string_view field =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        int v = 0;
        const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
        if (ec != std::errc() || end != field.data() + field.size() || field.empty()) return false;
        out.push_back(v);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return true;
}

}  // namespace

SceneHelper::NodeBuffer::~NodeBuffer() { std::free(data); }

void SceneHelper::NodeBuffer::reserve(std::size_t n, bool richRecords) {
    shift = richRecords ? 6 : 4;
    static_assert(sizeof(Node) == 16 && sizeof(RichNode) == 64);
    size = n;
    if ((n << shift) <= bytes) return;
    constexpr std::size_t kPage = 2u << 20;
    const std::size_t want = ((n << shift) + kPage - 1) / kPage * kPage;
    void* p = nullptr;
    if (posix_memalign(&p, kPage, want) != 0) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(p, want, MADV_HUGEPAGE);
#endif
    std::free(data);
    data = static_cast<unsigned char*>(p);
    bytes = want;
}

SceneHelper::SceneHelper() = default;
SceneHelper::~SceneHelper() = default;

SceneHelper& SceneHelper::shared() {
    static SceneHelper helper;
    return helper;
}

std::optional<MapPath> SceneHelper::MapFindPath(const MapData& map, float fromX, float fromY, float toX,
                                                float toY) {
    MapPath path;
    if (!shared().findPath(map.grid, fromX, fromY, toX, toY, path)) return std::nullopt;
    return path;
}

std::optional<MapPath> SceneHelper::MapFindPath(const MapScene& scene, float fromX, float fromY, float toX,
                                                float toY) {
    const MapData* map = scene.currentMap();
    if (!map) return std::nullopt;
    return MapFindPath(*map, fromX, fromY, toX, toY);
}

std::optional<std::vector<int>> SceneHelper::MapFindPathJumpPoint(const MapData& map, float fromX, float fromY,
                                                                  float toX, float toY) {
    return shared().findJumpRoute(map, fromX, fromY, toX, toY);
}

std::optional<std::vector<int>> SceneHelper::MapFindPathJumpPoint(const MapScene& scene, float fromX, float fromY,
                                                                  float toX, float toY) {
    const MapData* map = scene.currentMap();
    if (!map) return std::nullopt;
    return MapFindPathJumpPoint(*map, fromX, fromY, toX, toY);
}

std::optional<SceneHelper::Start> SceneHelper::startTile(const MapSearchIndex& ix, float x, float y) const {
    const auto tx = tileOf(x);
    const auto ty = tileOf(y);
    if (!tx || !ty || *tx < 0 || *ty < 0 || *tx >= ix.width() || *ty >= ix.height()) return std::nullopt;
    if (ix.walk()[ix.at(*tx, *ty)]) return Start{*tx, *ty, false};
    std::optional<Start> best;
    double bestD = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = *tx + dx;
            const int ny = *ty + dy;
            if ((dx == 0 && dy == 0) || ix.regionOf(nx, ny) == 0) continue;
            const double d = distance2(nx, ny, x, y);
            if (!best || d < bestD) {
                best = Start{nx, ny, true};
                bestD = d;
            }
        }
    }
    return best;
}

void SceneHelper::nearTiles(const MapSearchIndex& ix, float px, float py, int sx, int sy,
                            std::vector<Candidate>& out) const {
    out.clear();
    const int w = ix.width();
    const int h = ix.height();
    const auto tx = tileOf(px);
    const auto ty = tileOf(py);
    if (!tx || !ty) return;
    const int cx = std::clamp(*tx, 0, w - 1);
    const int cy = std::clamp(*ty, 0, h - 1);
    const double e = std::sqrt(distance2(cx, cy, px, py));
    double nearest = -1;  // distance of the nearest walkable tile, once found
    const auto consider = [&](int x, int y) {
        const std::uint32_t region = ix.regionOf(x, y);
        if (region == 0) return;
        const double d2 = distance2(x, y, px, py);
        const double d = std::sqrt(d2);
        if (nearest < 0 || d < nearest) nearest = d;
        const Candidate c{region, d2, octile(x - sx, y - sy), x, y};
        for (Candidate& have : out) {
            if (have.region != region) continue;
            const bool better = std::tie(c.distance2, c.fromStart, c.y, c.x) <
                                std::tie(have.distance2, have.fromStart, have.y, have.x);
            if (better) have = c;
            return;
        }
        out.push_back(c);
    };
    const int maxR = std::max(w, h);
    for (int r = 0; r <= maxR; ++r) {
        if (cx - r < 0 && cy - r < 0 && cx + r >= w && cy + r >= h && r > 0) break;
        for (int x = std::max(cx - r, 0); x <= std::min(cx + r, w - 1); ++x) {
            if (cy - r >= 0) consider(x, cy - r);
            if (r > 0 && cy + r < h) consider(x, cy + r);
        }
        for (int y = std::max(cy - r + 1, 0); y <= std::min(cy + r - 1, h - 1); ++y) {
            if (cx - r >= 0) consider(cx - r, y);
            if (r > 0 && cx + r < w) consider(cx + r, y);
        }
        // Tiles of the next ring lie at least this far from the target.
        const double bound = kTile * (r + 1) - e;
        if (nearest >= 0 && bound > nearest + kTile) break;
    }
    const double limit = nearest + kTile;
    std::erase_if(out, [&](const Candidate& c) { return std::sqrt(c.distance2) > limit + 1e-9; });
}

std::uint32_t SceneHelper::recordOf(const MapSearchIndex& ix, std::uint32_t i) const {
    return record(static_cast<std::int32_t>(ix.paddedX(i)), static_cast<std::int32_t>(ix.paddedY(i)));
}

void SceneHelper::prepare(const MapSearchIndex& ix) {
    layout_ = ix.layout();
    const std::size_t records = layout_.size();
    if (preparedSerial_ == ix.serial() && nodes_.size == records) return;
    rich_ = ix.hasJumpTable();
    nodes_.reserve(records, rich_);
    // Padding cells of the last blocks are never read; zero them all the same.
    std::memset(nodes_.data, 0, records << nodes_.shift);
    const bool marks = !ix.landmarks().empty();
    for (std::uint32_t i = 0; i < ix.paddedSize(); ++i) {
        const std::uint32_t r = recordOf(ix, i);
        Node& n = nodes_[r];
        n.mark = ix.walk()[i] ? ix.neighbours(i) : 0;
        if (!rich_) continue;
        RichNode& rn = nodes_.rich(r);
        // Distances beyond a byte stop the jump there; the search goes on
        // from that cell in the same direction (a few more cells opened).
        for (int d = 0; d < 8; ++d) {
            const int v = ix.jumps(i)[d];
            rn.jumps[d] = static_cast<std::int8_t>(v > 127 || v < -127 ? 127 : v);
        }
        if (marks) {
            std::copy_n(ix.landmarks().at(r), MapLandmarks::kCount, rn.marks);
        } else {
            std::fill_n(rn.marks, MapLandmarks::kCount, MapLandmarks::kUnknown);
        }
    }
    preparedSerial_ = ix.serial();
    gen_ = 0;
}

void SceneHelper::open(std::uint32_t index, Node& n, std::uint64_t g, std::uint32_t parent, int dir,
                       std::uint64_t h) {
    n.g = g;
    n.mark = (gen_ << 8) | (n.mark & 0xFF);
    n.parent = parent | (static_cast<std::uint32_t>(dir) << 28);
    // A consistent heuristic never gives a key below the last one taken
    // (the costs are exact integers); the guard keeps the queue sound anyway.
    const std::uint64_t f = std::max(g + h, lastKey_);
    const int b = bucketOf(f);
    buckets_[b].push_back({f, index});
    if (b > 0) filled_ |= 1ull << (b - 1);
    ++queued_;
}

int SceneHelper::bucketOf(std::uint64_t key) const {
    return key == lastKey_ ? 0 : 64 - __builtin_clzll(key ^ lastKey_);
}

SceneHelper::QueueEntry SceneHelper::pop() {
    if (buckets_[0].empty()) {
        // The first bucket that holds keys: its smallest key becomes the
        // last key, and its entries move to the buckets below.
        const int b = __builtin_ctzll(filled_) + 1;
        std::vector<QueueEntry>& from = buckets_[b];
        std::uint64_t least = from.front().key;
        for (const QueueEntry& e : from) least = std::min(least, e.key);
        lastKey_ = least;
        filled_ &= ~(1ull << (b - 1));
        for (const QueueEntry& e : from) {
            const int to = bucketOf(e.key);
            buckets_[to].push_back(e);
            if (to > 0) filled_ |= 1ull << (to - 1);
        }
        from.clear();
    }
    // Equal keys come out last in, first out: the entry opened last is
    // usually the one nearer the goal.
    const QueueEntry e = buckets_[0].back();
    buckets_[0].pop_back();
    --queued_;
    return e;
}

// One jump from padded cell i (at column x, row y) in direction dir: the cell
// where it stops, or kNone; `steps` is its distance in steps.
template <bool kTable>
std::uint32_t SceneHelper::jump(const MapSearchIndex& ix, std::uint32_t i, std::int32_t x, std::int32_t y, int dir,
                                std::int32_t& steps) const {
    const std::int32_t dx = MapSearchIndex::kDx[dir];
    const std::int32_t dy = MapSearchIndex::kDy[dir];
    const std::uint32_t off = ix.offset(dir);
    if constexpr (kTable) {
        // One lookup; the table knows nothing of the goal, so a jump that
        // passes the goal (straight), or the row or column from which a
        // straight scan reaches it (diagonal), stops there instead.
        const std::int32_t v = nodes_.rich(record(x, y)).jumps[dir];
        const std::int32_t reach = v < 0 ? -v : v;
        const std::int32_t ax = (goalX_ - x) * dx;
        const std::int32_t ay = (goalY_ - y) * dy;
        std::int32_t k;
        if (dir < MapSearchIndex::kSouthEast) {
            k = dx != 0 ? (y == goalY_ ? ax : 0) : (x == goalX_ ? ay : 0);
        } else {
            k = std::min(ax, ay);
        }
        if (k >= 1 && k <= reach) {
            steps = k;
        } else if (v > 0) {
            steps = v;
        } else {
            return kNone;
        }
        return i + off * static_cast<std::uint32_t>(steps);
    } else {
        if (dir < MapSearchIndex::kSouthEast) return scanStraight(ix, i, x, y, dir, steps);
        // Diagonal: step by step; each step needs both side cells walkable, and
        // the run stops where a straight scan along either component stops.
        const std::uint8_t* w = ix.walk();
        const std::uint32_t sx = ix.offset(kAlongX[dir]);
        const std::uint32_t sy = ix.offset(kAlongY[dir]);
        std::int32_t unused = 0;
        for (steps = 1;; ++steps) {
            if (!w[i + sx] || !w[i + sy]) return kNone;
            i += off;
            x += dx;
            y += dy;
            if (!w[i]) return kNone;
            if (i == goal_) return i;
            if (scanStraight(ix, i, x, y, kAlongX[dir], unused) != kNone ||
                scanStraight(ix, i, x, y, kAlongY[dir], unused) != kNone) {
                return i;
            }
        }
    }
}

std::uint32_t SceneHelper::scanStraight(const MapSearchIndex& ix, std::uint32_t i, std::int32_t x, std::int32_t y,
                                        int dir, std::int32_t& steps) const {
    // A row for east and west, a column for south and north.
    const bool row = dir == MapSearchIndex::kEast || dir == MapSearchIndex::kWest;
    const auto line = [&](std::int32_t k) {
        return row ? ix.rowBits(static_cast<std::uint32_t>(k)) : ix.columnBits(static_cast<std::uint32_t>(k));
    };
    const std::int32_t across = row ? y : x;
    const std::int32_t along = row ? x : y;
    const std::int64_t goal = across == (row ? goalY_ : goalX_) ? (row ? goalX_ : goalY_) : -1000;
    const bool forward = dir == MapSearchIndex::kEast || dir == MapSearchIndex::kSouth;
    const std::int64_t n = forward ? scanForward(line(across), line(across - 1), line(across + 1), along, goal)
                                   : scanBackward(line(across), line(across - 1), line(across + 1), along, goal);
    if (n < 0) return kNone;
    steps = static_cast<std::int32_t>(n > along ? n - along : along - n);
    return i + ix.offset(dir) * static_cast<std::uint32_t>(steps);
}

bool SceneHelper::search(const MapSearchIndex& ix, std::uint32_t start, std::uint32_t goal) {
    prepare(ix);
    if (gen_ >= kMaxGeneration - 2) {
        for (std::size_t i = 0; i < nodes_.size; ++i) nodes_[i].mark &= 0xFF;
        gen_ = 0;
    }
    gen_ += 2;  // gen_: open in this search, gen_ + 1: closed
    goal_ = goal;
    goalX_ = static_cast<std::int32_t>(ix.paddedX(goal));
    goalY_ = static_cast<std::int32_t>(ix.paddedY(goal));
    // A landmark that does not serve the goal's region serves none of the
    // tiles searched (they are all in that region): kUnknown on both sides,
    // no bound.
    if (rich_) {
        std::copy_n(nodes_.rich(recordOf(ix, goal)).marks, MapLandmarks::kCount, goalMarks_);
    } else {
        std::fill_n(goalMarks_, MapLandmarks::kCount, MapLandmarks::kUnknown);
    }
    markShift_ = ix.landmarks().shift();
    for (auto& bucket : buckets_) bucket.clear();
    filled_ = 0;
    queued_ = 0;
    lastKey_ = 0;
    lastExpanded_ = 0;
    return useTable_ && ix.hasJumpTable() ? run<true>(ix, start) : run<false>(ix, start);
}

template <bool kTable>
bool SceneHelper::run(const MapSearchIndex& ix, std::uint32_t start) {
    const std::uint32_t closed = gen_ + 1;
    // The octile distance, raised to the best landmark bound where the map has them.
    // (Cells without landmarks hold kUnknown, as does the goal then: no bound.)
    const auto heuristic = [&](std::int32_t x, std::int32_t y, std::uint32_t rec) {
        const std::uint64_t o = octile(x - goalX_, y - goalY_);
        if (!rich_) return o;
        const std::uint16_t* m = nodes_.rich(rec).marks;
        std::uint32_t best = 0;
        for (int j = 0; j < MapLandmarks::kCount; ++j) {
            const std::uint32_t a = m[j];
            const std::uint32_t b = goalMarks_[j];
            best = std::max(best, a > b ? a - b : b - a);
        }
        return std::max(o, static_cast<std::uint64_t>(best) << markShift_);
    };
    const std::uint32_t startRecord = recordOf(ix, start);
    open(start, nodes_[startRecord], 0, start, kStartDir,
         heuristic(static_cast<std::int32_t>(ix.paddedX(start)), static_cast<std::int32_t>(ix.paddedY(start)),
                   startRecord));
    int dirs[8];
    while (queued_ != 0) {
        const QueueEntry top = pop();
        const std::uint32_t at = top.index;
        const auto x = static_cast<std::int32_t>(ix.paddedX(at));
        const auto y = static_cast<std::int32_t>(ix.paddedY(at));
        Node& node = nodes_[record(x, y)];
        if ((node.mark >> 8) == closed) continue;  // a stale entry of a tile improved later
        node.mark = (closed << 8) | (node.mark & 0xFF);
        ++lastExpanded_;
        if (at == goal_) return true;

        // The directions to jump in: all from the start; the natural ones
        // after a diagonal step; after a straight step, on along the run and
        // around a side whose cell behind is blocked.
        const int from = static_cast<int>(node.parent >> 28);
        const std::uint32_t around = node.mark & 0xFF;
        int count = 0;
        if (from == kStartDir) {
            for (int d = 0; d < 8; ++d) dirs[count++] = d;
        } else if (from >= MapSearchIndex::kSouthEast) {
            dirs[count++] = kAlongX[from];
            dirs[count++] = kAlongY[from];
            dirs[count++] = from;
        } else {
            dirs[count++] = from;
            for (const Side& s : kSides[from]) {
                if ((around >> s.side & 1) && !(around >> s.behind & 1)) {
                    dirs[count++] = s.side;
                    dirs[count++] = s.diagonal;
                }
            }
        }
        // All jumps first (they read only this cell's record), then the
        // successors' records, asked for together so that their cache misses
        // overlap, then the relaxations.
        struct Found {
            std::uint32_t index, record;
            std::int32_t x, y, steps;
            int dir;
        } found[8];
        int hits = 0;
        for (int k = 0; k < count; ++k) {
            Found& f = found[hits];
            f.dir = dirs[k];
            f.index = jump<kTable>(ix, at, x, y, f.dir, f.steps);
            if (f.index == kNone) continue;
            f.x = x + f.steps * MapSearchIndex::kDx[f.dir];
            f.y = y + f.steps * MapSearchIndex::kDy[f.dir];
            f.record = record(f.x, f.y);
            __builtin_prefetch(&nodes_[f.record]);
            ++hits;
        }
        for (int k = 0; k < hits; ++k) {
            const Found& f = found[k];
            Node& next = nodes_[f.record];
            const std::uint32_t mark = next.mark >> 8;
            if (mark == closed) continue;
            const std::uint64_t g = node.g + static_cast<std::uint64_t>(f.steps) *
                                                 (f.dir >= MapSearchIndex::kSouthEast ? kDiagonal : kStraight);
            if (mark == gen_ && next.g <= g) continue;
            open(f.index, next, g, at, f.dir, heuristic(f.x, f.y, f.record));
        }
    }
    return false;
}

void SceneHelper::prepareFor(const MapGrid& grid) {
    if (!grid.empty()) prepare(grid.searchIndex());
}

bool SceneHelper::findPath(const MapGrid& grid, float fromX, float fromY, float toX, float toY, MapPath& out) {
    out.clear();
    if (grid.empty()) return false;
    const MapSearchIndex& ix = grid.searchIndex();
    const auto start = startTile(ix, fromX, fromY);
    const auto tx = tileOf(toX);
    const auto ty = tileOf(toY);
    if (!start || !tx || !ty) return false;
    const std::uint32_t region = ix.regionOf(start->x, start->y);

    int goalX = *tx;
    int goalY = *ty;
    float endX = toX;
    float endY = toY;
    const std::uint32_t targetRegion = ix.regionOf(goalX, goalY);
    if (targetRegion != 0) {
        if (targetRegion != region) return false;
    } else {
        nearTiles(ix, toX, toY, start->x, start->y, near_);
        const auto own = std::find_if(near_.begin(), near_.end(), [&](const Candidate& c) { return c.region == region; });
        if (own == near_.end()) return false;
        goalX = own->x;
        goalY = own->y;
        endX = centre(goalX);
        endY = centre(goalY);
    }

    if (start->escaped) {
        out.push_back(centre(start->x));
        out.push_back(centre(start->y));
    }
    const std::uint32_t s = ix.at(start->x, start->y);
    const std::uint32_t g = ix.at(goalX, goalY);
    if (s == g) {
        lastCost_ = 0;
        lastExpanded_ = 0;
        if (out.empty() || out[0] != endX || out[1] != endY) {
            out.push_back(endX);
            out.push_back(endY);
        }
        return true;
    }
    if (!search(ix, s, g)) {
        out.clear();
        return false;
    }
    lastCost_ = static_cast<double>(nodes_[recordOf(ix, g)].g) / static_cast<double>(kStraight);

    // The jump points from the goal back to the start, then the turns among them.
    route_.clear();
    for (std::uint32_t i = g; i != s; i = nodes_[recordOf(ix, i)].parent & kParentMask) route_.push_back(i);
    route_.push_back(s);
    std::reverse(route_.begin(), route_.end());
    for (std::size_t k = 1; k + 1 < route_.size(); ++k) {
        const int x = ix.xOf(route_[k]);
        const int y = ix.yOf(route_[k]);
        const int inX = sign(x - ix.xOf(route_[k - 1]));
        const int inY = sign(y - ix.yOf(route_[k - 1]));
        const int outX = sign(ix.xOf(route_[k + 1]) - x);
        const int outY = sign(ix.yOf(route_[k + 1]) - y);
        if (inX == outX && inY == outY) continue;
        out.push_back(centre(x));
        out.push_back(centre(y));
    }
    out.push_back(endX);
    out.push_back(endY);
    return true;
}

std::vector<MapJumpPoint> SceneHelper::jumpPoints(const MapData& map) {
    std::vector<MapJumpPoint> points;
    std::vector<int> v;
    for (const MapObjectLayer& layer : map.objectLayers) {
        for (const MapObject& o : layer.objects) {
            if (o.type <= 0 || !parseInts(o.data, v) || v.size() < 6) continue;
            const MapJumpPoint p{o.id, std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]),
                                 std::max(v[1], v[3]), v[4], v[5]};
            const std::int64_t area = (static_cast<std::int64_t>(p.right) - p.left + 1) *
                                      (static_cast<std::int64_t>(p.bottom) - p.top + 1);
            if (area > kMaxTriggerTiles) continue;
            points.push_back(p);
            if (points.size() == kMaxJumpPoints) return points;
        }
    }
    return points;
}

std::optional<std::vector<int>> SceneHelper::findJumpRoute(const MapData& map, float fromX, float fromY, float toX,
                                                           float toY) {
    if (map.grid.empty()) return std::nullopt;
    const MapSearchIndex& ix = map.grid.searchIndex();
    const auto start = startTile(ix, fromX, fromY);
    const auto tx = tileOf(toX);
    const auto ty = tileOf(toY);
    if (!start || !tx || !ty) return std::nullopt;

    // The regions in which the target counts as reached.
    std::vector<std::uint32_t> goals;
    if (const std::uint32_t r = ix.regionOf(*tx, *ty); r != 0) {
        goals.push_back(r);
    } else {
        nearTiles(ix, toX, toY, start->x, start->y, near_);
        for (const Candidate& c : near_) goals.push_back(c.region);
    }
    const auto isGoal = [&](std::uint32_t r) { return std::find(goals.begin(), goals.end(), r) != goals.end(); };
    if (goals.empty()) return std::nullopt;
    if (isGoal(ix.regionOf(start->x, start->y))) return std::vector<int>{};

    // Dijkstra over the jump points: state k is "landed from jump point k".
    const std::vector<MapJumpPoint> points = jumpPoints(map);
    const std::size_t n = points.size();
    constexpr std::uint64_t kFar = std::numeric_limits<std::uint64_t>::max();
    std::vector<std::uint64_t> dist(n, kFar);
    std::vector<std::size_t> via(n, n);  // previous state, n for the start
    std::vector<std::pair<int, int>> trigger(n, {0, 0});
    std::vector<bool> done(n, false);
    // The trigger tiles of each jump point, one per region its box meets: the
    // walkable tile of the box in that region nearest the box centre (scan
    // order on ties). Each box is scanned once.
    struct Trigger {
        std::uint32_t region;
        int x, y;
        double d;
    };
    std::vector<std::vector<Trigger>> triggers(n);
    for (std::size_t k = 0; k < n; ++k) {
        const MapJumpPoint& p = points[k];
        const double mx = (p.left + p.right) / 2.0;
        const double my = (p.top + p.bottom) / 2.0;
        for (int y = std::max(p.top, 0); y <= std::min(p.bottom, ix.height() - 1); ++y) {
            for (int x = std::max(p.left, 0); x <= std::min(p.right, ix.width() - 1); ++x) {
                const std::uint32_t region = ix.regionOf(x, y);
                if (region == 0) continue;
                const double d = (x - mx) * (x - mx) + (y - my) * (y - my);
                auto it = std::find_if(triggers[k].begin(), triggers[k].end(),
                                       [&](const Trigger& t) { return t.region == region; });
                if (it == triggers[k].end()) {
                    triggers[k].push_back({region, x, y, d});
                } else if (d < it->d) {
                    *it = {region, x, y, d};
                }
            }
        }
    }
    const int goalX = std::clamp(*tx, 0, ix.width() - 1);
    const int goalY = std::clamp(*ty, 0, ix.height() - 1);
    std::uint64_t bestTotal = kFar;
    std::size_t bestState = n;

    // Relaxes every jump point usable from (x, y) at cost `base` after state `from`.
    const auto relax = [&](int x, int y, std::uint64_t base, std::size_t from) {
        const std::uint32_t region = ix.regionOf(x, y);
        for (std::size_t k = 0; k < n; ++k) {
            const MapJumpPoint& p = points[k];
            if (done[k] || ix.regionOf(p.landX, p.landY) == 0) continue;
            const auto tile = std::find_if(triggers[k].begin(), triggers[k].end(),
                                           [&](const Trigger& t) { return t.region == region; });
            if (tile == triggers[k].end()) continue;
            const std::uint64_t d =
                base + octile(tile->x - x, tile->y - y) + octile(p.landX - tile->x, p.landY - tile->y);
            if (d < dist[k]) {
                dist[k] = d;
                via[k] = from;
                trigger[k] = {tile->x, tile->y};
            }
        }
    };
    relax(start->x, start->y, 0, n);
    for (;;) {
        std::size_t k = n;
        for (std::size_t i = 0; i < n; ++i) {
            if (!done[i] && dist[i] != kFar && (k == n || dist[i] < dist[k])) k = i;
        }
        if (k == n || dist[k] >= bestTotal) break;
        done[k] = true;
        const MapJumpPoint& p = points[k];
        if (isGoal(ix.regionOf(p.landX, p.landY))) {
            const std::uint64_t total = dist[k] + octile(goalX - p.landX, goalY - p.landY);
            if (total < bestTotal) {
                bestTotal = total;
                bestState = k;
            }
            continue;
        }
        relax(p.landX, p.landY, dist[k], k);
    }
    if (bestState == n) return std::nullopt;
    std::vector<int> route;
    for (std::size_t k = bestState; k != n; k = via[k]) {
        route.push_back(trigger[k].second);
        route.push_back(trigger[k].first);
    }
    std::reverse(route.begin(), route.end());
    return route;
}

}  // namespace native
