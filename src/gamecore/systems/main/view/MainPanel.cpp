#include "gamecore/systems/main/view/MainPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "gamecore/ai/heroAI/HeroAutoFightAI.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/main/model/GameSysModel.h"

namespace {

struct Hud {
    bool open = false;
    MainPanel::Shown shown;
};

Hud& hud() {
    static Hud h;
    return h;
}

}  // namespace

void MainPanel::noticeUserHead(bool on) {
    if (!isOpen()) return;
    hud().shown.headNotice = on;
    hud().shown.headNoticePos = std::make_pair(kHeadNoticeX, kHeadNoticeY);
}

void MainPanel::updateTaskMiniWin() {
    if (!isOpen()) return;
    ++hud().shown.taskMiniRefreshes;
}

void MainPanel::openSystemMenu() {
    if (!isOpen()) return;
    auto& ui = UIManager::instance();
    if (!ui.showWindow(UIManager::kMenuWindowName)) return;
    auto hudWin = ui.find_window(kWindowName);
    if (!hudWin || !hudWin->view) return;
    hudWin->view->stopAllActions();
    hudWin->view->runAction(engine::Sequence::create(
        {engine::FadeOut::create(kMenuFadeSeconds), engine::CallFunc::create([] {
             // The HUD keeps its state while hidden; closing the menu shows it again.
             if (auto& manager = UIManager::instance(); manager.find_window(UIManager::kMenuWindowName)) {
                 manager.hideWindow(kWindowName);
             }
         })}));
}

bool MainPanel::isOpen() {
    return hud().open;
}

void MainPanel::open() {
    if (hud().open) return;
    hud().open = true;
    hud().shown = Shown{};
}

void MainPanel::close() {
    hud().open = false;
    hud().shown = Shown{};
}

const MainPanel::Shown& MainPanel::shown() {
    return hud().shown;
}

int MainPanel::barsForDelay(double delayMs) {
    if (delayMs > 10000) return 1;
    if (delayMs > 1000) return 2;
    if (delayMs > 100) return 3;
    return 4;
}

void MainPanel::setLantencyState(double delayMs) {
    if (!isOpen()) return;
    auto& s = hud().shown;
    const int bars = barsForDelay(delayMs);
    // The fill changes only when the bar count does.
    if (bars != s.latencyBars) {
        s.latencyBars = bars;
        s.latencyFill = bars / 4.0;
    }
    s.latencyHueShift = bars <= 2 ? -90 : (bars == 3 ? -30 : 0);
}

void MainPanel::updateBattery(int level) {
    if (!isOpen()) return;
    hud().shown.battery = std::clamp(level, 0, 100);
}

void MainPanel::updateSystemTime() {
    if (!isOpen()) return;
    const auto& date = GameModel::instance().getServerTime();
    if (!date) return;
    hud().shown.clock = fmt::format("{:02}:{:02}", date->hour, date->min);
}

void MainPanel::updateRightMenuPanel(int index) {
    if (!isOpen()) return;
    hud().shown.rightMenuButtons.insert(index);
}

void MainPanel::updateChangeGobBtnCD(int transformId) {
    if (!isOpen() || transformId <= 0) return;
    hud().shown.changeGodBtnCD = transformId;
}

void MainPanel::showRideBtn(bool flag) {
    if (!isOpen()) return;
    hud().shown.rideButton = flag;
}

void MainPanel::showSystemTipEffect(int sysId) {
    if (!isOpen() || hud().shown.systemTipShowing) return;
    hud().shown.systemTipShowing = true;
    GameSysModel::instance().showSystemTipEffect({sysId}, 1);
}

void MainPanel::updateProp(std::string_view name) {
    if (!isOpen()) return;
    hud().shown.refreshedProps.emplace_back(name);
}

void MainPanel::updateExp(std::uint64_t exp, std::uint64_t max) {
    if (isOpen()) hud().shown.exp = std::make_pair(exp, max);
}

void MainPanel::updatePkModel(int mode) {
    if (isOpen()) hud().shown.pkMode = mode;
}

void MainPanel::updateSex(int sex) {
    if (isOpen()) hud().shown.sex = sex;
}

void MainPanel::updateHead(int iconId) {
    if (isOpen()) hud().shown.headIcon = iconId;
}

void MainPanel::updateSkillPanel() {
    if (isOpen()) ++hud().shown.skillPanelBuilds;
}

void MainPanel::updateAngerValue(std::int64_t value) {
    if (isOpen()) hud().shown.anger = value;
}

void MainPanel::showBossHpBar(bool show, std::string_view name, std::int64_t hp, std::int64_t maxHp,
                              std::optional<int> level) {
    if (!isOpen()) return;
    auto& bar = hud().shown.bossBar;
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

void MainPanel::setMapName(std::string_view name) {
    if (hud().open) hud().shown.mapName = std::string(name);
}

void MainPanel::showSkillPanel() {
    if (!hud().open) return;
    UIManager::instance().showWindow(kBattleInfoWindow);
    hud().shown.skillButtons = true;
}

void MainPanel::showUserPanel(bool flag) {
    if (hud().open) hud().shown.userPanel = flag;
}

void MainPanel::startAutoFight() {
    if (!hud().open) return;
    hud().shown.autoFight = true;
    // A fresh start hunts anything; a quest sets its monster afterwards.
    HeroAutoFightAI::setKillMonsterId(std::nullopt);
    if (auto hero = EntityManager::instance().get_player_avatar()) hero->startAutoFight();
}

void MainPanel::stopAutoFight() {
    if (!hud().open) return;
    hud().shown.autoFight = false;
    HeroAutoFightAI::setKillMonsterId(std::nullopt);
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero || !hero->isAutoFight()) return;
    // The fight's own walk (an approach, the run to the next monsters) ends with it.
    if (hero->isMoving()) hero->stopMove();
    hero->endAutoFight();
}

void MainPanel::playSkillCDAnimation(int skillId, double seconds, std::optional<int> percent) {
    if (hud().open) hud().shown.skillCD = Shown::SkillCD{skillId, seconds, percent};
}

void MainPanel::resetSomeThing() {
    if (!hud().open) return;
    Shown& shown = hud().shown;
    shown.autoFight = false;
    shown.skillButtons = false;
    ++shown.resets;
}

void MainPanel::updateMapLayout() {
    if (hud().open) hud().shown.miniMapPanel = SceneManager::instance().isFuben();
}
