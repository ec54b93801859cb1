#include "gamecore/systems/snowman/view/KillSnowBossWin.h"

#include "common/ui/UIManager.h"
#include "gamecore/entity/EntityManager.h"

void KillSnowBossWin::registerWindow() {
    UIManager::instance().registerWindow<KillSnowBossWin>(kWindowName, kLayoutPath);
}

void KillSnowBossWin::onEntityOut(const Entity& entity) {
    if (EntityManager::isMonster(&entity)) bossPanelShown_ = false;
}
