#include "gamecore/systems/bossbuff/model/bossbuffmodel.h"

#include "gamecore/systems/main/view/MainPanel.h"

void bossbuffmodel::hideBossHp(std::int64_t handle) const {
    if (isTracked(handle)) MainPanel::showBossHpBar(false);
}

void bossbuffmodel::hideBossBuff(std::int64_t handle) {
    if (!isTracked(handle)) return;
    MainPanel::showBossHpBar(false);
    handle_.reset();
}
