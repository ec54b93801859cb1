/*
 * Helpers that report a companion's walking legs and guard its target, written against Actor so
 * that differing companion classes can use them.
 */
#include "gamecore/entity/player/CompanionMove.h"

#include "gamecore/control/MoveCC.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/scene/SceneManager.h"

void reportCompanionLeg(const Actor& companion, float mapX, float mapY) {
    const auto pos = companion.getPos();
    if (!pos) return;
    const engine::Vec2 from = SceneManager::instance().GLPosToMapPos(pos->x, pos->y);
    MoveCC::instance().babyMove(companion.getHandle(), from.x, from.y, mapX, mapY);
}

void offerCompanionTarget(Actor& companion, const std::shared_ptr<Entity>& target) {
    const auto current = companion.getTarget();
    // The qualified call goes past any setTarget override, so an override that forwards here does
    // not call itself.
    if (!current || current->isDead()) companion.Actor::setTarget(target);
}

void forgetCompanionTarget(Actor& companion, const Entity* entity) {
    if (const auto current = companion.getTarget(); current && current.get() == entity) {
        companion.Actor::setTarget(nullptr);
    }
}
