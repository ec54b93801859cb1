#include "gamecore/model/WholeModel.h"

#include "gamecore/scene/GameSceneModel.h"
#include "native/time/Clock.h"

WholeModel& WholeModel::instance() {
    static WholeModel model;
    return model;
}

double WholeModel::clockSeconds() {
    return native::Clock::monotonic();
}

void WholeModel::begin_check_delay() {
    checkStart_ = clockSeconds();
    pending_ = false;
    // The timers are members: they stop when the model goes.
    if (checkTimer_.isIdle()) checkTimer_.start(kCheckInterval, [this](float) { check_step(); });
    if (displayTimer_.isIdle()) displayTimer_.start(kDisplayInterval, [this](float) { display_callback(); });
}

void WholeModel::check_step() {
    // At most one heartbeat of the latency check is outstanding.
    if (pending_) return;
    pending_ = true;
    checkStart_ = clockSeconds();
    GameSceneModel::instance().networkHeartTick();
}

void WholeModel::result_check_delay() {
    const double sample = (clockSeconds() - checkStart_) * 1000.0;
    delay_ = (delay_ + sample) / 2.0;
    pending_ = false;
}

void WholeModel::calculate_net_delay() {
    if (pending_) delay_ = (clockSeconds() - checkStart_) * 1000.0;
}

void WholeModel::display_callback() {
    calculate_net_delay();
    // The signal indicator of "mainWin" comes with the main HUD.
}

void WholeModel::updateBatteryAndTime() {
    // The refresh waits for the first sync of the game clock, which comes
    // with the game model; until then it is only marked as asked for.
    statusRefreshAsked_ = true;
}

void WholeModel::fini() {
    checkStart_ = 0.0;
    delay_ = 0.0;
    pending_ = false;
    statusRefreshAsked_ = false;
    checkTimer_.stop();
    displayTimer_.stop();
}
