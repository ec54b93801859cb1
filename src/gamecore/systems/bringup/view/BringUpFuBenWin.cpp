/*
 * Shows the current trial target and runs two countdowns on one timer: the star rating still
 * reachable and the time left in the run. startUpdateTime picks the star tier and starts the
 * timer, tick counts down each second, and when a tier runs out tick stops the timer and calls
 * startUpdateTime for the next one. The target texts are filled separately by initView, which the
 * constructor does not call.
 */
#include "gamecore/systems/bringup/view/BringUpFuBenWin.h"

#include <fmt/format.h>

#include <cmath>

#include "common/helpers/Timer.h"
#include "common/utils/Utils.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/bringup/model/BringUpShiLianModel.h"

BringUpFuBenWin::BringUpFuBenWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    _windowName = kWindowName;
    auto bar = requiredWidget<engine::LoadingBar>("Slider_experience");
    auto bg = requiredWidget<engine::LoadingBar>("Slider_experience_bg");
    bar->setScale9Enabled(true);
    bg->setScale9Enabled(true);
    bg->setPercent(100);
    startUpdateTime();
}

// The timer callback holds a bare this, so the timer is stopped here as well as in destroy.
BringUpFuBenWin::~BringUpFuBenWin() { endTime(); }

void BringUpFuBenWin::destroy() {
    endTime();
    GUIWindow::destroy();
}

void BringUpFuBenWin::initView() {
    const auto& model = BringUpShiLianModel::instance();
    const auto* target = model.getCurrenData();
    // Without a current target the widgets keep what they showed.
    if (!target) return;
    requiredWidget<engine::Text>("Text_boshu")
        ->setString(fmt::format("{}/{}", target->index, model.getFubenData().size()));
    auto name = requiredWidget<engine::Text>("Text_npc_hp");
    name->setString("打败" + target->des);
    auto progress = requiredWidget<engine::Text>("Text_boshu_jindu");
    progress->setString(fmt::format("{}/{}", target->wangcheng, target->target));
    // Placed 15 units after the name, so the name's text must be set first for its width to be
    // right.
    progress->setPositionX(name->getPositionX() + name->getContentSize().width + 15);
    // A target count of 0 has no fraction: the bar stays empty.
    const float percent =
        target->target > 0 ? std::floor(static_cast<float>(target->wangcheng) / static_cast<float>(target->target) * 100.0f)
                           : 0.0f;
    // Whole percents, rounded down: 3 done of 8 is 37.5 and shows as 37.
    requiredWidget<engine::LoadingBar>("Slider_experience")->setPercent(percent);
}

void BringUpFuBenWin::updateView(int /*index*/) { initView(); }

bool BringUpFuBenWin::counting() const { return downTime_ && !downTime_->isIdle(); }

void BringUpFuBenWin::startUpdateTime() {
    // A second call while the countdown runs changes nothing.
    if (counting()) return;
    const auto& model = BringUpShiLianModel::instance();
    const auto* row = BringUpShiLianModel::getConfByFubenId(model.getFubenID());
    const double end = model.getStartTime() + (row ? row->gameTime : 0);
    const double now = GameModel::instance().getServerTimeStamp();
    // Both times are taken from the server clock on the first start only. Later starts continue
    // from the values tick has carried on.
    if (!fubenShengYuTime_) fubenShengYuTime_ = end - now;
    if (!usetime_) usetime_ = now - model.getStartTime();
    tierStars_ = 1;
    tierLeft_ = 0;
    if (row) {
        const auto& limits = row->throughTime;
        // Tries three stars first, with the limit for n stars at index n - 1. With limits 300, 200
        // and 100 and 150 s used, 100 fails and 200 fits, giving two stars with 50 s left. If no
        // limit fits, one star with 0 s stays.
        for (int stars = 3; stars >= 1; --stars) {
            const auto i = static_cast<std::size_t>(stars - 1);
            if (i < limits.size() && *usetime_ < limits[i]) {
                tierStars_ = stars;
                tierLeft_ = limits[i] - *usetime_;
                break;
            }
        }
    }
    if (!downTime_) downTime_ = Timer::create();
    downTime_->start(1.0f, [this](float dt) { tick(dt); });
}

void BringUpFuBenWin::tick(float dt) {
    tierLeft_ -= dt;
    *fubenShengYuTime_ -= dt;
    *usetime_ += dt;
    requiredWidget<engine::Text>("Text_san_xing")->setString(fmt::format("{}星评价倒计时：", tierStars_));
    requiredWidget<engine::Text>("text_sanxing_time")->setString(Utils::second_to_24time_str2(tierLeft_, true));
    requiredWidget<engine::Text>("text_fuben_time")
        ->setString(Utils::second_to_24time_str2(*fubenShengYuTime_, true));
    if (tierLeft_ <= 1) {
        // Stop before restarting: startUpdateTime returns at once while the countdown still runs.
        endTime();
        if (*fubenShengYuTime_ > 0) startUpdateTime();
        return;
    }
    // The run's time can end within a tier, which stops the timer without choosing another.
    if (*fubenShengYuTime_ <= 0) endTime();
}

void BringUpFuBenWin::endTime() {
    if (downTime_) downTime_->stop();
}
