// The latency check and the status refresh of the main HUD: a heartbeat
// every 5 s whose reply closes the measurement, the delay shown as the
// HUD's signal indicator, and the battery and clock refresh.
//
// The delay is measured on the monotonic clock (native::Clock::monotonic):
// the time the reply took to come back, whatever the processor did
// meanwhile. The heartbeat itself still carries its own uint32 reading
// (GameSceneModel::networkHeartTick).
//
// The battery and clock refresh starts when the hero has been created (and
// after a successful reconnect): a 1 s wait timer waits for the first sync of
// the game clock, then a 60 s status timer refreshes the HUD's battery (on
// Android, iPhone and iPad only) and clock. Without the main HUD window
// "mainWin" the steps change the model's values but show nothing.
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
    static constexpr float kWaitInterval = 1.0f;
    static constexpr float kStatusInterval = 60.0f;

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
    // Starts the battery and time refresh again (one at most is active): the
    // wait timer until the game clock has a date record, then the status
    // step at once and every 60 s.
    void updateBatteryAndTime();
    // The status step: the battery level (when shown on this platform) and
    // the clock of the open HUD.
    void status_step();
    // Stops everything and returns the values to their start.
    void fini();

    // The shown connection delay in milliseconds.
    double get_net_delay() const { return session_.delay; }
    bool isCheckPending() const { return session_.pending; }
    bool isChecking() const { return !checkTimer_.isIdle(); }
    bool isWaitingForClock() const { return !waitTimer_.isIdle(); }
    bool isStatusRefreshing() const { return !statusTimer_.isIdle(); }
    // True on Android, iPhone and iPad; fixed when the model is created.
    bool showsBattery() const { return showBattery_; }

private:
    WholeModel();
    void check_step();
    void wait_step();
    static double clockSeconds();

    // What fini forgets (the battery switch stays).
    struct Session {
        bool pending = false;
        double checkStart = 0.0;
        double delay = 0.0;
    };
    Session session_;
    bool showBattery_ = false;
    Timer checkTimer_;
    Timer displayTimer_;
    Timer waitTimer_;
    Timer statusTimer_;
};
