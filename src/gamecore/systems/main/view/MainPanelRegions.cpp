// The HUD regions whose full drawing comes with their own features: the
// map corner, the boss bar, the right-top menus and the next-feature panel.
// Each does the least its callers rely on, on the found HUD, and keeps what
// it was told where nothing is drawn yet (shown()).
#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"

// ---- map corner, boss bar, right-top menus, next-feature panel ----

void MainPanel::setMapName(std::string_view name) {
    if (auto hud = find()) hud->mapName_->setString(std::string(name));
}

void MainPanel::updateMapLayout() {
    if (auto hud = find()) hud->record_.miniMapPanel = SceneManager::instance().isFuben();
}

void MainPanel::showBossHpBar(bool show, std::string_view name, std::int64_t hp, std::int64_t maxHp,
                              std::optional<int> level) {
    auto hud = find();
    if (!hud) return;
    auto& bar = hud->record_.bossBar;
    if (!show) {
        bar = BossBar{};
        return;
    }
    bar.shown = true;
    bar.name = std::string(name.substr(0, name.find('(')));
    bar.hp = hp;
    bar.maxHp = maxHp;
    bar.percent = maxHp > 0 ? static_cast<int>(hp * 100 / maxHp) : 0;
    bar.level = level;
    bar.topRightMenusHidden = true;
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

void MainPanel::updateSnowmanBossPanel(bool show) {
    if (!show) taskPanel_->setVisible(true);
}

void MainPanel::updateSysOpenPanel(int) {}

void MainPanel::updateMyTeamLv(int) {}
