#include "gamecore/systems/main/view/MainPanel.h"

#include "gamecore/systems/main/view/MainWin.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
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

MainPanel::MainPanel(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    openRecord();
    // The combat corner is drawn when the layout has it.
    if (!seekWidgetByName("SkillPanel")) return;
    initJoytickPanel();
    initSkillPanel();
    auto manual = requiredWidget<engine::Button>("manualFightBtn");
    auto automatic = requiredWidget<engine::Button>("autoFightBtn");
    manual->addClickEventListenerInstruction([this](engine::Widget* sender) {
        if (sender->isVisible()) autoFight();
    });
    automatic->addClickEventListener([this](engine::Widget* sender) {
        if (sender->isVisible()) manualFight();
    });
}

void MainPanel::destroy() {
    destroySkillPanel();
    closeRecord();
    GUIWindow::destroy();
}

std::shared_ptr<MainPanel> MainPanel::find() {
    return std::dynamic_pointer_cast<MainPanel>(UIManager::instance().find_window(kWindowName));
}

MainPanel::Shown* MainPanel::record() {
    return hud().open ? &hud().shown : nullptr;
}

bool MainPanel::isOpen() {
    return hud().open;
}

void MainPanel::open() {
    auto& ui = UIManager::instance();
    if (!find()) {
        if (!ui.isRegistered(kWindowName)) MainWin::registerWindow();
        ui.showWindow(kWindowName);
    }
    openRecord();
}

void MainPanel::close() {
    closeRecord();
    if (find()) UIManager::instance().hide_window(kWindowName);
}

void MainPanel::recordedFightMode(bool automatic) {
    if (!hud().open) return;
    hud().shown.autoFight = automatic;
    HeroAutoFightAI::setKillMonsterId(std::nullopt);
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    if (automatic) {
        hero->startAutoFight();
        return;
    }
    if (!hero->isAutoFight()) return;
    if (hero->isMoving()) hero->stopMove();
    hero->endAutoFight();
}

void MainPanel::openRecord() {
    if (hud().open) return;
    hud().open = true;
    hud().shown = Shown{};
}

void MainPanel::closeRecord() {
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

void MainPanel::resetSomeThing() {
    if (!hud().open) return;
    Shown& shown = hud().shown;
    shown.skillButtons = false;
    ++shown.resets;
    if (auto panel = find()) {
        panel->manualFight();
    } else {
        shown.autoFight = false;
    }
}

void MainPanel::updateMapLayout() {
    if (hud().open) hud().shown.miniMapPanel = SceneManager::instance().isFuben();
}
