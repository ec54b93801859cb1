// The hero's movement requests to the server, the end of its walks and its
// ride precondition.
#include "gamecore/action/StickInput.h"
#include "gamecore/control/MoveCC.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/HeroHud.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/SceneSteps.h"

void PlayerAvatar::start_move(float mapX, float mapY, std::optional<float> seconds) {
    if (const auto pos = getPos()) {
        const engine::Vec2 from = SceneManager::instance().GLPosToMapPos(pos->x, pos->y);
        MoveCC::instance().sendMoveInfo(from.x, from.y, mapX, mapY);
    }
    Avatar::start_move(mapX, mapY, seconds);
}

void PlayerAvatar::stopMove() {
    const std::string& action = getDoingAction();
    // Without a body model no animation is recorded, so a walk is known by
    // its running move.
    const bool walking = action == "run" || (action == "idle" && isFlying()) || (!isModelLoadFinish() && isMoving());
    if (!walking) return;
    if (const auto pos = getPos()) {
        const engine::Vec2 at = SceneManager::instance().GLPosToMapPos(pos->x, pos->y);
        MoveCC::instance().sendStopMove(at.x, at.y);
    }
    Avatar::stopMove();
    if (auto* stick = StickInput::port.get()) stick->heroStopped();
}

void PlayerAvatar::onMoveFinish() {
    // The walk's end may come from a hook of an action of a hero that has
    // been replaced: the registry's hero is the one that stands there.
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    hero->jumps().checkCollisionWithJumpPoint();
    hero->jumps().checkCollisionWithTransport();
    if (auto* steps = SceneSteps::port.get()) steps->heroMoveFinished();
}

bool PlayerAvatar::canRide() const {
    const bool alive = getHp().value_or(0) > 0;
    return alive && getCanControl() && !isDoingRideAction() && (isIdle() || isMoving());
}

void PlayerAvatar::startDead() {
    // In a dungeon the fight goes on after the hero's revival.
    if (SceneManager::instance().get_cur_fuben() == 0) {
        if (auto* hud = HeroHud::port.get()) hud->stopAutoFight();
    }
    Avatar::startDead();
}
