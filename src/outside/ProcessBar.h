// The progress bar of a timed task (a collection) lies outside the client. This
// stand-in is the least its callers need: whether it shows and for how long it runs.
// stand-in: outside
#pragma once

#include <optional>

#include "gamecore/model/ModelSingleton.h"

class ProcessBar : public ModelSingleton<ProcessBar> {
public:
    // Shows the bar filling over the seconds.
    void show(float seconds) {
        seconds_ = seconds;
        ++shows_;
    }
    void hide() { seconds_.reset(); }
    bool isShown() const { return seconds_.has_value(); }
    // The seconds of the bar showing now, none while hidden.
    std::optional<float> getSeconds() const { return seconds_; }
    int showCount() const { return shows_; }
    void fini() {
        seconds_.reset();
        shows_ = 0;
    }

private:
    friend ModelSingleton;
    ProcessBar() = default;
    std::optional<float> seconds_;
    int shows_ = 0;
};
