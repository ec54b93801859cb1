#include "native/scene/SceneHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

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

// Scans straight from `i` along `step` (one tile) and returns the first tile
// where the search must stop: the goal, or a tile with a forced neighbour on
// either side (`side` is the perpendicular step). kNone at a blocked tile.
inline std::uint32_t jumpStraight(const std::uint8_t* w, std::uint32_t i, std::uint32_t step, std::uint32_t side,
                                  std::uint32_t goal) {
    for (;;) {
        const std::uint32_t n = i + step;
        if (!w[n]) return kNone;
        if (n == goal) return n;
        // A side tile whose tile behind is blocked can only be reached
        // optimally through n: n is a jump point.
        if ((w[n + side] && !w[i + side]) || (w[n - side] && !w[i - side])) return n;
        i = n;
    }
}

// Scans diagonally (sx: one column, sy: one row) and stops at the goal or at
// a tile from which a straight scan along either component finds a jump point.
inline std::uint32_t jumpDiagonal(const std::uint8_t* w, std::uint32_t i, std::uint32_t sx, std::uint32_t sy,
                                  std::uint32_t goal) {
    for (;;) {
        if (!w[i + sx] || !w[i + sy]) return kNone;
        const std::uint32_t n = i + sx + sy;
        if (!w[n]) return kNone;
        if (n == goal) return n;
        if (jumpStraight(w, n, sx, sy, goal) != kNone || jumpStraight(w, n, sy, sx, goal) != kNone) return n;
        i = n;
    }
}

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

void SceneHelper::open(std::uint32_t index, std::uint64_t g, std::uint32_t parent, std::uint64_t h) {
    Node& n = nodes_[index];
    n.g = g;
    n.mark = gen_;
    n.parent = parent;
    // Ties of f go to the entry nearer the goal (smaller h): fewer expansions.
    const HeapEntry e{g + h, static_cast<std::uint32_t>(std::min<std::uint64_t>(h >> 24, kNone)), index};
    heap_.push_back(e);
    std::size_t i = heap_.size() - 1;
    while (i > 0) {
        const std::size_t up = (i - 1) / 2;
        const HeapEntry& p = heap_[up];
        if (p.f < e.f || (p.f == e.f && p.tie <= e.tie)) break;
        heap_[i] = p;
        i = up;
    }
    heap_[i] = e;
}

bool SceneHelper::search(const MapSearchIndex& ix, std::uint32_t start, std::uint32_t goal) {
    if (nodes_.size() < ix.paddedSize()) nodes_.resize(ix.paddedSize(), Node{0, 0, 0});
    if (gen_ >= kNone - 2) {
        for (Node& n : nodes_) n.mark = 0;
        gen_ = 0;
    }
    gen_ += 2;  // gen_: open in this search, gen_ + 1: closed
    const std::uint32_t closed = gen_ + 1;
    heap_.clear();
    lastExpanded_ = 0;

    const std::uint8_t* w = ix.walk();
    const auto stride = static_cast<std::uint32_t>(ix.stride());
    const std::uint32_t up = 0u - stride;
    const std::uint32_t left = 0u - 1u;
    const int gx = ix.xOf(goal);
    const int gy = ix.yOf(goal);
    const auto heuristic = [&](std::uint32_t i) { return octile(ix.xOf(i) - gx, ix.yOf(i) - gy); };

    open(start, 0, start, heuristic(start));
    std::uint32_t found[8];
    while (!heap_.empty()) {
        const HeapEntry top = heap_.front();
        const HeapEntry last = heap_.back();
        heap_.pop_back();
        if (!heap_.empty()) {
            std::size_t i = 0;
            const std::size_t n = heap_.size();
            for (;;) {
                std::size_t c = 2 * i + 1;
                if (c >= n) break;
                if (c + 1 < n && (heap_[c + 1].f < heap_[c].f ||
                                  (heap_[c + 1].f == heap_[c].f && heap_[c + 1].tie < heap_[c].tie))) {
                    ++c;
                }
                if (last.f < heap_[c].f || (last.f == heap_[c].f && last.tie <= heap_[c].tie)) break;
                heap_[i] = heap_[c];
                i = c;
            }
            heap_[i] = last;
        }
        Node& node = nodes_[top.index];
        if (node.mark == closed) continue;  // a stale entry of a tile improved later
        node.mark = closed;
        ++lastExpanded_;
        const std::uint32_t at = top.index;
        if (at == goal) return true;

        int count = 0;
        if (at == start) {
            for (const std::uint32_t s : {1u, left, stride, up}) {
                found[count++] = jumpStraight(w, at, s, s == 1u || s == left ? stride : 1u, goal);
            }
            for (const std::uint32_t sx : {1u, left}) {
                for (const std::uint32_t sy : {stride, up}) found[count++] = jumpDiagonal(w, at, sx, sy, goal);
            }
        } else {
            const int dx = sign(ix.xOf(at) - ix.xOf(node.parent));
            const int dy = sign(ix.yOf(at) - ix.yOf(node.parent));
            const std::uint32_t sx = dx > 0 ? 1u : left;
            const std::uint32_t sy = dy > 0 ? stride : up;
            if (dx != 0 && dy != 0) {
                found[count++] = jumpStraight(w, at, sx, stride, goal);
                found[count++] = jumpStraight(w, at, sy, 1u, goal);
                found[count++] = jumpDiagonal(w, at, sx, sy, goal);
            } else {
                // Straight: on along the run, and around a side whose tile
                // behind is blocked (the side and the diagonal past it).
                const std::uint32_t step = dx != 0 ? sx : sy;
                const std::uint32_t side = dx != 0 ? stride : 1u;
                found[count++] = jumpStraight(w, at, step, side, goal);
                for (const std::uint32_t s : {side, 0u - side}) {
                    if (w[at + s] && !w[at - step + s]) {
                        found[count++] = jumpStraight(w, at, s, side == 1u ? stride : 1u, goal);
                        found[count++] = dx != 0 ? jumpDiagonal(w, at, step, s, goal) : jumpDiagonal(w, at, s, step, goal);
                    }
                }
            }
        }
        const int ax = ix.xOf(at);
        const int ay = ix.yOf(at);
        for (int k = 0; k < count; ++k) {
            const std::uint32_t j = found[k];
            if (j == kNone) continue;
            Node& next = nodes_[j];
            if (next.mark == closed) continue;
            const std::uint64_t g = node.g + octile(ix.xOf(j) - ax, ix.yOf(j) - ay);
            if (next.mark == gen_ && next.g <= g) continue;
            open(j, g, at, heuristic(j));
        }
    }
    return false;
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
    lastCost_ = static_cast<double>(nodes_[g].g) / static_cast<double>(kStraight);

    // The jump points from the goal back to the start, then the turns among them.
    route_.clear();
    for (std::uint32_t i = g; i != s; i = nodes_[i].parent) route_.push_back(i);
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
            points.push_back({o.id, std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]),
                              std::max(v[1], v[3]), v[4], v[5]});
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
    // The trigger tile of jump point k for a walker of `region`: the walkable
    // tile of its box in that region nearest the box centre (scan order on ties).
    const auto triggerTile = [&](const MapJumpPoint& p, std::uint32_t region) -> std::optional<std::pair<int, int>> {
        std::optional<std::pair<int, int>> best;
        double bestD = 0;
        const double mx = (p.left + p.right) / 2.0;
        const double my = (p.top + p.bottom) / 2.0;
        for (int y = std::max(p.top, 0); y <= std::min(p.bottom, ix.height() - 1); ++y) {
            for (int x = std::max(p.left, 0); x <= std::min(p.right, ix.width() - 1); ++x) {
                if (ix.regionOf(x, y) != region) continue;
                const double d = (x - mx) * (x - mx) + (y - my) * (y - my);
                if (!best || d < bestD) {
                    best = std::pair{x, y};
                    bestD = d;
                }
            }
        }
        return best;
    };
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
            const auto tile = triggerTile(p, region);
            if (!tile) continue;
            const std::uint64_t d = base + octile(tile->first - x, tile->second - y) +
                                    octile(p.landX - tile->first, p.landY - tile->second);
            if (d < dist[k]) {
                dist[k] = d;
                via[k] = from;
                trigger[k] = *tile;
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
