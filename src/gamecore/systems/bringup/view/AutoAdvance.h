// The automatic advancing of a child page (rearing, curse seal): the toggle
// button's title follows the mode, and while on a repeating game-clock timer
// runs one step every interval. It stops with its page.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "common/helpers/Timer.h"
#include "engine/ui/Button.h"

class AutoAdvance {
public:
    AutoAdvance(float interval, const char* onTitle, const char* offTitle)
        : interval_(interval), onTitle_(onTitle), offTitle_(offTitle) {}
    ~AutoAdvance() { stopTimer(); }
    AutoAdvance(const AutoAdvance&) = delete;
    AutoAdvance& operator=(const AutoAdvance&) = delete;

    // The toggle button (its title set to the off caption) and the step a tick runs.
    void bind(std::shared_ptr<engine::Button> button, std::function<void()> step) {
        button_ = std::move(button);
        step_ = std::move(step);
        if (button_) button_->setTitleText(offTitle_);
    }
    // On (the first step comes an interval later), or off while on.
    void toggle() {
        if (on_) {
            stop();
            return;
        }
        on_ = true;
        if (button_) button_->setTitleText(onTitle_);
        if (!timer_) timer_ = Timer::create();
        timer_->start(interval_, [this](float) {
            if (step_) step_();
        });
    }
    // Off: the title back and no further step.
    void stop() {
        on_ = false;
        if (button_) button_->setTitleText(offTitle_);
        stopTimer();
    }
    // The timer only (the page goes; its widgets may be gone).
    void stopTimer() {
        if (timer_) timer_->stop();
    }
    bool running() const { return on_; }

private:
    float interval_;
    const char* onTitle_;
    const char* offTitle_;
    std::shared_ptr<engine::Button> button_;
    std::function<void()> step_;
    std::shared_ptr<Timer> timer_;
    bool on_ = false;
};
