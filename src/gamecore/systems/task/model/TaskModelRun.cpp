// The quest model's auto-run: the hero's run to a tile of the current scene
// and the final move that its command type asks for.
#include <cmath>

#include "common/Log.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/XGameScene.h"
#include "gamecore/systems/task/model/CommandType.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "native/scene/SceneHelper.h"

namespace {

constexpr float kTile = static_cast<float>(native::kLogicTileSize);

}  // namespace

void TaskModel::runToDest(std::optional<float> tileX, std::optional<float> tileY, std::function<void()> callback,
                          std::optional<int> commandType, std::optional<int> commandParam) {
    if (!tileX || !tileY || !std::isfinite(*tileX) || !std::isfinite(*tileY)) {
        Log::logWarn("TaskModel:runToDest寻路失败 targetX == nil or targetY == nil");
        return;
    }
    auto hero = EntityManager::instance().get_player_avatar();
    const auto pos = hero ? hero->getPos() : std::nullopt;
    if (!pos) return;
    const float x = *tileX * kTile;
    const float y = *tileY * kTile;
    const engine::Vec2 from = SceneManager::instance().GLPosToMapPos(pos->x, pos->y);
    const auto scene = XGameScene::sharedScene();
    if (!scene || !native::SceneHelper::MapFindPath(*scene, from.x, from.y, x, y)) {
        Log::logWarn("TaskModel:runToDest: no grid path to tile", *tileX, *tileY,
                     "(the run over the jump points is not built)");
        return;
    }
    switch (commandType.value_or(CommandType::MOVE)) {
        case CommandType::MOVE_AND_KILL_MONSTER:
            ActionCommond::moveToKillMonster(hero, x, y, std::move(callback), commandParam);
            break;
        case CommandType::MOVE_AND_ASK_NPC:
            ActionCommond::move(hero, x, y, std::move(callback), std::nullopt, std::nullopt, kAskNpcKeepDistance);
            break;
        default:
            ActionCommond::move(hero, x, y, std::move(callback));
            break;
    }
}
