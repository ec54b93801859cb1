/*
 * Asks the native grid search for a path and rejects answers that stop short of the target.
 * isHasPath converts the hero's position to map coordinates before asking, and a missing scene,
 * hero or position simply reads as no path.
 */
#include "gamecore/systems/task/model/FindPathOnJumpPoint.h"

#include <cmath>

#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "native/scene/SceneHelper.h"

bool FindPathOnJumpPoint::countsAsPath(const std::optional<std::vector<float>>& result, float targetX,
                                       float targetY) {
    if (!result || result->size() < 2) return false;
    // Two floats are one x, y point. For the target (100, 100), a lone (120, 130) still counts,
    // since 30 is not above the slack, while (131, 100) is rejected.
    if (result->size() == 2) {
        const float dx = std::fabs((*result)[0] - targetX);
        const float dy = std::fabs((*result)[1] - targetY);
        if (dx > kSinglePointSlack || dy > kSinglePointSlack) return false;
    }
    return true;
}

std::optional<std::vector<float>> FindPathOnJumpPoint::findPath(float x, float y, float targetX, float targetY) {
    const auto scene = XGameScene::sharedScene();
    if (!scene) return std::nullopt;
    auto result = native::SceneHelper::MapFindPath(*scene, x, y, targetX, targetY);
    if (!countsAsPath(result, targetX, targetY)) return std::nullopt;
    return result;
}

bool FindPathOnJumpPoint::isHasPath(float targetX, float targetY) {
    auto hero = EntityManager::instance().get_player_avatar();
    const auto pos = hero ? hero->getPos() : std::nullopt;
    if (!pos) return false;
    const engine::Vec2 from = SceneManager::instance().GLPosToMapPos(pos->x, pos->y);
    return findPath(from.x, from.y, targetX, targetY).has_value();
}
