/*
 * Drives repeated requests from the answers to them: the owner calls scheduleNext() after each
 * answer, and on_ decides whether that leads to another request.
 */
#include "gamecore/systems/common/helpers/AutoTrainLoop.h"

#include "engine/ui/Button.h"

AutoTrainLoop::AutoTrainLoop(std::function<void()> send, std::shared_ptr<engine::Button> button)
    : send_(std::move(send)), button_(std::move(button)) {}

// The pending handler captures this, so it must not outlive the loop.
AutoTrainLoop::~AutoTrainLoop() { next_.cancel(); }

void AutoTrainLoop::toggle() {
    if (on_) {
        stop();
        return;
    }
    // Set before sending, so an answer handled inside send_() can already schedule the next
    // request.
    on_ = true;
    if (button_) button_->setTitleText(kStopTitle);
    if (send_) send_();
}

void AutoTrainLoop::once() {
    // With the mode off, the answer to this request schedules nothing further.
    stop();
    if (send_) send_();
}

void AutoTrainLoop::stop() {
    on_ = false;
    next_.cancel();
    if (button_) button_->setTitleText(kStartTitle);
}

void AutoTrainLoop::scheduleNext(float delay, bool replacePending) {
    if (!on_) return;
    if (!replacePending && pending()) return;
    next_.start(delay, [this](float) {
        // The mode is checked again when the delay ends, not only when it was scheduled.
        if (on_ && send_) send_();
    });
}
