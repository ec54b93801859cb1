// The read side of the entity registry: lookups, target searches, kind tests
// and position relations.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/Log.h"
#include "common/utils/StringEx.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/FeatureAnswers.h"
#include "gamecore/entity/NPC.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/Child.h"
#include "gamecore/entity/player/Pet.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneConfig.h"
#include "gamecore/scene/SceneManager.h"
#include "outside/XianMoRelicModel.h"

namespace {

double squaredDistance(engine::Vec2 a, engine::Vec2 b) {
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return dx * dx + dy * dy;
}

// Keeps the strictly nearest candidate of a search.
class Nearest {
public:
    explicit Nearest(std::optional<engine::Vec2> from) : from_(from) {}

    void offer(const EntityManager::EntityPtr& candidate) {
        if (!from_) return;
        const auto at = candidate->getPos();
        if (!at) return;
        const double d = squaredDistance(*from_, *at);
        if (d < best_) {
            best_ = d;
            entity_ = candidate;
        }
    }
    const EntityManager::EntityPtr& entity() const { return entity_; }
    double best() const { return best_; }

private:
    std::optional<engine::Vec2> from_;
    double best_ = EntityManager::kSearchDistanceSquared;
    EntityManager::EntityPtr entity_;
};

bool isAttackKind(int type) {
    return type == EntityConfig::TYPE_MONSTER || type == EntityConfig::TYPE_DISPLAY_MONSTER ||
           type == EntityConfig::TYPE_AVATAR || type == EntityConfig::TYPE_MIRROR;
}

// Alive, with hit points, not shielded from actors, and the searcher may
// attack it: a candidate of the hero's own target choice.
bool isHeroCandidate(const Actor* searcher, const EntityManager::EntityPtr& entity) {
    if (!isAttackKind(entity->getEntityType())) return false;
    const Actor* actor = entity->asActor();
    if (!actor || actor->isDenyAttackedByActor() || !actor->getHp() || actor->isDead()) return false;
    return searcher->canAttackTarget(entity.get());
}

std::optional<std::int64_t> masterOf(const Entity& entity) {
    if (const auto* pet = dynamic_cast<const Pet*>(&entity)) return pet->getMasterHandle();
    if (const auto* child = dynamic_cast<const Child*>(&entity)) return child->getMasterHandle();
    return std::nullopt;
}

}  // namespace

// ---- lookups ----

bool EntityManager::isEntityExist(const Entity* entity) const {
    if (!entity || !entity->isValid()) return false;
    auto it = entities_.find(entity->getHandle());
    return it != entities_.end() && it->second.get() == entity;
}

EntityManager::EntityPtr EntityManager::findPetByMasterHandle(std::int64_t masterHandle) const {
    for (const auto& [handle, entity] : entities_) {
        if (is_pet(entity->getEntityType()) && masterOf(*entity) == masterHandle) return entity;
    }
    return nullptr;
}

EntityManager::EntityPtr EntityManager::findChildByMasterHandle(std::int64_t masterHandle) const {
    for (const auto& [handle, entity] : entities_) {
        if (is_child(entity->getEntityType()) && masterOf(*entity) == masterHandle) return entity;
    }
    return nullptr;
}

EntityManager::EntityPtr EntityManager::getNpcById(std::int32_t npcId) const {
    for (const auto& [handle, entity] : entities_) {
        if (isNPC(entity.get()) && entity->getID() == npcId) return entity;
    }
    return nullptr;
}

std::optional<std::int64_t> EntityManager::get_handler(const std::string& name) const {
    std::optional<std::int64_t> found;
    for (const auto& [handle, entity] : entities_) {
        if (entity && entity->getName() == name && (!found || handle < *found)) found = handle;
    }
    return found;
}

void EntityManager::change_npc_state(std::int64_t handle, int state) {
    if (auto* npc = dynamic_cast<NPC*>(get_entity(handle).get())) npc->changeNpcState(state);
}

bool EntityManager::isPlayerAvatar(const Entity* entity) const {
    return entity && hero_.get() == entity;
}

bool EntityManager::isPlayerPet(const Entity* entity) {
    return entity && entity->getEntityType() == EntityConfig::TYPE_PLAYER_PET;
}

// ---- target searches ----

EntityManager::EntityPtr EntityManager::find_nearest_target(const Entity* searcher) const {
    const Actor* self = searcher ? searcher->asActor() : nullptr;
    if (!self) return nullptr;
    Nearest nearest(searcher->getPos());
    for (const auto& [handle, entity] : entities_) {
        if (isHeroCandidate(self, entity)) nearest.offer(entity);
    }
    if (const auto& found = nearest.entity()) Log::print("find_nearest_target:", found->getName().value_or(""));
    return nearest.entity();
}

EntityManager::EntityPtr EntityManager::find_nearest_target_by_type(const Entity* searcher, int type) const {
    if (!searcher) return nullptr;
    Nearest nearest(searcher->getPos());
    for (const auto& [handle, entity] : entities_) {
        if (entity->getEntityType() != type) continue;
        const Actor* actor = entity->asActor();
        if (actor && actor->isDenyAttackedByActor()) continue;
        if (type != EntityConfig::TYPE_COLLECTABLE) {
            if (!actor || !actor->getCanAttack() || !actor->getHp() || *actor->getHp() <= 0) continue;
        }
        nearest.offer(entity);
    }
    return nearest.entity();
}

EntityManager::EntityPtr EntityManager::find_nearest_target_by_group(const Entity* searcher, int group) const {
    if (!searcher) return nullptr;
    Nearest nearest(searcher->getPos());
    for (const auto& [handle, entity] : entities_) {
        if (entity.get() == searcher) continue;
        const Actor* actor = entity->asActor();
        if (!actor || actor->getCollisionGroup() != group || !actor->getCanAttack()) continue;
        if (!actor->getHp() || *actor->getHp() <= 0) continue;
        nearest.offer(entity);
    }
    return nearest.entity();
}

EntityManager::EntityPtr EntityManager::find_nearest_target_by_group(const Entity* searcher, int group,
                                                                     float within) const {
    const auto from = searcher ? searcher->getPos() : std::nullopt;
    if (!from) return nullptr;
    double best = 0.0;
    Entity* found = nullptr;
    // The grid offers the entities of the group alone.
    places_.grid().near(*from, within, group, [&](Entity& entity, double d) {
        // An entity taken out of the scene has no place any more.
        if (&entity == searcher || d >= kSearchDistanceSquared || !entity.getRoot()) return;
        if (found && (d > best || (d == best && entity.getHandle() > found->getHandle()))) return;
        const Actor* actor = entity.asActor();
        if (!actor || !actor->getCanAttack()) return;
        if (!actor->getHp() || *actor->getHp() <= 0) return;
        best = d;
        found = &entity;
    });
    return found ? found->shared_from_this() : nullptr;
}

std::pair<EntityManager::EntityPtr, double> EntityManager::find_nearest_target_by_id(
    const Entity* searcher, std::optional<std::int32_t> monsterId) const {
    Nearest nearest(searcher ? searcher->getPos() : std::nullopt);
    if (searcher) {
        for (const auto& [handle, entity] : entities_) {
            if (entity->getEntityType() != EntityConfig::TYPE_MONSTER) continue;
            const Actor* actor = entity->asActor();
            if (!actor || actor->isDenyAttackedByActor() || !actor->getHp() || actor->isDead()) continue;
            if (monsterId && entity->getID() != *monsterId) continue;
            nearest.offer(entity);
        }
    }
    return {nearest.entity(), std::sqrt(nearest.best())};
}

EntityManager::EntityPtr EntityManager::changeTarget() const {
    auto hero = get_player_avatar();
    if (!hero) return nullptr;
    auto current = hero->getTarget();
    const std::optional<std::int64_t> currentHandle =
        current ? std::optional<std::int64_t>(current->getHandle()) : std::nullopt;
    Nearest monster(hero->getPos());
    Nearest player(hero->getPos());
    for (const auto& [handle, entity] : entities_) {
        if (currentHandle && handle == *currentHandle) continue;
        if (!isHeroCandidate(hero.get(), entity)) continue;
        const int type = entity->getEntityType();
        if (type == EntityConfig::TYPE_AVATAR || type == EntityConfig::TYPE_MIRROR) {
            player.offer(entity);
        } else {
            monster.offer(entity);
        }
    }
    return player.entity() ? player.entity() : monster.entity();
}

// ---- kind tests ----

bool EntityManager::isPet(const Entity* entity) {
    return entity && is_pet(entity->getEntityType());
}

bool EntityManager::isPlayerChild(const Entity* entity) {
    return entity && entity->getEntityType() == EntityConfig::TYPE_PLAYER_CHILD;
}

bool EntityManager::isChild(const Entity* entity) {
    return entity && is_child(entity->getEntityType());
}

bool EntityManager::isMonster(const Entity* entity) {
    return entity && entity->getEntityType() == EntityConfig::TYPE_MONSTER;
}

bool EntityManager::isNPC(const Entity* entity) {
    return entity && entity->getEntityType() == EntityConfig::TYPE_NPC;
}

bool EntityManager::isCollectMonster(const Entity* entity) {
    return entity && entity->getEntityType() == EntityConfig::TYPE_COLLECTABLE;
}

bool EntityManager::isMirror(const Entity& entity) {
    return entity.getEntityType() == EntityConfig::TYPE_MIRROR;
}

bool EntityManager::isEffect(const Entity& entity) {
    return entity.getEntityType() == EntityConfig::EFEECT;
}

bool EntityManager::isTeleport(const Entity& entity) {
    return entity.getEntityType() == EntityConfig::TELEPORT;
}

bool EntityManager::isCollectable(const Entity& entity) {
    return entity.getEntityType() == EntityConfig::TYPE_COLLECTABLE;
}

bool EntityManager::isPlayer(const Entity* entity) {
    if (!entity) return false;
    const int type = entity->getEntityType();
    return type == EntityConfig::TYPE_PLAYER_AVATAR || type == EntityConfig::TYPE_AVATAR ||
           type == EntityConfig::TYPE_MIRROR;
}

bool EntityManager::is_female(const Entity& entity) {
    const auto* avatar = dynamic_cast<const Avatar*>(&entity);
    return !(avatar && avatar->hasSex() && avatar->getSex() == SEX::MALE);
}

// ---- relations, geometry, debugging ----

bool EntityManager::isCrossPlayer(const Entity* player) const {
    // Players of other servers meet in the boss forbidden area and the relic battle.
    const int fuben = SceneManager::instance().get_cur_fuben();
    const auto* answers = FeatureAnswers::port.get();
    const auto forbiddenLand = answers ? answers->forbiddenLandFuben() : std::nullopt;
    if (fuben != forbiddenLand && fuben != XianMoRelicModel::instance().getFubenId()) return false;
    const auto* other = dynamic_cast<const Avatar*>(player);
    if (!hero_ || !other || other == hero_.get()) return false;
    if (hero_->getPlatformId() != other->getPlatformId()) return true;
    // The login record's server id is a text; one that is no number tells nothing.
    const auto login = answers ? answers->loginServerId() : std::nullopt;
    const auto serverId = login ? stringEX::wholeNumber(*login) : std::nullopt;
    return serverId && *serverId != other->getServerId();
}

bool EntityManager::isPlayerAvatarTarget(const Entity* entity) const {
    auto hero = get_player_avatar();
    if (!hero || !entity) return false;
    auto target = hero->getTarget();
    return target && target.get() == entity;
}

int EntityManager::getDirByTwoPos(std::optional<engine::Vec2> attacker, engine::Vec2 hurt) {
    if (attacker && attacker->x > hurt.x) return OBJECT_DIR::LEFT;
    return OBJECT_DIR::RIGHT;
}

bool EntityManager::needApproach(const Entity* entity, const Entity* target, double distance) {
    if (!entity || !target) return false;
    const auto a = entity->getPos();
    const auto b = target->getPos();
    if (!a || !b) return false;
    return std::sqrt(squaredDistance(*a, *b)) > distance;
}

void EntityManager::printAllEntityPos() const {
    for (const auto& [handle, entity] : entities_) {
        const float mapX = entity->getMapX();
        const float mapY = entity->getMapY();
        const auto& root = entity->getRoot();
        const auto& model = entity->getModel();
        const int tileX = static_cast<int>(mapX / SceneConfig::LOGIC_TILE_WIDTH);
        const int tileY = static_cast<int>(mapY / SceneConfig::LOGIC_TILE_HEIGHT);
        Log::print(fmt::format("handle = {} name = {} pos = ({},{})({},{}) ", handle, entity->getName().value_or(""),
                               static_cast<int>(mapX), static_cast<int>(mapY), tileX, tileY),
                   "root visible:", root ? (root->isVisible() ? "true" : "false") : "nil",
                   "model visible:", model ? (model->isVisible() ? "true" : "false") : "nil",
                   "root parent:", root && root->getParent() ? root->getParent()->getName() : std::string("nil"));
    }
}
