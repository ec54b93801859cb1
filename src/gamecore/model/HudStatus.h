// What the latency check and the status refresh need beyond the model: the
// heartbeat message and the HUD's signal indicator, battery and clock.
// Without the HUD window the HUD calls show nothing.
//
// A port (docs/layering.md): the scene model and the HUD answer, installed at
// start-up.
#pragma once

#include "common/Port.h"

class HudStatus {
public:
    static inline Port<HudStatus> port{"HudStatus"};

    // Sends the heartbeat whose reply ends a latency sample.
    virtual void heartbeat() = 0;
    virtual void showLatency(double ms) = 0;
    virtual bool hudOpen() const = 0;
    virtual void showBattery(int level) = 0;
    virtual void showClock() = 0;

protected:
    ~HudStatus() = default;
};
