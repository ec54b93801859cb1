// The day countdowns of the two outside operational models: the time to
// the server's midnight on a label, through the one shared helper.
#include <utility>

#include "common/helpers/Timer.h"
#include "common/utils/Utils.h"
#include "engine/ui/Text.h"
#include "outside/YunYingModel.h"
#include "outside/wonderfulActivityModel.h"

namespace {

// Restarts the given timer as a countdown shown on the label. Both models call it with the timer
// they own, so a new call replaces the countdown that model had running, while the other model's
// timer is untouched.
void startCountdown(Timer& timer, const std::shared_ptr<engine::Text>& label, std::function<void()> onEnd) {
    // The callback holds the label weakly, so a running countdown does not keep a closed window's
    // text alive. Once the label is gone, lock() gives null and a tick writes nothing, though the
    // timer itself goes on until it ends or is stopped.
    std::weak_ptr<engine::Text> weak = label;
    // Stopping comes first, so the earlier countdown on this timer cannot go on writing to its old
    // label beside the new one.
    timer.stop();
    // No end time is passed (nullopt), which leaves the target moment to the helper. onEnd is
    // moved along for it to run at the end.
    Utils::showActivityTime(
        timer, std::nullopt,
        [weak](const std::string& text) {
            if (auto l = weak.lock()) l->setString(text);
        },
        std::move(onEnd));
}

}  // namespace

YunYingModel::YunYingModel() : countdown_(std::make_unique<Timer>()) {}
YunYingModel::~YunYingModel() = default;

// The menu type and the daily win flag have no effect here: every call starts the same countdown
// on the model's single timer, so the latest label is the one that gets the time.
void YunYingModel::showLeftTime(const std::shared_ptr<engine::Text>& label, int /*menuType*/, bool /*isDailyWin*/,
                                std::function<void()> onNextDay) {
    startCountdown(*countdown_, label, std::move(onNextDay));
}

void YunYingModel::stopTimer() { countdown_->stop(); }
bool YunYingModel::countdownRuns() const { return !countdown_->isIdle(); }

wonderfulActivityModel::wonderfulActivityModel() : countdown_(std::make_unique<Timer>()) {}
wonderfulActivityModel::~wonderfulActivityModel() = default;

void wonderfulActivityModel::showLeftTime(const std::shared_ptr<engine::Text>& label, int /*curIndex*/) {
    // The empty function means that nothing of this model runs when the countdown ends, unlike
    // YunYingModel, whose caller passes an onNextDay step.
    startCountdown(*countdown_, label, {});
}

void wonderfulActivityModel::stopTimer() { countdown_->stop(); }
bool wonderfulActivityModel::countdownRuns() const { return !countdown_->isIdle(); }
