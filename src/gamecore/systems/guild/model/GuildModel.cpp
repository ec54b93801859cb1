#include "gamecore/systems/guild/model/GuildModel.h"

#include "gamecore/scene/SceneManager.h"

bool GuildModel::isInGuildScene() const {
    const auto& scene = SceneManager::instance();
    return scene.get_cur_fuben() == kTerritoryFuben && scene.get_cur_scene() == kTerritoryScene;
}
