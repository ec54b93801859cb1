#include "gamecore/systems/guild/model/GuildModel.h"

#include <utility>

#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "common/ui/UIManager.h"
#include "common/ui/StandInWin.h"
#include "gamecore/systems/role/view/RoleWinView.h"

bool GuildModel::isInGuildScene() const {
    const auto& scene = SceneManager::instance();
    return scene.get_cur_fuben() == kTerritoryFuben && scene.get_cur_scene() == kTerritoryScene;
}

void GuildModel::openGuildZhenbao() {
    if (sect_.state == 0) {
        ChatModel::instance().showText("仙宗系统未开启");
        return;
    }
    StandInWin::show("guildZhenbaoWin");
}

void GuildModel::openGuildWeapon() {
    if (sect_.state == 0) {
        ChatModel::instance().showText("请先加入仙宗");
        return;
    }
    StandInWin::show("guildWeaponWin");
}

void GuildModel::setGuildName(std::optional<std::string> name) {
    sect_.guildName = std::move(name);
    if (auto* role = dynamic_cast<RoleWinView*>(UIManager::instance().find_window(RoleWinView::kWindowName).get())) {
        role->updateGuildName(sect_.guildName.value_or(""));
    }
}
