// The HUD regions whose full drawing comes with their own features: the
// combat corner. Each does the least its callers rely on, on the found
// HUD, and keeps what it was told where nothing is drawn yet (shown()).
#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/ai/heroAI/HeroAutoFightAI.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"



// ---- skill buttons, fight modes, treasure, change-god, unite ----

void MainPanel::initJoytickPanel() {
    joystick = Joystick::instance().init(seekWidgetByName("Joystic_BG"), seekWidgetByName("JoytickCenter1"),
                                         seekWidgetByName("JoytickCenter2"), seekWidgetByName("direction"));
    if (auto ride = seekWidgetByName("rideBtn")) ride->setVisible(false);
}

void MainPanel::initSkillPanel() {}

void MainPanel::showRideBtn(bool flag) {
    auto hud = find();
    if (!hud) return;
    hud->record_.rideButton = flag;
    hud->setVisible("rideBtn", flag);
}

void MainPanel::playSkillCDAnimation(int skillId, double seconds, std::optional<int> percent) {
    if (auto hud = find()) hud->record_.skillCD = Shown::SkillCD{skillId, seconds, percent};
}

void MainPanel::updateSkillPanel() {
    if (auto hud = find()) ++hud->record_.skillPanelBuilds;
}

void MainPanel::updateAngerValue(std::int64_t value) {
    if (auto hud = find()) hud->record_.anger = value;
}

void MainPanel::updateChangeGobBtnCD(int transformId) {
    auto hud = find();
    if (hud && transformId > 0) hud->record_.changeGodBtnCD = transformId;
}

void MainPanel::updateShenBianBtn() {}

void MainPanel::autoFight() {
    manualFightBtn_->setVisible(false);
    autoFightBtn_->setVisible(true);
    // A fresh start hunts anything; a quest sets its monster afterwards.
    HeroAutoFightAI::setKillMonsterId(std::nullopt);
    if (auto hero = EntityManager::instance().get_player_avatar()) hero->startAutoFight();
}

void MainPanel::manualFight() {
    if (autoFightBtn_->isVisible()) {
        autoFightBtn_->setVisible(false);
        manualFightBtn_->setVisible(true);
    }
    HeroAutoFightAI::setKillMonsterId(std::nullopt);
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero || !hero->isAutoFight()) return;
    // The fight's own walk (an approach, the run to the next monsters) ends with it.
    if (hero->isMoving()) hero->stopMove();
    hero->endAutoFight();
}

void MainPanel::startAutoFight() {
    if (auto hud = find()) hud->autoFight();
}

void MainPanel::stopAutoFight() {
    if (auto hud = find()) hud->manualFight();
}

void MainPanel::endUniteSkill() {
    setVisible("ButtonSkill5", false);
}
