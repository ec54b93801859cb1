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
