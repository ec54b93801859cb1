// The scene model's appearance (0, 2) and disappearance (0, 5) of creatures
// and objects: monsters, NPCs, pets, children, teleport gates and
// collectables come into view and any entity leaves it.
//
// (0, 2) is read whole before anything is built, so a message cut short
// leaves no half-made entity behind (only the entity the handle held before
// is gone, as with a complete message). The counts it carries are held
// against the bytes left before anything is reserved for them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/Actions.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/BossViews.h"
#include "gamecore/entity/Collectable.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/EntityWatch.h"
#include "gamecore/entity/NPC.h"
#include "gamecore/entity/player/Child.h"
#include "gamecore/entity/player/Pet.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/GameSceneModelWire.h"
#include "gamecore/scene/SceneManager.h"
#include "native/net/NetPacket.h"
#include "outside/WorldBossModel.h"
#include "outside/XianMoRelicModel.h"

namespace {

// The names shown for pets and children where the scene hides identities,
// and the model every pet wears there.
constexpr const char* kHiddenPetName = "萌宠";
constexpr const char* kHiddenChildName = "孩子";
constexpr int kHiddenPetModel = 1000;

// One effect record of (0, 2): effect type (1), effect id (2), time left (2).
constexpr std::size_t kEffectRecordBytes = 5;

// The fields a creature (neither a teleport nor a collectable) carries.
struct CreatureFields {
    int level = 0;
    std::int64_t hp = 0;
    std::int64_t maxHp = 0;
    std::int32_t moveSpeed = 0;
    std::int32_t attackSpeed = 0;
    std::uint32_t state = 0;
    int showType = 0;
    int camp = 0;
    std::int32_t zhouYinModel = 0;
    std::uint64_t master = 0;
    std::int32_t guildId = 0;
    std::vector<BuffRecord> buffs;
};

// (0, 2) as read from the wire.
struct Appearance {
    scenewire::DisplayName name;
    std::int32_t id = 0;
    std::int64_t handle = 0;
    int type = 0;
    float x = 0;
    float y = 0;
    float targetX = 0;
    float targetY = 0;
    std::int32_t modelId = 0;
    int dir = OBJECT_DIR::STOP;
    std::optional<CreatureFields> creature;
};

CreatureFields readCreature(native::NetPacket& p) {
    CreatureFields c;
    c.level = p.readWord();
    c.hp = p.readUInt();
    c.maxHp = p.readUInt();
    c.moveSpeed = p.readWord();
    c.attackSpeed = p.readWord();
    c.state = p.readUInt();
    p.readUInt();  // name colour
    p.readByte();  // attack type
    p.readInt();   // NPC function id
    p.readByte();  // born flag
    c.showType = scenewire::readMoveType(p);
    c.camp = static_cast<int>(p.readUInt());
    c.zhouYinModel = static_cast<std::int32_t>(p.readUInt());
    c.master = p.readUint64();
    c.guildId = p.readInt();
    c.buffs = scenewire::readBuffList(p, scenewire::CountWidth::Signed, GameModel::instance().getServerTimeStamp());
    // Only the first effect record is read; the client shows none of them.
    const std::size_t effects = p.readCount<std::uint8_t>(kEffectRecordBytes);
    if (effects > 0) {
        p.readByte();
        p.readWord();
        p.readWord();
    }
    return c;
}

// Fields 5 to 27, after the name, id, handle and type.
void readRest(native::NetPacket& p, Appearance& a) {
    a.x = static_cast<float>(p.readInt());
    a.y = static_cast<float>(p.readInt());
    a.targetX = static_cast<float>(p.readInt());
    a.targetY = static_cast<float>(p.readInt());
    a.modelId = p.readInt();
    a.dir = scenewire::readDirection(p);
    if (!EntityManager::is_teleport(a.type) && !EntityManager::is_collectable(a.type)) a.creature = readCreature(p);
}

// The hero's own pet and child take their own types, and the hero's own
// god-spell array monster is noted; returns the entity type to create. Only
// a hero that exists has companions: before it, its handle reads 0, which is
// also the master handle of whatever has no master.
int ownType(const Appearance& a, const CreatureFields& c) {
    auto& registry = EntityManager::instance();
    const auto hero = registry.get_player_avatar_handle();
    if (!registry.get_player_avatar() || !hero || static_cast<std::uint64_t>(*hero) != c.master) return a.type;
    if (EntityManager::is_child(a.type)) {
        registry.set_player_child(a.handle);
        return EntityConfig::TYPE_PLAYER_CHILD;
    }
    if (EntityManager::is_pet(a.type)) {
        registry.set_player_pet(a.handle);
        return EntityConfig::TYPE_PLAYER_PET;
    }
    if (auto* bosses = BossViews::port.get(); bosses && bosses->isGodSpellMonster(a.id)) {
        bosses->setGodSpellHandle(a.handle);
    }
    return a.type;
}

// The creature's fields, in the order the figures expect them.
void setCreatureFields(Actor& actor, const Appearance& a, const CreatureFields& c) {
    actor.setFubenCamp(c.camp);
    actor.stats().setLingdiGuildId(c.guildId);
    actor.setLevel(c.level);
    actor.setID(a.id);
    actor.setHp(c.hp);
    actor.setMaxHp(c.maxHp);
    actor.setMoveSpeed(c.moveSpeed);
    actor.setAttackSpeed(c.attackSpeed);
    actor.setState(c.state);
    const auto master = static_cast<std::int64_t>(c.master);
    if (auto* pet = dynamic_cast<Pet*>(&actor)) pet->setMasterHandle(master);
    if (auto* child = dynamic_cast<Child*>(&actor)) {
        child->setMasterHandle(master);
        child->setZhouYinModelId(c.zhouYinModel);
    }
    actor.setDir(a.dir);
}

// The name shown: a monster with its level, a pet or child with its master's
// name (or the scene's anonymous names), an NPC with the NPC table's.
std::string shownName(const Appearance& a, int type) {
    std::string name = a.name.shown();
    if (type == EntityConfig::TYPE_MONSTER && a.creature) {
        // The server's name is an argument of the fixed format, never a format.
        name = fmt::format("{}({}级)", name, a.creature->level);
    }
    const bool pet = EntityManager::is_pet(type);
    if (pet || EntityManager::is_child(type)) {
        if (SceneManager::instance().needHideIdentity()) return pet ? kHiddenPetName : kHiddenChildName;
        // Without a master's name the pet or child shows its own.
        if (const auto master = a.name.master()) return fmt::format("{}的{}", *master, name);
        return name;
    }
    if (type == EntityConfig::TYPE_NPC) {
        if (auto fromTable = NPC::getNameByNPCID(a.id)) return *fromTable;
        Log::logWarn("GameSceneModel: NPC", a.id, "has no row in the NPC table; it keeps the server's name");
    }
    return name;
}

int shownModel(const Appearance& a, int type) {
    if (type == EntityConfig::TYPE_NPC) {
        if (auto fromTable = NPC::getModelIdByNPCID(a.id)) return *fromTable;
        return a.modelId;
    }
    if (EntityManager::is_pet(type) && SceneManager::instance().needHideIdentity()) return kHiddenPetModel;
    return a.modelId;
}

void setModel(Entity& entity, int modelId) {
    if (auto* actor = entity.asActor()) {
        actor->setModelID(modelId);
    } else if (auto* collectable = dynamic_cast<Collectable*>(&entity)) {
        collectable->setModelID(modelId);
    }
}

// A player whose current action, or with none running its next waiting
// action, is a jump.
bool isJumping(const Entity& entity) {
    const Actor* actor = entity.asActor();
    if (!actor || !EntityManager::isPlayer(&entity)) return false;
    const auto& queue = actor->getActionManager();
    const auto& action = queue.getCurrAction() ? queue.getCurrAction() : queue.getWaitingAction();
    return dynamic_cast<const ActionJump*>(action.get()) != nullptr;
}

// The features that follow entities of their own hear that one went; the
// windows that follow them hear the announcement.
void tellFeatures(const Entity& entity) {
    WorldBossModel::instance().onEntityDestroy(entity.getHandle());
    if (auto* watch = EntityWatch::port.get()) watch->entityLeft(entity);
    XianMoRelicModel::instance().onEntityDestroy(entity.getHandle());
    CustomEventHelper::dispatchEvent(CustomEvent::EntityLeftScene, &entity);
}

}  // namespace

void GameSceneModel::later(float seconds, std::function<void()> fn) {
    std::erase_if(later_, [](const std::unique_ptr<Callback>& cb) { return cb->isIdle(); });
    auto& cb = later_.emplace_back(std::make_unique<Callback>());
    cb->start(seconds, [fn = std::move(fn)](float) { fn(); });
}

// (0, 2), raw: a monster, NPC, pet, child, teleport gate or collectable.
void GameSceneModel::createEntity(const ProtocolArgs& args) {
    native::NetPacket& p = args.pack();
    auto& registry = EntityManager::instance();
    Appearance a;
    a.name = scenewire::readDisplayName(p);
    a.id = p.readInt();
    a.handle = p.readInt64();
    a.type = p.readByte();
    // A second appearance under the same handle replaces the first.
    if (registry.get_entity(a.handle)) registry.destroy_entity(a.handle);
    readRest(p, a);

    int type = a.type;
    std::shared_ptr<Entity> entity;
    // The buffs this message applies: those that carry a boss shield (buff id
    // 0 is no buff), which also make the shield display follow the entity.
    std::vector<BuffRecord> applyNow;
    if (a.creature) {
        CreatureFields& c = *a.creature;
        type = ownType(a, c);
        entity = registry.create_entity(a.handle, type, static_cast<std::int64_t>(c.master));
        if (!entity) return;
        if (Actor* actor = entity->asActor()) {
            setCreatureFields(*actor, a, c);
            for (BuffRecord& buff : c.buffs) {
                if (buff.buffId == 0 || !scenewire::hasBossShield(buff)) continue;
                if (auto* bosses = BossViews::port.get()) bosses->followBoss(a.handle);
                applyNow.push_back(std::move(buff));
            }
            if (c.showType == MoveType::mtMove) ActionCommond::move(entity, a.targetX, a.targetY);
        }
    } else {
        entity = registry.create_entity(a.handle, type);
        if (!entity) return;
        if (EntityManager::is_collectable(type)) entity->setID(a.id);
    }
    entity->setEntityType(type);
    entity->setMapPos(a.x, a.y);
    entity->setName(shownName(a, type));
    setModel(*entity, shownModel(a, type));
    entity->onCreateFinish();

    // A moment after the creation, in the order they came.
    if (!applyNow.empty()) applyBuffsLater(entity, std::move(applyNow));
}

void GameSceneModel::applyBuffsLater(const std::shared_ptr<Entity>& entity, std::vector<BuffRecord> buffs) {
    std::weak_ptr<Entity> weak = entity;
    later(kAppearBuffDelay, [weak, buffs = std::move(buffs)]() mutable {
        auto held = weak.lock();
        if (!held || !EntityManager::instance().isEntityExist(held) || !held->asActor()) return;
        for (BuffRecord& buff : buffs) held->asActor()->setBuff(std::move(buff));
    });
}

// (0, 5): handle. The entity leaves the scene: at once, a moment later, or by
// its own death; 6 s later at the latest.
void GameSceneModel::destroyEntity(const ProtocolArgs& args) {
    auto entity = heldEntity(args.at(0));
    if (!entity) return;
    const std::int64_t handle = entity->getHandle();
    auto* bosses = BossViews::port.get();
    if (bosses) bosses->bossGone(handle);
    entity->notifyDestroyEntity();
    if (bosses && bosses->godSpellHandle() == handle) bosses->setGodSpellHandle(std::nullopt);
    entity->delayDestroy();

    // A failing feature must not keep the entity: the delayed destroy above
    // still removes it.
    try {
        tellFeatures(*entity);
        auto& registry = EntityManager::instance();
        const bool dead = entity->isDead();
        const bool mirror = EntityManager::isMirror(*entity);
        const bool player = EntityManager::isPlayer(entity.get());
        std::weak_ptr<Entity> weak = entity;
        const auto removeLater = [this, weak, handle] {
            later(kLateRemovalDelay, [weak, handle] {
                auto held = weak.lock();
                auto& reg = EntityManager::instance();
                if (held && reg.get_entity(handle) == held) reg.destroy_entity(handle);
            });
        };
        if (!dead || (player && !mirror)) {
            if (isJumping(*entity)) {
                removeLater();
            } else {
                registry.destroy_entity(handle);
            }
        } else if (mirror) {
            removeLater();
        }
        // Any other dead entity goes by its own death handling.
    } catch (const std::exception& e) {
        Log::logError("GameSceneModel: the disappearance of handle", handle, "failed:", e.what());
    }
}
