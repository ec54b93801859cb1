// The frame's side of the left panel's tab strip: the HUD is the
// TeamTabPage of its left panel, so its page switch and the team refreshes
// where the HUD differs are the frame's own; the task page itself is the
// task part's.
#include <string>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/baguamijing/model/baguamijingmodel.h"
#include "gamecore/systems/main/view/HudTaskPanel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"

engine::WidgetPtr MainPanel::tabTitle(int index) const {
    return seekWidgetByName("tag_task_" + std::to_string(index));
}

void MainPanel::changeTabPage(int index) {
    hideTeamList();
    // The team page stands in the quest list's place: the list goes first,
    // and the task page shows it again.
    parts_.task->hideQuestList();
    if (index == 1) {
        lastTabSelect = 1;
        parts_.task->showTaskPage();
        return;
    }
    if (index != 2) return;
    if (baguamijingmodel::instance().isEntered()) {
        regions_.taskPanel->setVisible(true);
        regions_.contentPanel->setVisible(true);
        regions_.baguaPanel->setVisible(false);
    } else if (shoulingjingdimodel::exists() && shoulingjingdimodel::instance().enterActivity) {
        regions_.taskPanel->setVisible(true);
        if (auto ground = seekWidgetByName(HudTaskPanel::kGroundPanel)) ground->setVisible(false);
    }
    showTeamPage();
}

void MainPanel::updateTeamList() {
    if (isCompleteCollect == 0) return;
    TeamTabPage::updateTeamList();
}

void MainPanel::updateMyTeamLv(const PlayerAvatar& hero) {
    if (auto face = memberFace(hero.getID())) {
        setText(child(child(face, "quard"), "level"), std::to_string(hero.getLevel().value_or(0)));
    }
}

void MainPanel::updateFollowState(bool state) {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    if (auto face = memberFace(hero->getID())) {
        child(face, "followFlag")->setVisible(state);
    }
}

void MainPanel::updateNotifyPoint(bool state) {
    if (notifyTeamPoint_) notifyTeamPoint_->setVisible(state);
    TeamTabPage::updateNotifyPoint(state);
}

void MainPanel::execExitTeam() {
    memberPanelTable.clear();
    if (isCompleteCollect != 0) createTeamPanel(true);
    TeamModel::instance().fini();
    if (UIManager::instance().find_window(winnames::memberBtnPanel)) UIManager::instance().hideWindow(winnames::memberBtnPanel);
}
