#include "gamecore/entity/EntityManager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/Log.h"
#include "common/helpers/Timer.h"
#include "engine/base/BlockPool.h"
#include "engine/scene/Node.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/QuestRun.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/BossViews.h"
#include "gamecore/entity/ClientFigures.h"
#include "gamecore/entity/Collectable.h"
#include "gamecore/entity/DisplayMonster.h"
#include "gamecore/entity/DropItem.h"
#include "gamecore/entity/EntityWatch.h"
#include "gamecore/entity/Monster.h"
#include "gamecore/entity/NPC.h"
#include "gamecore/entity/NamePlates.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/Child.h"
#include "gamecore/entity/player/Pet.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/entity/player/PlayerMirror.h"
#include "gamecore/entity/player/ShowAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"

namespace {

using Factory = std::function<EntityManager::EntityPtr(std::int64_t handle, int type)>;

// The entities leaving with a scene, in the order they go: from the highest
// address down. Their blocks go back to the pools in that order and the next
// scene's entities take them from the lowest up, so both walk memory in
// order instead of at random. One list is kept from scene to scene, so that
// leaving neither allocates nor frees a list as large as the scene (freeing a
// block that large makes the allocator sweep every small block freed before
// it). A leave started while another runs gets a list of its own.
//
// A scene of thousands of entities is cold in memory when it goes, and each
// one leaving reads its own block, its actor's parts and its three nodes. The
// list notes where those lie while the entities are all alive, and while one
// leaves the memory of those a few places behind it is asked for, so that
// their misses overlap instead of following one another. The noted places
// are only handed to the prefetch, never read through: an entity may take
// another with it.
class LeavingEntities {
public:
    LeavingEntities() {
        if (!busy()) {
            busy() = true;
            owner_ = true;
            list_ = &shared();
        }
        list_->clear();
    }
    ~LeavingEntities() {
        if (!owner_) return;
        list_->clear();
        busy() = false;
    }
    LeavingEntities(const LeavingEntities&) = delete;
    LeavingEntities& operator=(const LeavingEntities&) = delete;

    void reserve(std::size_t n) { list_->reserve(n); }
    // `registered` is the entity's entry in the registry, looked up and
    // erased as it leaves.
    void add(std::int64_t handle, const Entity* entity, const void* registered) {
        Leaving l{reinterpret_cast<std::uintptr_t>(entity), handle, {}};
        l.registered = registered;
        if (entity) {
            l.nodes = {entity->getRoot().get(), entity->getModelRoot().get(), entity->getHeadRoot().get()};
            if (const Actor* actor = entity->asActor()) l.parts = &actor->getActionManager();
        }
        list_->push_back(l);
    }
    // Calls leave(handle) for each, in the order they go.
    template <typename Leave>
    void leave(Leave&& leave) {
        std::sort(list_->begin(), list_->end(), [](const Leaving& a, const Leaving& b) { return a.at > b.at; });
        const std::size_t n = list_->size();
        for (std::size_t i = 0; i < kAhead && i < n; ++i) fetchAhead((*list_)[i]);
        for (std::size_t i = 0; i < n; ++i) {
            if (i + kAhead < n) fetchAhead((*list_)[i + kAhead]);
            leave((*list_)[i].handle);
        }
    }

private:
    struct Leaving {
        std::uintptr_t at;
        std::int64_t handle;
        std::array<const void*, 3> nodes;
        const void* parts = nullptr;
        const void* registered = nullptr;
    };

    static constexpr std::size_t kAhead = 6;
    // An entity's block with its counts just before it, a node's fields a
    // removal reads (with its counts), the first lines of an actor's parts
    // block (the parts every actor makes; those made on first use follow).
    static constexpr int kEntityLines = 15;
    static constexpr int kNodeLines = 4;
    static constexpr int kPartsLines = 4;

    // Inline by force: a function made of prefetches alone counts as one
    // without effects, and the optimiser drops calls to it.
    [[gnu::always_inline]] static void fetchLines(const void* at, int before, int lines) {
        const char* p = static_cast<const char*>(at);
        for (int line = -before; line < lines - before; ++line) __builtin_prefetch(p + 64 * line, 1);
    }
    [[gnu::always_inline]] static void fetchAhead(const Leaving& l) {
        fetchLines(reinterpret_cast<const void*>(l.at), 1, kEntityLines);
        for (const void* node : l.nodes) {
            if (node) fetchLines(node, 1, kNodeLines);
        }
        if (l.parts) fetchLines(l.parts, 0, kPartsLines);
        if (l.registered) fetchLines(l.registered, 0, 1);
    }

    static std::vector<Leaving>& shared() {
        static auto* list = new std::vector<Leaving>();
        return *list;
    }
    static bool& busy() {
        static bool b = false;
        return b;
    }
    std::vector<Leaving> own_;
    std::vector<Leaving>* list_ = &own_;
    bool owner_ = false;
};

// Entities come and go by the thousand with the scenes: each kind from a
// pool of its own size, the object and its counts in one block.
template <typename T>
Factory factoryOf() {
    return [](std::int64_t handle, int type) -> EntityManager::EntityPtr {
        return engine::makePooled<T>(handle, type);
    };
}

// The entity classes by the class names of the type table. Names of the
// table without an entry here have no entity class.
const std::unordered_map<std::string_view, Factory>& factories() {
    static const std::unordered_map<std::string_view, Factory> table = {
        {"PlayerChild", factoryOf<PlayerChild>()},
        {"PlayerPet", factoryOf<PlayerPet>()},
        {"PlayerAvatar", factoryOf<PlayerAvatar>()},
        {"Avatar", factoryOf<Avatar>()},
        {"Monster", factoryOf<Monster>()},
        {"NPC", factoryOf<NPC>()},
        {"Pet", factoryOf<Pet>()},
        {"Collectable", factoryOf<Collectable>()},
        {"DisplayMonster", factoryOf<DisplayMonster>()},
        {"PlayerMirror", factoryOf<PlayerMirror>()},
        {"ShowAvatar", factoryOf<ShowAvatar>()},
        {"Child", factoryOf<Child>()},
        {"DropItem", factoryOf<DropItem>()},
    };
    return table;
}

constexpr int kEntityZOrder = 100;

constexpr int kTapEffectId = 999;

}  // namespace

// ---- start and stop ----

void EntityManager::init() {
    if (isInitialised()) return;
    auto& scene = SceneManager::instance();
    XSceneLayer* layer = scene.getEntityLayer();
    if (!layer) {
        Log::logError("EntityManager:init: the scene has no entity layer yet");
        return;
    }
    places_.drawOn(*layer);
    if (!plateTimer_) plateTimer_ = Timer::create();
    plateTimer_->start_global(0.0f, [](float) { nameplates::arrangeAll(); });
    scene.register_map_event([](engine::Vec2 point) { EntityManager::instance().do_map_click(point); },
                             SceneManager::MAP_EVENT_CLICK);
}

void EntityManager::fini(bool quitGame) {
    if (quitGame) return;
    if (plateTimer_) plateTimer_->stop();
    heroHandle_.reset();
    shown_.clearShown();
    remove_all_entity();
    places_.leaveLayer();
    playerPetHandle_.reset();
    playerChildHandle_.reset();
    // The grid goes first: it writes to the entities it still holds.
    places_.clear();
    entities_.clear();
    auraPlays_ = 0;
    syncHero();
}

void EntityManager::reset() {
    fini(false);
    shown_.reset();
    headMarks_.clear();
    monsterInSceneHandle_ = kMonsterInSceneFirstHandle;
    clientfigures::clear();
    // fini leaves the handles unset; the process starts with their first values.
    heroHandle_ = 0;
    playerPetHandle_ = kInitialPetHandle;
    playerChildHandle_ = kInitialChildHandle;
    syncHero();
}

void EntityManager::remove_all_entity() {
    heroHandle_.reset();
    syncHero();
    playerPetHandle_.reset();
    playerChildHandle_.reset();
    LeavingEntities leaving;
    leaving.reserve(entities_.size());
    for (const auto& [handle, entity] : entities_) leaving.add(handle, entity.get(), &handle);
    leaving.leave([this](std::int64_t handle) { destroyWithoutCollectCheck(handle); });
    places_.clear();
    entities_.clear();
    collectMonsters_.clear();
}

void EntityManager::removeEntityExceptHero() {
    playerPetHandle_.reset();
    playerChildHandle_.reset();
    LeavingEntities leaving;
    leaving.reserve(entities_.size());
    for (const auto& [handle, entity] : entities_) {
        if (!heroHandle_ || handle != *heroHandle_) leaving.add(handle, entity.get(), &handle);
    }
    leaving.leave([this](std::int64_t handle) { destroyWithoutCollectCheck(handle); });
    checkHeroAtCollectMonster();
}

// ---- creation ----

EntityManager::EntityPtr EntityManager::makeEntity(std::int64_t handle, int type) const {
    const auto name = EntityConfig::className(type);
    if (!name) return nullptr;
    const auto& table = factories();
    auto it = table.find(*name);
    if (it == table.end()) return nullptr;
    return it->second(handle, type);
}

EntityManager::EntityPtr EntityManager::create_entity(std::int64_t handle, int type,
                                                      std::optional<std::int64_t> masterHandle) {
    auto entity = makeEntity(handle, type);
    if (!entity) return nullptr;

    // The entity that held the handle goes first, so that no node of it
    // stays in the scene and its display slot is free again.
    if (entities_.contains(handle)) destroy_entity(handle);
    entities_[handle] = entity;
    places_.place(*entity);
    if (isCollectMonster(entity.get())) collectMonsters_.insert(handle);
    if (isHeroHandle(handle)) syncHero();
    if (auto layer = places_.layer()) layer->addChild(entity->getRoot(), kEntityZOrder);

    shown_.admit(entity, type, masterHandle);

    if (const auto* mark = headMarks_.find(handle)) {
        if (Actor* actor = entity->asActor()) actor->buffs().addTitle(mark->readType, mark->titleType);
    }
    return entity;
}

std::shared_ptr<PlayerAvatar> EntityManager::create_player_avatar(std::int64_t handle) {
    heroHandle_ = handle;
    create_entity(handle, EntityConfig::TYPE_PLAYER_AVATAR);
    syncHero();
    return hero_;
}

void EntityManager::set_player_avatar_handle(std::int64_t handle) {
    if (heroHandle_) {
        auto it = entities_.find(*heroHandle_);
        if (it != entities_.end() && *heroHandle_ != handle) {
            auto hero = std::move(it->second);
            entities_.erase(it);
            if (entities_.contains(handle)) destroy_entity(handle);
            entities_[handle] = std::move(hero);
        }
    }
    heroHandle_ = handle;
    syncHero();
}

void EntityManager::syncHero() {
    hero_ = heroHandle_ ? std::dynamic_pointer_cast<PlayerAvatar>(get_entity(*heroHandle_)) : nullptr;
}

// ---- the hero and its companions ----

EntityManager::EntityPtr EntityManager::lookup(const std::optional<std::int64_t>& handle) const {
    return handle ? get_entity(*handle) : nullptr;
}

EntityManager::EntityPtr EntityManager::get_player_pet() const {
    return lookup(playerPetHandle_);
}

EntityManager::EntityPtr EntityManager::get_player_child() const {
    return lookup(playerChildHandle_);
}

// ---- destruction and death ----

void EntityManager::destroy_entity(std::int64_t handle) {
    destroyWithoutCollectCheck(handle);
    checkHeroAtCollectMonster();
}

void EntityManager::checkHeroAtCollectMonster() const {
    if (auto hero = hero_) hero->jumps().checkCollisionWithCollectMonster();
}

void EntityManager::destroyWithoutCollectCheck(std::int64_t handle) {
    EntityPtr entity = get_entity(handle);
    if (auto* bosses = BossViews::port.get()) bosses->bossGone(handle);

    try {
        if (auto hero = hero_) hero->onEntityDie(entity.get());
        shown_.release(handle);
        if (isPlayer(entity.get())) {
            if (auto* watch = EntityWatch::port.get()) watch->playerRemoved(handle);
        }
    } catch (const std::exception& e) {
        Log::logError("EntityManager:destroy_entity", handle, e.what());
    } catch (...) {
        Log::logError("EntityManager:destroy_entity", handle, "unknown error");
    }

    if (entity) {
        places_.remove(*entity);
        entities_.erase(handle);
        collectMonsters_.erase(handle);
        if (isHeroHandle(handle)) syncHero();
        entity->destroy();
    }
}

void EntityManager::entity_dead(const Entity* entity) {
    if (!entity) return;
    shown_.release(entity->getHandle());
}

// ---- display ----

bool EntityManager::forceHideOtherAvatarEffect(const Entity* entity) const {
    if (!avatarIsOver()) return false;
    return !isPlayerAvatar(entity);
}

void EntityManager::hide_all_monster() {
    for (const auto& [handle, entity] : entities_) {
        if (isMonster(entity.get()) && entity->getModel()) entity->getModel()->setVisible(false);
    }
}

void EntityManager::show_all_monster() {
    for (const auto& [handle, entity] : entities_) {
        if (isMonster(entity.get()) && entity->getModel()) entity->getModel()->setVisible(true);
    }
}

// ---- head marks ----

std::optional<EntityManager::TitleInfo> EntityManager::getTitleInfoByHandle(std::int64_t handle) const {
    if (const auto* mark = headMarks_.find(handle)) return *mark;
    return std::nullopt;
}

// ---- map tap ----

void EntityManager::do_map_click(engine::Vec2 point) {
    auto hero = get_player_avatar();
    if (!hero || !hero->getCanControl()) return;
    auto& scene = SceneManager::instance();
    EffectManage::playUIEffect(scene.getSceneEffectRoot(), kTapEffectId, point.x, point.y, 1);
    if (auto* quests = QuestRun::port.get()) quests->stopAutoRun();
    const engine::Vec2 map = scene.GLPosToMapPos(point.x, point.y);
    ActionCommond::move(hero, map.x, map.y);
}
