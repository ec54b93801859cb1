// The progress bar of a timed task (a collection) lies outside the client. This
// stand-in is the least its callers need: whether it shows and for how long it runs.
// stand-in: outside
#pragma once

#include <optional>

#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

class ProcessBar : public ModelSingleton<ProcessBar> {
public:
    // Shows the bar filling over the seconds.
    void show(float seconds) {
        seconds_ = seconds;
        StandInCalls::note("ProcessBar::show", seconds);
    }
    void hide() { seconds_.reset(); }
    bool isShown() const { return seconds_.has_value(); }
    // The seconds of the bar showing now, none while hidden.
    std::optional<float> getSeconds() const { return seconds_; }
    void fini() { seconds_.reset(); }

private:
    friend ModelSingleton;
    ProcessBar() = default;
    std::optional<float> seconds_;
};
