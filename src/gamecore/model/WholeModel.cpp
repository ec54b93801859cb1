/*
 * Times the heartbeat's round trip and drives the HUD's signal indicator, battery and clock from
 * timers. check_step stamps the start and sets the pending flag, result_check_delay turns the
 * reply into a sample, and display_callback shows the resulting delay. Session carries the
 * measurement between these calls. The HUD is reached through HudStatus::port, which may be null
 * and is tested before each use.
 */
#include "gamecore/model/WholeModel.h"

#include "common/helpers/EngineHelper.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/model/HudStatus.h"
#include "native/system/SystemHelpers.h"
#include "native/time/Clock.h"

WholeModel& WholeModel::instance() {
    static WholeModel model;
    return model;
}

WholeModel::WholeModel() : showBattery_(engineHelper::isPhonePlatform(engineHelper::getTargetPlatform())) {}

double WholeModel::clockSeconds() {
    return native::Clock::monotonic();
}

void WholeModel::begin_check_delay() {
    session_.checkStart = clockSeconds();
    // Clearing the flag lets the next check_step send even when an earlier heartbeat was never
    // answered.
    session_.pending = false;
    // The timers are members: they stop when the model goes.
    if (checkTimer_.isIdle()) checkTimer_.start(kCheckInterval, [this](float) { check_step(); });
    if (displayTimer_.isIdle()) displayTimer_.start(kDisplayInterval, [this](float) { display_callback(); });
}

void WholeModel::check_step() {
    // At most one heartbeat of the latency check is outstanding.
    if (session_.pending) return;
    session_.pending = true;
    session_.checkStart = clockSeconds();
    if (auto* status = HudStatus::port.get()) status->heartbeat();
}

void WholeModel::result_check_delay() {
    const double sample = (clockSeconds() - session_.checkStart) * 1000.0;
    // Averages with the old delay: starting from 0, a 200 ms sample gives 100 and a second one
    // 150.
    session_.delay = (session_.delay + sample) / 2.0;
    session_.pending = false;
}

void WholeModel::calculate_net_delay() {
    // Replaces the delay instead of averaging it: a heartbeat unanswered for 5 s reads 5000 ms.
    if (session_.pending) session_.delay = (clockSeconds() - session_.checkStart) * 1000.0;
}

void WholeModel::display_callback() {
    calculate_net_delay();
    if (auto* status = HudStatus::port.get()) status->showLatency(session_.delay);
}

void WholeModel::updateBatteryAndTime() {
    waitTimer_.stop();
    statusTimer_.stop();
    waitTimer_.start(kWaitInterval, [this](float) { wait_step(); });
}

void WholeModel::wait_step() {
    // A date record with its hour and minute exists once the clock has synced.
    if (!GameModel::instance().getServerTime()) return;
    statusTimer_.start(kStatusInterval, [this](float) { status_step(); });
    // Run by hand, because the timer's own first tick is 60 s away.
    status_step();
    waitTimer_.stop();
}

void WholeModel::status_step() {
    auto* status = HudStatus::port.get();
    if (!status || !status->hudOpen()) return;
    if (showBattery_) {
        const int level = native::SystemHelpers::getBattery();
        // A device without a battery reading shows the bar as it was.
        if (level != native::SystemHelpers::kBatteryNotAvailable) status->showBattery(level);
    }
    status->showClock();
}

void WholeModel::fini() {
    session_ = Session{};
    waitTimer_.stop();
    checkTimer_.stop();
    displayTimer_.stop();
    statusTimer_.stop();
}
