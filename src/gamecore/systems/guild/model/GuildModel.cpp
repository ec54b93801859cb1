#include "gamecore/systems/guild/model/GuildModel.h"

#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/StandInWin.h"

bool GuildModel::isInGuildScene() const {
    const auto& scene = SceneManager::instance();
    return scene.get_cur_fuben() == kTerritoryFuben && scene.get_cur_scene() == kTerritoryScene;
}

void GuildModel::openGuildZhenbao() {
    if (state_ == 0) {
        ChatModel::instance().showText("仙宗系统未开启");
        return;
    }
    StandInWin::show("guildZhenbaoWin");
}

void GuildModel::openGuildWeapon() {
    if (state_ == 0) {
        ChatModel::instance().showText("请先加入仙宗");
        return;
    }
    StandInWin::show("guildWeaponWin");
}
