// The HUD's world-level icon.
#include "gamecore/systems/main/model/WorldLevelModel.h"
#include "gamecore/systems/main/view/MainPanel.h"

// The member doubles as the built flag: a found icon makes a repeat call return before a second
// listener is added, while a missing one is searched again.
void MainPanel::initworldLevel() {
    if (worldlevel_) return;
    worldlevel_ = seekWidgetByName("worldlevel");
    if (!worldlevel_) return;
    worldlevel_->addClickEventListener([](engine::Widget*) {
        auto& model = WorldLevelModel::instance();
        model.setMySend(true);
        model.sendShowLevel();
    });
    worldlevel_->setTouchEnabled(true);
    worldlevel_->setVisible(true);
}
