#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"

#include "gamecore/systems/climbtower/view/ClimbTipWin.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"

void ClimbTowerModel::initFubenProtocol() {
    PacketDispatcher::register_protocol_callback(
        48, 6, [this](const ProtocolArgs& a) { onEnterFloor(a.asInt(0), a.asInt64(1)); });
    registerArrivals("ClimbTowerModel", 48, {5, 9, 12});
}

void ClimbTowerModel::onEnterFloor(int floor, std::int64_t seconds) {
    if (auto node = BattleInfoNode::find()) node->updateClimbLevelLeftTime(floor, seconds);
}

void ClimbTowerModel::startTipPeriod() {
    if (timer_) return;
    auto timer = Timer::create();
    // The model owns the timer; the function holds only its count.
    auto count = std::make_shared<int>(0);
    timer->start(1.0f, [count](float) {
        auto& tower = ClimbTowerModel::instance();
        ++*count;
        if (*count < ClimbTowerConfig::getTipTime()) {
            if (!tower.getHasOpenInTime()) ClimbTipWin::open();
            return;
        }
        *count = 0;
        tower.setHasOpenInTime(false);
        if (const auto& running = tower.getTimer()) running->stop();
        // Last: this lets the timer (and this function) go.
        tower.setTimer(nullptr);
    });
    timer_ = std::move(timer);
}
