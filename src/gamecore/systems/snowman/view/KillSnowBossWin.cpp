#include "gamecore/systems/snowman/view/KillSnowBossWin.h"

#include "common/helpers/CustomEvent.h"
#include "common/ui/UIManager.h"
#include "engine/input/Event.h"
#include "gamecore/entity/EntityManager.h"

KillSnowBossWin::KillSnowBossWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // The window hears the departures from its creation until it closes.
    leaveListener_ = CustomEventHelper::listenEvent(CustomEvent::EntityLeftScene, [this](engine::EventCustom* e) {
        const auto* entity = e ? e->getUserDataAs<const Entity*>() : nullptr;
        if (entity && *entity) onEntityOut(**entity);
    });
}

void KillSnowBossWin::destroy() {
    leaveListener_.reset();
    GUIWindow::destroy();
}

void KillSnowBossWin::registerWindow() {
    UIManager::instance().registerWindow<KillSnowBossWin>(kWindowName, kLayoutPath);
}

void KillSnowBossWin::onEntityOut(const Entity& entity) {
    if (EntityManager::isMonster(&entity)) bossPanelShown_ = false;
}
