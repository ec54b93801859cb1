#include "gamecore/systems/main/model/MainModel.h"

#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"

void MainModel::recodeTouchTime() {
    ++touchRecords_;
    if (auto hero = EntityManager::instance().get_player_avatar()) hero->recodeTouchTime();
}

void MainModel::updateBuffIcon() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    ++buffIconRefreshes_;
    buffIcons_.clear();
    for (const auto& [id, record] : hero->getBuff()) buffIcons_.push_back(id);
}
