#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"

#include "gamecore/systems/climbtower/view/ClimbTipWin.h"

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
