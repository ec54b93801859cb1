// The scene model's movement messages: the server corrects the hero's
// position (0, 1), moves another entity (0, 9), stops one at a point (0, 8)
// or where it stands (0, 15), and makes one jump, dash or stand elsewhere
// (0, 23). The hero's own walking goes the other way, through MoveCC.
//
// Every target is held by its handle: a message about a handle the registry
// does not hold changes nothing.
#include <optional>
#include <utility>
#include <vector>

#include "common/Log.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionMove.h"
#include "gamecore/control/MoveCC.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/GameSceneModelWire.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneManager.h"

namespace {

// A pet or child put elsewhere jumps there after this pause.
constexpr float kCompanionPlaceDelay = 0.3f;

// The actor a movement message names, or none.
std::shared_ptr<Entity> heldActor(const Value& handle) {
    auto entity = GameSceneModel::heldEntity(handle);
    return entity && entity->asActor() ? entity : nullptr;
}

bool isCompanion(const Entity* entity) {
    return EntityManager::isPet(entity) || EntityManager::isChild(entity);
}

// Stands the actor at the map point, facing the direction.
void place(Actor& actor, int dir, float x, float y) {
    actor.stopAllActions();
    actor.setDir(dir);
    actor.setMapPos(x, y);
    actor.updateHPBar();
}

}  // namespace

std::optional<GameSceneModel::JumpPointHit> GameSceneModel::jumpPointAt(float mapX, float mapY) {
    auto args = SceneManager::instance().getJumpPointArgs(mapX, mapY);
    if (!args) return std::nullopt;
    return JumpPointHit{std::move(args->middlePoints), args->jumpType};
}

// (0, 1): scene id (not used), x, y.
void GameSceneModel::resetHeroMapPos(const ProtocolArgs& args) {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) {
        Log::logWarn("GameSceneModel: a position correction before the hero exists; ignored");
        return;
    }
    const auto x = static_cast<float>(args.asInt(1));
    const auto y = static_cast<float>(args.asInt(2));
    // A walk that can take the correction re-sends its position and resumes.
    // Where the hero stands now is its node's place (a walk moves the node).
    const auto pos = hero->getPos();
    const engine::Vec2 now =
        pos ? SceneManager::instance().GLPosToMapPos(pos->x, pos->y) : engine::Vec2{hero->getMapX(), hero->getMapY()};
    if (auto* walk = dynamic_cast<ActionMove*>(hero->getActionManager().getCurrAction().get());
        walk && walk->continueMove(x, y, now.x, now.y)) {
        return;
    }
    hero->resetPos(x, y);
    const engine::Vec2 at = SceneManager::instance().mapPosToGLPos(x, y);
    SceneCamera::instance().lookAt(at.x, at.y);
}

// (0, 8): handle, x, y.
void GameSceneModel::entityStopMoved(const ProtocolArgs& args) {
    auto entity = heldActor(args.at(0));
    if (!entity || entity->isDead()) return;
    Actor& actor = *entity->asActor();
    if (actor.isMoving()) actor.stopMove();
    actor.setMapPos(static_cast<float>(args.asInt(1)), static_cast<float>(args.asInt(2)));
}

// (0, 9): handle, x, y, target x, target y. The entity walks from where it
// stands in the time the server's leg takes; a leg that ends where it starts
// is a stop, for the dead too.
void GameSceneModel::entityMoved(const ProtocolArgs& args) {
    auto entity = heldActor(args.at(0));
    if (!entity) return;
    Actor& actor = *entity->asActor();
    const auto x = static_cast<float>(args.asInt(1));
    const auto y = static_cast<float>(args.asInt(2));
    const auto tx = static_cast<float>(args.asInt(3));
    const auto ty = static_cast<float>(args.asInt(4));
    if (x == tx && y == ty) {
        actor.stopMove();
        return;
    }
    if (actor.isDead()) return;
    actor.stopAllActions();
    // An entity that cannot move gets no time: its walk fails at the start.
    const float seconds = actor.getMoveTime(x, y, tx, ty);
    ActionCommond::move(entity, tx, ty, {}, std::nullopt, seconds > 0.0f ? std::optional(seconds) : std::nullopt);
}

// (0, 15): handle. Never the hero, whose stops are its own.
void GameSceneModel::entityStopMovedStayInPlace(const ProtocolArgs& args) {
    auto entity = heldActor(args.at(0));
    if (!entity || entity->isDead() || EntityManager::instance().isPlayerAvatar(entity.get())) return;
    entity->asActor()->stopAllActions();
}

// (0, 23): handle, x, y, target x, target y, direction, move type; dead
// entities too.
void GameSceneModel::do_entity_teleport(const ProtocolArgs& args) {
    auto entity = heldActor(args.at(0));
    if (!entity) return;
    Actor& actor = *entity->asActor();
    auto& registry = EntityManager::instance();
    const auto hero = registry.get_player_avatar();
    const bool isHero = registry.isPlayerAvatar(entity.get());
    const auto x = static_cast<float>(args.asInt(1));
    const auto y = static_cast<float>(args.asInt(2));
    const auto tx = static_cast<float>(args.asInt(3));
    const auto ty = static_cast<float>(args.asInt(4));
    const int dir = scenewire::toDirection(args.asInt64(5));
    const int moveType = args.asInt(6);

    switch (moveType) {
        case MoveType::mtSkillJump:
            actor.jumpTo(tx, ty, moveType, isHero);
            MoveCC::instance().reqStopInvincible();
            return;
        case MoveType::mtJumpPoint: {
            // The hero takes the jump point's route and keeps it for its own
            // pet or child, whichever jumps next; anybody else flies straight.
            std::vector<engine::Vec2> middlePoints;
            std::optional<int> jumpType;
            if (isHero) {
                if (auto hit = jumpPointAt(x, y)) {
                    middlePoints = std::move(hit->middlePoints);
                    jumpType = hit->jumpType;
                }
                hero->setJumpPointArgs(middlePoints);
            } else if (hero && (EntityManager::isPlayerPet(entity.get()) || EntityManager::isPlayerChild(entity.get()))) {
                if (auto route = hero->getJumpPointArgs()) middlePoints = std::move(*route);
            }
            actor.jumpTo(tx, ty, moveType, isHero, std::move(middlePoints), 0.0f, jumpType);
            MoveCC::instance().reqStopInvincible();
            return;
        }
        case MoveType::mtRapid:
            if (isHero) {
                hero->jumps().setCanStartJump(HeroJumps::CanStartJumpInfo{true, tx, ty});
            } else if (EntityManager::isPlayer(entity.get()) || isCompanion(entity.get())) {
                actor.jumpTo(tx, ty, moveType, false);
            }
            return;
        case MoveType::mtOther:
            if (isCompanion(entity.get())) {
                actor.jumpTo(tx, ty, moveType, false, {}, kCompanionPlaceDelay);
                return;
            }
            place(actor, dir, tx, ty);
            return;
        default:
            place(actor, dir, tx, ty);
            return;
    }
}
