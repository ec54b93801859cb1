// The heartbeat of the scene model and the HUD's status corner.
#include "application/ports/PortImpls.h"
#include "gamecore/model/HudStatus.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/systems/main/view/MainPanel.h"

namespace assembly {

namespace {

// Joins two targets: the heartbeat goes to the scene model and needs no HUD, while the status
// calls need an open MainPanel.
class MainPanelStatus final : public HudStatus {
public:
    void heartbeat() override { GameSceneModel::instance().networkHeartTick(); }
    void showLatency(double ms) override {
        // With no HUD open the value is dropped. It is not kept for later, so a panel opened
        // afterwards shows nothing until the next call.
        if (auto hud = MainPanel::find()) hud->setLantencyState(ms);
    }
    bool hudOpen() const override { return MainPanel::find() != nullptr; }
    void showBattery(int level) override {
        if (auto hud = MainPanel::find()) hud->updateBattery(level);
    }
    void showClock() override {
        if (auto hud = MainPanel::find()) hud->updateSystemTime();
    }
};

}  // namespace

void installHudStatus() {
    static MainPanelStatus status;
    HudStatus::port.install(status);
}

}  // namespace assembly
