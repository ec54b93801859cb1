/*
 * Shows remaining seconds in a label: upDateInfo() takes the start value and runs the first tick()
 * itself, then a one-second timer repeats it until zero.
 */
#include "gamecore/systems/common/ui/FbCountTimeWin.h"

#include <utility>

#include "common/Log.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"

FbCountTimeWin::FbCountTimeWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    label_ = requiredWidget<engine::Text>("text_cur_time");
    timer_ = &createTimer();
}

bool FbCountTimeWin::isCounting() const {
    return timer_ && !timer_->isIdle();
}

void FbCountTimeWin::upDateInfo(std::optional<std::int64_t> fubenTime) {
    if (!fubenTime) {
        Log::logWarn("FbCountTimeWin:upDateInfo, fubenTime");
        return;
    }
    if (isCounting()) return;
    value_ = *fubenTime;
    tick();
    // That first tick already took one second, so a start value of 1 is finished and needs no
    // timer.
    if (value_ > 0) timer_->start(1.0f, [this](float) { tick(); });
}

void FbCountTimeWin::tick() {
    --value_;
    label_->setString(BattleInfoNode::timeText(value_));
    if (value_ <= 0) {
        timer_->stop();
        // Overwrites the text from above: a start value of 0 has become -1 by now.
        label_->setString("00:00");
    }
}

void FbCountTimeWin::destroy() {
    if (timer_) timer_->stop();
    GUIWindow::destroy();
}
