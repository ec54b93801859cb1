// The entity registry: creating, looking up and destroying entities by
// handle, the nearest-target search of the hero over many monsters, a crowd
// of name plates and a field of patrolling monsters. At the end the time of
// 10,000 entities created and destroyed is printed against that of 1,000
// (linear work gives about 10x; the entities' working set outgrowing the
// caches adds some), a frame of 1,000 moving name plates against one of 100,
// and a frame of 10,000 patrols against one of 1,000.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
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

namespace {

constexpr std::int64_t kFirstHandle = 5'000'000'000LL;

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

// range(0) figures with their names over their heads standing in a crowd of
// one figure per 100 x 100 scene pixels (the crowd's square grows with the
// count), and one frame of the director: range(1) 1, every figure takes a
// small step first (every name plate is arranged again); 0, none moves (the
// plates are left as they are). Ten times the figures cost about ten times
// as much in a frame where they move, and little in one where none does.
void BM_NamePlates(benchmark::State& state) {
    World world;
    auto& registry = EntityManager::instance();
    const int count = static_cast<int>(state.range(0));
    const bool moving = state.range(1) != 0;
    const float side = std::sqrt(static_cast<float>(count)) * 100.0f;
    std::mt19937 random(13);
    std::uniform_real_distribution<float> coordinate(200.0f, 200.0f + side);
    std::vector<std::shared_ptr<Entity>> crowd;
    for (int i = 0; i < count; ++i) {
        auto figure = registry.create_entity(kFirstHandle + i, EntityConfig::TYPE_NPC);
        figure->onCreateFinish();
        figure->setName("路人" + std::to_string(i));
        figure->setPos(coordinate(random), coordinate(random));
        crowd.push_back(figure);
    }
    engine::Director::instance().mainLoop(1.0f / 60.0f);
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
        std::printf("\nPatrols, 10,000 monsters against 1,000%s:\n", reporter.figuresNote());
        reporter.printRatio("BM_Patrol/10000", "BM_Patrol/1000");
        },
        {"--benchmark_enable_random_interleaving=true"});
}
