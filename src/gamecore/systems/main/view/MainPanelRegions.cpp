// The HUD regions whose full drawing comes with their own features: the
// map corner, the right-top menus and the next-feature panel. Each does
// the least its callers rely on, on the found HUD, and keeps what it was
// told where nothing is drawn yet (shown()).
#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"

// ---- map corner, right-top menus, next-feature panel ----

void MainPanel::setMapName(std::string_view name) {
    if (auto hud = find()) hud->mapName_->setString(std::string(name));
}

void MainPanel::updateMapLayout() {
    if (auto hud = find()) hud->record_.miniMapPanel = SceneManager::instance().isFuben();
}

void MainPanel::updateRightMenuPanel(int index) {
    if (auto hud = find()) hud->record_.rightMenuButtons.insert(index);
}

void MainPanel::showSystemTipEffect(int sysId) {
    auto hud = find();
    if (!hud || hud->record_.systemTipShowing) return;
    hud->record_.systemTipShowing = true;
    GameSysModel::instance().showSystemTipEffect({sysId}, 1);
}

void MainPanel::showRightTopMenus(bool visible) {
    rightTopMenuPanel_->setVisible(visible);
}

void MainPanel::updateSysOpenPanel(int) {}
