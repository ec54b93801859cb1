// The hero's dash request towards a target.
#include <cmath>

#include "common/utils/Utils.h"
#include "gamecore/control/MoveCC.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "native/scene/SceneHelper.h"

namespace {

constexpr float kTile = static_cast<float>(native::kLogicTileSize);
// The walkable retry starts this much nearer the target.
constexpr float kRetryNearer = 64.0f;

std::pair<int, int> tileOf(engine::Vec2 map) {
    return {static_cast<int>(std::floor(map.x / kTile)), static_cast<int>(std::floor(map.y / kTile))};
}

}  // namespace

bool PlayerAvatar::approachJump(const std::shared_ptr<Entity>& target, float distance) {
    if (!target || target->isDead()) return false;
    const auto from = getPos();
    const auto to = target->getPos();
    if (!from || !to) return false;
    auto& scene = SceneManager::instance();
    const auto ownTile = tileOf(scene.GLPosToMapPos(from->x, from->y));
    engine::Vec2 aim = Utils::calShortestDistancePoint(*from, *to, distance);
    auto aimTile = tileOf(scene.GLPosToMapPos(aim.x, aim.y));
    if (!scene.can_move(aimTile.first, aimTile.second) || aimTile == ownTile) {
        aim = Utils::calCanMoveShortestDistancePoint(*from, *to, std::max(kTile, distance - kRetryNearer));
        aimTile = tileOf(scene.GLPosToMapPos(aim.x, aim.y));
        // Nothing walkable short of the target: a dash where the hero
        // stands would go nowhere, so none is asked.
        if (aimTile == ownTile || !scene.can_move(aimTile.first, aimTile.second)) return false;
    }
    const engine::Vec2 map = scene.GLPosToMapPos(aim.x, aim.y);
    MoveCC::instance().reqRapid(map.x, map.y);
    return true;
}
