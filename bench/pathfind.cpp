// The grid path search against Boost Graph's A* on one map.
//
// The map: 1024 x 1024 logic tiles, each blocked with probability 0.3 (a
// fixed seed). 1,000 fixed random pairs of walkable tiles that are connected
// (pairs across regions are answered at once by the region table, which
// would flatter our search). Each benchmark iteration runs all 1,000
// searches, tile centre to tile centre.
//
// Boost runs astar_search_no_init on the grid as a compressed sparse row
// graph built once before timing: one vertex per tile, the allowed steps as
// edges with weights 1 and sqrt 2 (no corner cutting), the octile distance
// as heuristic, vector property maps allocated once, and only the vertices a
// search touched reset after it (so Boost pays nothing per search for the
// size of the map); the search stops when the goal is examined. Before the
// benchmarks run, every pair is searched by both and the costs compared; a
// mismatch aborts the program. BM_BoostAStarWithInit is Boost's usual call,
// astar_search, which sets up every vertex for each search. At the end the
// ratios of the mean times are printed.
//
// Our search reads what its index made of the map once, before timing (as
// Boost's graph is built before timing): the regions, the jump table and the
// landmark distances; the time that took is printed first.
//
// BM_OurSearchScanned is our search with the jumps scanned instead of read
// from the jump table. Without the Boost Graph headers (libboost-graph-dev)
// only our search runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "native/scene/MapSearchIndex.h"
#include "native/scene/SceneHelper.h"

#ifdef RPG_HAVE_BOOST_GRAPH
#include <boost/graph/astar_search.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/property_map/property_map.hpp>
#endif

namespace {

constexpr int kSide = 1024;
constexpr double kBlocked = 0.3;
constexpr std::uint32_t kMapSeed = 20240611;
constexpr std::uint32_t kPairSeed = 7;
constexpr int kPairs = 1000;

struct Pair {
    int sx, sy, tx, ty;
};

struct World {
    native::MapGrid grid;
    std::vector<Pair> pairs;
    double indexMs = 0;  // making the search index of the grid
};

const World& world() {
    static const World w = [] {
        World out;
        out.grid = native::MapGrid(kSide, kSide, native::MapGrid::kWalkable);
        std::mt19937 rng(kMapSeed);
        std::bernoulli_distribution wall(kBlocked);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (wall(rng)) out.grid.setFlags(x, y, 0);
            }
        }
        const auto before = std::chrono::steady_clock::now();
        const native::MapSearchIndex& ix = out.grid.searchIndex();
        out.indexMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
        std::mt19937 pick(kPairSeed);
        std::uniform_int_distribution<int> coord(0, kSide - 1);
        while (static_cast<int>(out.pairs.size()) < kPairs) {
            const Pair p{coord(pick), coord(pick), coord(pick), coord(pick)};
            const std::uint32_t a = ix.regionOf(p.sx, p.sy);
            if (a != 0 && a == ix.regionOf(p.tx, p.ty) && (p.sx != p.tx || p.sy != p.ty)) out.pairs.push_back(p);
        }
        return out;
    }();
    return w;
}

float centre(int tile) { return static_cast<float>(tile * 32 + 16); }

// Our search: the cost of each pair, in tiles.
double ourSearch(native::SceneHelper& helper, native::MapPath& path, const Pair& p) {
    const bool found = helper.findPath(world().grid, centre(p.sx), centre(p.sy), centre(p.tx), centre(p.ty), path);
    return found ? helper.lastCost() : -1.0;
}

void BM_OurSearch(benchmark::State& state) {
    native::SceneHelper helper;
    native::MapPath path;
    std::size_t expanded = 0;
    for (auto _ : state) {
        for (const Pair& p : world().pairs) {
            benchmark::DoNotOptimize(ourSearch(helper, path, p));
            expanded += helper.lastExpanded();
        }
    }
    state.counters["searches"] = benchmark::Counter(static_cast<double>(state.iterations()) * kPairs);
    state.counters["expanded/search"] =
        static_cast<double>(expanded) / (static_cast<double>(state.iterations()) * kPairs);
}
BENCHMARK(BM_OurSearch)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same with the jumps scanned over the walk bits (the way of maps too
// large for a jump table).
void BM_OurSearchScanned(benchmark::State& state) {
    native::SceneHelper helper;
    helper.setJumpTableEnabled(false);
    native::MapPath path;
    for (auto _ : state) {
        for (const Pair& p : world().pairs) benchmark::DoNotOptimize(ourSearch(helper, path, p));
    }
}
BENCHMARK(BM_OurSearchScanned)->Unit(benchmark::kMillisecond)->MinTime(2.0);

#ifdef RPG_HAVE_BOOST_GRAPH

using Graph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, double>;
using Vertex = Graph::vertex_descriptor;

struct FoundGoal {};

class BoostSearch {
    // Ahead of their users (members of deduced type).
    template <typename F>
    struct Heuristic : boost::astar_heuristic<Graph, double> {
        explicit Heuristic(F f) : f_(std::move(f)) {}
        double operator()(Vertex v) const { return f_(v); }
        F f_;
    };
    struct Visitor : boost::default_astar_visitor {
        Visitor(Vertex g, std::vector<Vertex>* t) : goal(g), touched(t) {}
        Vertex goal;
        std::vector<Vertex>* touched;
        void discover_vertex(Vertex v, const Graph&) const { touched->push_back(v); }
        void examine_vertex(Vertex v, const Graph&) const {
            if (v == goal) throw FoundGoal{};
        }
    };

    boost::property_map<Graph, boost::vertex_index_t>::const_type vertexIndex() const {
        return boost::get(boost::vertex_index, graph_);
    }
    // The property maps and the visitor, shared by both calls.
    auto params(Vertex goal) {
        return boost::visitor(Visitor{goal, &touched_})
            .predecessor_map(boost::make_iterator_property_map(predecessor_.begin(), vertexIndex()))
            .distance_map(boost::make_iterator_property_map(distance_.begin(), vertexIndex()))
            .rank_map(boost::make_iterator_property_map(cost_.begin(), vertexIndex()))
            .color_map(boost::make_iterator_property_map(colour_.begin(), vertexIndex()))
            .weight_map(boost::get(boost::edge_bundle, graph_))
            .vertex_index_map(vertexIndex());
    }

public:
    BoostSearch() {
        const native::MapGrid& g = world().grid;
        std::vector<std::pair<Vertex, Vertex>> edges;
        std::vector<double> weights;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (!g.canMove(x, y)) continue;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if ((dx == 0 && dy == 0) || !g.canMove(x + dx, y + dy)) continue;
                        if (dx != 0 && dy != 0 && !(g.canMove(x + dx, y) && g.canMove(x, y + dy))) continue;
                        edges.emplace_back(vertex(x, y), vertex(x + dx, y + dy));
                        weights.push_back(dx != 0 && dy != 0 ? std::sqrt(2.0) : 1.0);
                    }
                }
            }
        }
        graph_ = Graph(boost::edges_are_sorted, edges.begin(), edges.end(), weights.begin(),
                       static_cast<Graph::vertices_size_type>(kSide) * kSide);
        const std::size_t n = boost::num_vertices(graph_);
        distance_.assign(n, kInf);
        cost_.assign(n, kInf);
        predecessor_.resize(n);
        for (std::size_t i = 0; i < n; ++i) predecessor_[i] = i;
        colour_.assign(n, boost::white_color);
    }

    // Boost's usual call: astar_search sets up every vertex of the graph for
    // each search (colour, distance, cost, predecessor).
    double searchWithInit(const Pair& p) {
        const Vertex start = vertex(p.sx, p.sy);
        const Vertex goal = vertex(p.tx, p.ty);
        const auto heuristic = [p](Vertex v) {
            return octile(static_cast<int>(v % kSide), static_cast<int>(v / kSide), p.tx, p.ty);
        };
        double result = -1;
        try {
            boost::astar_search(graph_, start, Heuristic{heuristic}, params(goal));
        } catch (const FoundGoal&) {
            result = distance_[goal];
        }
        touched_.clear();
        return result;
    }

    double search(const Pair& p) {
        const Vertex start = vertex(p.sx, p.sy);
        const Vertex goal = vertex(p.tx, p.ty);
        touched_.clear();
        touched_.push_back(start);
        distance_[start] = 0;
        cost_[start] = octile(p.sx, p.sy, p.tx, p.ty);
        const auto heuristic = [this, p](Vertex v) {
            return octile(static_cast<int>(v % kSide), static_cast<int>(v / kSide), p.tx, p.ty);
        };
        double result = -1;
        try {
            boost::astar_search_no_init(graph_, start, Heuristic{heuristic},
                                        params(goal)
                                            .distance_compare(std::less<double>())
                                            .distance_combine(std::plus<double>())
                                            .distance_inf(kInf)
                                            .distance_zero(0.0));
        } catch (const FoundGoal&) {
            result = distance_[goal];
        }
        for (const Vertex v : touched_) {
            distance_[v] = kInf;
            cost_[v] = kInf;
            predecessor_[v] = v;
            colour_[v] = boost::white_color;
        }
        return result;
    }

private:
    static constexpr double kInf = std::numeric_limits<double>::infinity();

    static Vertex vertex(int x, int y) { return static_cast<Vertex>(y) * kSide + static_cast<Vertex>(x); }
    static double octile(int x, int y, int tx, int ty) {
        const double ax = std::abs(x - tx), ay = std::abs(y - ty);
        return std::abs(ax - ay) + std::sqrt(2.0) * std::min(ax, ay);
    }

    Graph graph_;
    std::vector<double> distance_;
    std::vector<double> cost_;
    std::vector<Vertex> predecessor_;
    std::vector<boost::default_color_type> colour_;
    std::vector<Vertex> touched_;
};

BoostSearch& boostSearch() {
    static BoostSearch search;
    return search;
}

void BM_BoostAStar(benchmark::State& state) {
    BoostSearch& search = boostSearch();
    for (auto _ : state) {
        for (const Pair& p : world().pairs) benchmark::DoNotOptimize(search.search(p));
    }
    state.counters["searches"] = benchmark::Counter(static_cast<double>(state.iterations()) * kPairs);
}
BENCHMARK(BM_BoostAStar)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BoostAStarWithInit(benchmark::State& state) {
    BoostSearch& search = boostSearch();
    for (auto _ : state) {
        for (const Pair& p : world().pairs) benchmark::DoNotOptimize(search.searchWithInit(p));
    }
    state.counters["searches"] = benchmark::Counter(static_cast<double>(state.iterations()) * kPairs);
}
BENCHMARK(BM_BoostAStarWithInit)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Both searches on every pair; the program stops at the first difference.
void checkCostsAgree() {
    native::SceneHelper helper;
    native::MapPath path;
    BoostSearch& search = boostSearch();
    for (std::size_t k = 0; k < world().pairs.size(); ++k) {
        const Pair& p = world().pairs[k];
        const double ours = ourSearch(helper, path, p);
        const double theirs = search.search(p);
        if (ours < 0 || theirs < 0 || std::abs(ours - theirs) > 1e-9 * std::max(1.0, theirs)) {
            std::fprintf(stderr, "pathfind: pair %zu (%d, %d) -> (%d, %d): our cost %.12f, Boost's %.12f\n", k, p.sx,
                         p.sy, p.tx, p.ty, ours, theirs);
            std::abort();
        }
    }
    std::printf("pathfind: %d pairs, equal costs from both searches\n", kPairs);
}

#endif

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const World& w = world();
    std::printf("pathfind: %d x %d tiles, %.0f %% blocked, %zu regions, %zu pairs\n", kSide, kSide, kBlocked * 100,
                static_cast<std::size_t>(w.grid.searchIndex().regionCount()), w.pairs.size());
    std::printf("pathfind: search index (regions, jump table, landmarks) made in %.0f ms\n", w.indexMs);
#ifdef RPG_HAVE_BOOST_GRAPH
    checkCostsAgree();
#else
    std::printf("pathfind: no Boost Graph headers; only our search runs\n");
#endif
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Run names carry their options ("BM_OurSearch/min_time:2.000").
    const double ours = reporter.timeOf("BM_OurSearch");
    for (const std::string boost : {"BM_BoostAStar", "BM_BoostAStarWithInit"}) {
        const double theirs = reporter.timeOf(boost);
        if (ours > 0 && theirs > 0) {
            std::printf("pathfind: %s / BM_OurSearch = %.1f (1,000 searches: ours %.0f ms, Boost %.0f ms)\n",
                        boost.c_str(), theirs / ours, ours, theirs);
        }
    }
    benchmark::Shutdown();
    return 0;
}
