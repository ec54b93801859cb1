/*
 * Runs the count-down window on one timer that serves two phases in turn: the pre-fight digits,
 * then the remaining time. A true parameter starts with the digits, whose last tick hands over to
 * the time count; ShowUpdateTimeValue goes straight to the time. startTime_ carries the length
 * into the second phase, and while the timer is busy neither phase can be started a second time.
 */
#include "gamecore/systems/jingjichang/view/CountDownWin.h"

#include <utility>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Text.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/crossServerJJC/model/crossServerJJCmodel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/jingjichang/config/ArenaConfig.h"

CountDownWin::CountDownWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                           engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    timePanel_ = requiredWidget<engine::Widget>("timePanel");
    countPanel_ = requiredWidget<engine::Widget>("countPanel");
    timeLabel_ = requiredWidget<engine::Text>("timeLabel");
    if (auto background = std::dynamic_pointer_cast<engine::Widget>(view)) background->setTouchEnabled(false);
    countPanel_->setVisible(false);
    timer_ = &createTimer();
    // The pointer form of any_cast gives null for an empty or differently typed parameter, so such
    // a window opens without starting a count.
    const bool* preFight = std::any_cast<bool>(&param);
    if (preFight && *preFight) startDownCountTimer();
}

std::shared_ptr<CountDownWin> CountDownWin::find() {
    return std::dynamic_pointer_cast<CountDownWin>(UIManager::instance().find_window(kWindowName));
}

bool CountDownWin::counting() const {
    return timer_ && !timer_->isIdle();
}

const std::string& CountDownWin::timeText() const {
    return timeLabel_->getString();
}

void CountDownWin::ShowUpdateTimeValue(double seconds) {
    timePanel_->setVisible(true);
    countPanel_->setVisible(false);
    startTime_ = seconds;
    updateTimeValue();
}

void CountDownWin::startDownCountTimer() {
    const auto& conf = ArenaConfig::get();
    startTime_ = conf.pkTime;
    digit_ = conf.startTime;
    if (counting()) return;
    countPanel_->setVisible(true);
    duelcounts::createCountDownAnimate(*view, digit_--);
    timer_->start(1.0f, [this](float) {
        // The timer must be idle before updateTimeValue, which returns at once while it runs. With
        // a start of 3 the digits are 3 at once, then 2 and 1 on the ticks, and the third tick
        // lands here.
        if (digit_ == 0) {
            timer_->stop();
            countPanel_->setVisible(false);
            timePanel_->setVisible(true);
            updateTimeValue();
            return;
        }
        duelcounts::createCountDownAnimate(*view, digit_--);
    });
}

void CountDownWin::updateTimeValue() {
    if (counting()) return;
    clock_.start(startTime_);
    timeLabel_->setString(Utils::second_to_24time_str2(startTime_, true));
    timer_->start(1.0f, [this](float) {
        const auto left = clock_.tick();
        if (!left) {
            timer_->stop();
            updateTimeEnd();
            return;
        }
        timeLabel_->setString(Utils::second_to_24time_str2(*left, true));
    });
}

// Uses no member after the hide, as hiding may end this window's life.
void CountDownWin::updateTimeEnd() {
    UIManager::instance().hide_window(kWindowName);
    auto& scenes = SceneManager::instance();
    auto& cross = crossServerJJCmodel::instance();
    if (scenes.get_cur_fuben() == cross.getCrossServerFbId() && scenes.get_cur_scene() == cross.getCrossServerSceneId()) {
        FubenModel::requestExitFuben();
    }
}

void CountDownWin::destroy() {
    // The timer's callback holds a raw this, so it must not fire once the window is gone.
    if (timer_) timer_->stop();
    GUIWindow::destroy();
}
