// The entity registry: creating, looking up and destroying entities by
// handle, the nearest-target search of the hero over many monsters, crowds
// of name plates (one spread over the map, one all on the screen) and a
// field of patrolling monsters. At the end the time of 10,000 entities
// created and destroyed is printed against that of 1,000 (linear work gives
// about 10x; the entities' working set outgrowing the caches adds some), a
// frame of 1,000 moving name plates against one of 100 in either crowd (with
// the allocations of a frame of the crowd on the screen), and a frame of
// 10,000 patrols against one of 1,000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "RatioReporter.h"
#include "application/Ports.h"
#include "gamecore/register/FeatureList.h"
#include "common/Log.h"
#include "config/Config.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "native/scene/MapData.h"

// Every allocation of the program (the aligned ones too) goes through here
// and is counted while the counting is on (frames after a case's timed ones,
// see allocationsPerFrame): the timed frames pay one relaxed load.
namespace {
std::atomic<bool> countingAllocations{false};
std::atomic<std::uint64_t> allocations{0};

void countAllocation() {
    if (countingAllocations.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

// Out of line, so that the compiler pairs no inlined free with a new.
[[gnu::noinline]] void* operator new(std::size_t size) {
    countAllocation();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t align) {
    countAllocation();
    const auto alignment = static_cast<std::size_t>(align);
    const std::size_t rounded = ((size == 0 ? 1 : size) + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc(alignment, rounded)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

constexpr std::int64_t kFirstHandle = 5'000'000'000LL;

// The allocations of a frame of the director, over `frames` frames after
// `step` (what the timed loop does before each frame).
template <typename Step>
double allocationsPerFrame(int frames, Step&& step) {
    allocations.store(0);
    for (int i = 0; i < frames; ++i) {
        step();
        countingAllocations.store(true);
        engine::Director::instance().mainLoop(1.0f / 60.0f);
        countingAllocations.store(false);
    }
    return static_cast<double>(allocations.load()) / frames;
}

// What the cases of the crowd on the screen counted, by the crowd's size.
std::map<int, double>& screenAllocations() {
    static std::map<int, double> counted;
    return counted;
}

// A running scene with the scene manager's layers and the registry on them,
// on a map of `tiles` x `tiles` tiles of 32 x 32 pixels.
class World {
public:
    explicit World(int tiles = 250) {
        engine::Director::resetInstance();
        backend_.open();
        backend_.recordingRenderer().setRecordQuads(false);
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_);
        Log::silencePrint();
        auto& sceneManager = SceneManager::instance();
        sceneManager.init();
        // 250 x 250 tiles by default: 8000 x 8000 map pixels.
        native::MapData map;
        map.grid = native::MapGrid(tiles, tiles);
        XGameScene::sharedScene()->initWithMapData(std::move(map));
        // The map's path-search index is made on a worker thread; it is
        // waited for here, so that no benchmark shares the processor and
        // its caches with that thread.
        if (const native::MapData* made = XGameScene::sharedScene()->currentMap()) made->grid.searchIndex();
        scene_->addChild(sceneManager.getSceneRoot());
        EntityManager::instance().init();
    }
    ~World() {
        EntityManager::instance().reset();
        SceneManager::instance().fini(false);
        Config::instance().normal_sync_range = true;
        backend_.close();
        scene_.reset();
        engine::Director::resetInstance();
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

private:
    engine::HeadlessBackend backend_;
    engine::ScenePtr scene_;
};

// The compared cases are short and the machine may be shared: each runs
// after a warm-up (the pools and lists grown to the count) in many
// repetitions, interleaved at random with the other cases' (main below), and
// stands by its least time, the run the fewest other programs disturbed.
void steadily(benchmark::internal::Benchmark* b) {
    b->Repetitions(15)
        ->MinWarmUpTime(0.2)
        ->MinTime(0.2)
        ->ComputeStatistics("min", bench::leastOfRuns)
        ->DisplayAggregatesOnly(true);
}

// range(0) entities of a kind outside the display caps: created, each looked
// up once, then destroyed, per iteration. range(1) 0 destroys them in the
// order of creation, 1 in the reverse order (the entity layer's child list
// is cheaper to shorten from its end).
void BM_CreateLookupDestroy(benchmark::State& state) {
    World world;
    auto& registry = EntityManager::instance();
    const int count = static_cast<int>(state.range(0));
    const bool reverse = state.range(1) != 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) registry.create_entity(kFirstHandle + i, EntityConfig::TYPE_NPC);
        for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(registry.get_entity(kFirstHandle + i));
        for (int i = 0; i < count; ++i) registry.destroy_entity(kFirstHandle + (reverse ? count - 1 - i : i));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CreateLookupDestroy)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Apply(steadily);

// Lookups alone among range(0) registered entities: range(1) 0 through the
// registry, 1 in a bare hash map of the same keys and entities (the floor the
// registry's lookup is measured against).
void BM_LookupByHandle(benchmark::State& state) {
    World world;
    auto& registry = EntityManager::instance();
    const int count = static_cast<int>(state.range(0));
    const bool bareMap = state.range(1) != 0;
    std::unordered_map<std::int64_t, std::shared_ptr<Entity>> bare;
    bare.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        bare.emplace(kFirstHandle + i, registry.create_entity(kFirstHandle + i, EntityConfig::TYPE_NPC));
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, count - 1);
    for (auto _ : state) {
        const std::int64_t handle = kFirstHandle + pick(random);
        if (bareMap) {
            auto it = bare.find(handle);
            std::shared_ptr<Entity> found = it == bare.end() ? nullptr : it->second;
            benchmark::DoNotOptimize(found);
        } else {
            benchmark::DoNotOptimize(registry.get_entity(handle));
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LookupByHandle)->Args({10000, 0})->Args({10000, 1});

// range(0) entities created and destroyed, then one frame that releases the
// nodes. range(1) 0: destroyed one by one in the order of their creation (the
// hardest order for a parent's child list); 1: a scene change around the hero,
// every entity but the hero leaving at once (removeEntityExceptHero). The work
// per entity does not grow with the count; the time per entity does once the
// entities (about 4 KB each) outgrow the processor's caches.
void BM_CreateDestroy(benchmark::State& state) {
    World world;
    auto& registry = EntityManager::instance();
    const int count = static_cast<int>(state.range(0));
    const bool sceneChange = state.range(1) != 0;
    if (sceneChange) registry.create_player_avatar(1);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) registry.create_entity(kFirstHandle + i, EntityConfig::TYPE_NPC);
        if (sceneChange) {
            registry.removeEntityExceptHero();
        } else {
            for (int i = 0; i < count; ++i) registry.destroy_entity(kFirstHandle + i);
        }
        engine::Director::instance().mainLoop(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CreateDestroy)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Apply(steadily);

// find_nearest_target of the hero over range(0) living monsters spread over
// the map (most of them inside the search distance).
void BM_NearestTarget(benchmark::State& state) {
    World world;
    auto& registry = EntityManager::instance();
    auto hero = registry.create_player_avatar(1);
    hero->setPos(4000, 4000);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(1000.0f, 7000.0f);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto monster = registry.create_entity(kFirstHandle + i, EntityConfig::TYPE_MONSTER);
        monster->setPos(coordinate(random), coordinate(random));
        monster->asActor()->setHp(100);
    }
    for (auto _ : state) benchmark::DoNotOptimize(registry.find_nearest_target(hero.get()));
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_NearestTarget)->Arg(1000)->Unit(benchmark::kMicrosecond);

// `count` figures with their names over their heads, each standing where
// place() says, and one frame that draws them.
template <typename Place>
std::vector<std::shared_ptr<Entity>> namedCrowd(int count, Place&& place) {
    auto& registry = EntityManager::instance();
    std::vector<std::shared_ptr<Entity>> crowd;
    for (int i = 0; i < count; ++i) {
        auto figure = registry.create_entity(kFirstHandle + i, EntityConfig::TYPE_NPC);
        figure->onCreateFinish();
        figure->setName("路人" + std::to_string(i));
        const engine::Vec2 at = place();
        figure->setPos(at.x, at.y);
        crowd.push_back(figure);
    }
    engine::Director::instance().mainLoop(1.0f / 60.0f);
    return crowd;
}

// range(0) figures with their names over their heads standing in a crowd of
// one figure per 100 x 100 scene pixels (the crowd's square grows with the
// count), and one frame of the director: range(1) 1, every figure takes a
// small step first; 0, none moves (the plates are left as they are). The
// square of 100 figures (1,000 pixels wide) stands near the window whole;
// of the square of 1,000 (over 3,000 pixels wide) the window and the reach
// around it hold about 170: the entity layer draws and the plate pass
// arranges those alone, so ten times the crowd costs far less than ten
// times as much. BM_NamePlatesOnScreen puts every figure on the screen.
void BM_NamePlates(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    const bool moving = state.range(1) != 0;
    const float side = std::sqrt(static_cast<float>(count)) * 100.0f;
    std::mt19937 random(13);
    std::uniform_real_distribution<float> coordinate(200.0f, 200.0f + side);
    const auto crowd = namedCrowd(count, [&] { return engine::Vec2{coordinate(random), coordinate(random)}; });
    std::uniform_real_distribution<float> step(-2.0f, 2.0f);
    for (auto _ : state) {
        if (moving) {
            for (const auto& figure : crowd) {
                const engine::Vec2 at = figure->getPos().value_or(engine::Vec2{});
                figure->setPos(at.x + step(random), at.y + step(random));
            }
        }
        engine::Director::instance().mainLoop(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_NamePlates)
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Unit(benchmark::kMicrosecond)
    ->Apply(steadily);

// range(0) figures with their names over their heads, every one standing
// within the window (a crowd on a town's square), each taking a small step
// every frame and staying on the screen: one frame of the director. Every
// plate is arranged and every figure drawn in each frame, so ten times the
// plates cost about ten times as much. After the timed frames the case
// counts the allocations of a frame (printed at the end): the same at
// either count, none for a plate.
void BM_NamePlatesOnScreen(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    const auto layer = EntityManager::instance().places().layer();
    const std::optional<engine::Rect> window = layer ? layer->windowInLayer(-40.0f) : std::nullopt;
    if (!window) {
        state.SkipWithError("the entity layer shows no window");
        return;
    }
    std::mt19937 random(19);
    std::uniform_real_distribution<float> acrossX(window->getMinX(), window->getMaxX());
    std::uniform_real_distribution<float> acrossY(window->getMinY(), window->getMaxY());
    const auto crowd = namedCrowd(count, [&] { return engine::Vec2{acrossX(random), acrossY(random)}; });
    std::uniform_real_distribution<float> stride(-2.0f, 2.0f);
    const auto walk = [&] {
        for (const auto& figure : crowd) {
            const engine::Vec2 at = figure->getPos().value_or(engine::Vec2{});
            figure->setPos(std::clamp(at.x + stride(random), window->getMinX(), window->getMaxX()),
                           std::clamp(at.y + stride(random), window->getMinY(), window->getMaxY()));
        }
    };
    for (auto _ : state) {
        walk();
        engine::Director::instance().mainLoop(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
    screenAllocations()[count] = allocationsPerFrame(10, walk);
}
BENCHMARK(BM_NamePlatesOnScreen)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Apply(steadily);

// range(0) monsters patrolling (a step about their place now and then, a
// watch for the friendly side within 300 scene pixels every frame), one per
// 80 x 80 scene pixels (the square grows with the count), with the hero far
// out of their sight: one frame of the director. Each watch asks the cells
// of the friendly side around the monster (none holds a monster), so ten
// times the monsters cost about ten times as much. Both counts stand on the
// same map of 9600 x 9600 pixels, which holds the square of 10,000 (100 to
// 8100) whole, with the hero in its far corner, about 2000 pixels from the
// nearest monster of either crowd: every monster walks on the map and none
// sees the hero. The window shows the square's corner at the origin, the
// same few monsters at both counts: the entity layer draws and the plate
// pass reads those near it, not the whole crowd.
void BM_Patrol(benchmark::State& state) {
    World world(300);
    auto& registry = EntityManager::instance();
    auto hero = registry.create_player_avatar(1);
    hero->setPos(9500.0f, 9500.0f);
    hero->asActor()->setHp(100);
    const int count = static_cast<int>(state.range(0));
    const float side = std::sqrt(static_cast<float>(count)) * 80.0f;
    std::mt19937 random(17);
    std::uniform_real_distribution<float> coordinate(100.0f, 100.0f + side);
    for (int i = 0; i < count; ++i) {
        auto monster = registry.create_entity(kFirstHandle + i, EntityConfig::TYPE_MONSTER);
        monster->setPos(coordinate(random), coordinate(random));
        auto actor = std::static_pointer_cast<Actor>(monster);
        actor->setHp(100);
        ActionCommond::patrol(actor, COLLISION_GROUP::FRIEND, {48.0f, 48.0f}, 300.0f, {});
    }
    // The patrols start and draw their first stands.
    for (int i = 0; i < 3; ++i) engine::Director::instance().mainLoop(1.0f / 60.0f);
    for (auto _ : state) engine::Director::instance().mainLoop(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Patrol)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Apply(steadily);

}  // namespace

// The registry asks the features through the ports, as in play.
int main(int argc, char** argv) {
    assembly::installPorts();
    assembly::installFeatures();
    return bench::runAndReport(
        argc, argv,
        [](const bench::RatioReporter& reporter) {
        std::printf("\n10,000 entities against 1,000%s:\n", reporter.figuresNote());
        reporter.printRatio("BM_CreateDestroy/10000/0", "BM_CreateDestroy/1000/0");
        reporter.printRatio("BM_CreateDestroy/10000/1", "BM_CreateDestroy/1000/1");
        reporter.printRatio("BM_CreateLookupDestroy/10000/0", "BM_CreateLookupDestroy/1000/0");
        std::printf("\nName plates, 1,000 figures against 100%s:\n", reporter.figuresNote());
        reporter.printRatio("BM_NamePlates/1000/1", "BM_NamePlates/100/1");
        reporter.printRatio("BM_NamePlates/1000/0", "BM_NamePlates/1000/1");
        reporter.printRatio("BM_NamePlatesOnScreen/1000", "BM_NamePlatesOnScreen/100");
        for (const auto& [count, perFrame] : screenAllocations()) {
            std::printf("Allocations a frame, %d name plates on the screen: %.1f\n", count, perFrame);
        }
        std::printf("\nPatrols, 10,000 monsters against 1,000%s:\n", reporter.figuresNote());
        reporter.printRatio("BM_Patrol/10000", "BM_Patrol/1000");
        },
        {"--benchmark_enable_random_interleaving=true"});
}
