// The automatic training of a growth window: while on, each answer schedules
// the next single request a fixed time later (at most one pending); stopping
// turns it off, cancels the pending request and puts the automatic button's
// title back. It belongs to its window and ends with it.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/helpers/Callback.h"

namespace engine {
class Button;
}  // namespace engine

class AutoTrainLoop {
public:
    static constexpr const char* kStartTitle = "自动修炼";
    static constexpr const char* kStopTitle = "停止修炼";

    // `send` sends one request; `button` is the automatic button whose title follows the mode.
    AutoTrainLoop(std::function<void()> send, std::shared_ptr<engine::Button> button);
    ~AutoTrainLoop();
    AutoTrainLoop(const AutoTrainLoop&) = delete;
    AutoTrainLoop& operator=(const AutoTrainLoop&) = delete;

    // The automatic button: on (and one request at once), or off while on.
    void toggle();
    // The single-step buttons: off, then one request.
    void once();
    // Off: the title back and no pending request.
    void stop();
    // After an answer: the next request `delay` seconds later while on, unless one is pending.
    void scheduleNext(float delay, bool replacePending = false);
    void cancelPending() { next_.cancel(); }

    bool running() const { return on_; }
    bool pending() const { return !next_.isIdle(); }

private:
    std::function<void()> send_;
    std::shared_ptr<engine::Button> button_;
    bool on_ = false;
    Callback next_;
};
