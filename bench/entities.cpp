// The entity registry: creating, looking up and destroying entities by
// handle, and the nearest-target search of the hero over many monsters.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <unordered_map>

#include "common/Log.h"
#include "config/Config.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"

namespace {

constexpr std::int64_t kFirstHandle = 5'000'000'000LL;

// A running scene with the scene manager's layers and the registry on them.
class World {
public:
    World() {
        engine::Director::resetInstance();
        backend_.open();
        backend_.recordingRenderer().setRecordQuads(false);
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_);
        Log::silencePrint();
        auto& sceneManager = SceneManager::instance();
        sceneManager.init();
        sceneManager.setMapSize({8000, 8000});
        scene_->addChild(sceneManager.getSceneRoot());
        EntityManager::instance().init();
    }
    ~World() {
        EntityManager::instance().resetForTests();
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
BENCHMARK(BM_CreateLookupDestroy)->Args({1000, 0})->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond);

// Lookups alone among range(0) registered entities.
void BM_LookupByHandle(benchmark::State& state) {
    World world;
    auto& registry = EntityManager::instance();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) registry.create_entity(kFirstHandle + i, EntityConfig::TYPE_NPC);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, count - 1);
    for (auto _ : state) benchmark::DoNotOptimize(registry.get_entity(kFirstHandle + pick(random)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LookupByHandle)->Arg(10000);

// The same lookups in a bare hash map of the same keys and entities: the
// floor the registry's lookup is measured against.
void BM_BareMapLookup(benchmark::State& state) {
    World world;
    auto& registry = EntityManager::instance();
    const int count = static_cast<int>(state.range(0));
    std::unordered_map<std::int64_t, std::shared_ptr<Entity>> bare;
    bare.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        bare.emplace(kFirstHandle + i, registry.create_entity(kFirstHandle + i, EntityConfig::TYPE_NPC));
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, count - 1);
    for (auto _ : state) {
        auto it = bare.find(kFirstHandle + pick(random));
        std::shared_ptr<Entity> found = it == bare.end() ? nullptr : it->second;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareMapLookup)->Arg(10000);

// range(0) entities created and destroyed one by one in the order of their
// creation (the hardest order for a parent's child list), then one frame that
// releases the nodes. Linear growth: 10,000 cost about ten times 1,000.
void BM_CreateDestroy(benchmark::State& state) {
    World world;
    auto& registry = EntityManager::instance();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) registry.create_entity(kFirstHandle + i, EntityConfig::TYPE_NPC);
        for (int i = 0; i < count; ++i) registry.destroy_entity(kFirstHandle + i);
        engine::Director::instance().mainLoop(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CreateDestroy)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// range(0) entities created around the hero, then a scene change: every
// entity but the hero leaves at once (removeEntityExceptHero), then a frame.
void BM_CreateLeaveScene(benchmark::State& state) {
    World world;
    auto& registry = EntityManager::instance();
    registry.create_player_avatar(1);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) registry.create_entity(kFirstHandle + i, EntityConfig::TYPE_NPC);
        registry.removeEntityExceptHero();
        engine::Director::instance().mainLoop(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CreateLeaveScene)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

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

}  // namespace

BENCHMARK_MAIN();
