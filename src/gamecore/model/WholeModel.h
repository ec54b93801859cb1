// The latency check and the status refresh of the main HUD: a heartbeat
// every 5 s whose reply closes the measurement, the delay shown as the
// HUD's signal indicator, and the battery and clock refresh.
//
// The delay is measured on the monotonic clock (native::Clock::monotonic):
// the time the reply took to come back, whatever the processor did
// meanwhile. The heartbeat itself still carries its own uint32 reading
// (GameSceneModel::networkHeartTick).
//
// For now the HUD window does not exist, so the display step only updates
// the delay, and the battery and clock refresh waits for the game clock.
// One instance; game thread only.
#pragma once

#include "common/helpers/Timer.h"

class WholeModel {
public:
    static WholeModel& instance();

    WholeModel(const WholeModel&) = delete;
    WholeModel& operator=(const WholeModel&) = delete;

    static constexpr float kCheckInterval = 5.0f;
    static constexpr float kDisplayInterval = 5.0f;

    // Starts the latency check: the check and display steps every 5 s.
    // Again while both run: only the check start and the pending flag change.
    void begin_check_delay();
    // The heartbeat reply arrived: the new sample weighs one half of the delay.
    void result_check_delay();
    // The display step: the delay of a pending heartbeat, then the indicator.
    void display_callback();
    // The first half of the display step: while a heartbeat is pending, the
    // delay becomes the time it has been pending.
    void calculate_net_delay();
    // Starts the battery and time refresh again (one at most is active).
    void updateBatteryAndTime();
    // Stops everything and returns the values to their start.
    void fini();

    // The shown connection delay in milliseconds.
    double get_net_delay() const { return delay_; }
    bool isCheckPending() const { return pending_; }
    bool isChecking() const { return !checkTimer_.isIdle(); }
    // Whether a battery and time refresh has been asked for since the last fini.
    bool isStatusRefreshAsked() const { return statusRefreshAsked_; }

private:
    WholeModel() = default;
    void check_step();
    static double clockSeconds();

    bool pending_ = false;
    double checkStart_ = 0.0;
    double delay_ = 0.0;
    bool statusRefreshAsked_ = false;
    Timer checkTimer_;
    Timer displayTimer_;
};
