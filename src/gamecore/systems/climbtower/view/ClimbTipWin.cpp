#include "common/ui/WindowNames.h"
#include "gamecore/systems/climbtower/view/ClimbTipWin.h"

#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"

ClimbTipWin::ClimbTipWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                         engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    floor_ = requiredWidget<engine::Text>("floor");
    countDown_ = requiredWidget<engine::Text>("countDown");
    ok_ = requiredWidget<engine::Button>("okBtn");
    cancel_ = requiredWidget<engine::Button>("cancelBtn");
    exit_ = requiredWidget<engine::Button>("exitBtn");
    // The prompt lies over the game without taking its touches.
    if (auto background = std::dynamic_pointer_cast<engine::Widget>(view)) {
        background->setTouchEnabled(false);
    }
    // A window without a frame is not fitted to the screen: on a screen wider
    // than the design the panel would stay where the design has it, in the
    // way of the fight-value banner in the middle of the screen, which the
    // same rise of the fight value shows (its difference over "可挑战").
    // Spread, the panel keeps to the right edge as the HUD's side does.
    engineUIHelper::spreadToWindow(*view);
    timer_ = &createTimer();
}

void ClimbTipWin::open() {
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siTongTianTa)) return;
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero || hero->getLevel().value_or(0) < kMinLevel) return;
    auto& tower = ClimbTowerModel::instance();
    if (SceneManager::instance().isFuben()) {
        tower.setIsNeedPopTip(true);
        return;
    }
    tower.setHasOpenInTime(true);
    if (UIManager::instance().find_window(kWindowName)) return;
    // A prompt that opens by itself: in turn with the other such windows, on
    // the prompt layer.
    SelfOpenQueue::offerPrompt(kWindowName, [] {
        auto& ui = UIManager::instance();
        if (ui.find_window(kWindowName)) return true;
        auto win = ui.showWindowAs<ClimbTipWin>(kWindowName);
        if (!win) return false;
        win->show();
        return true;
    });
}

void ClimbTipWin::closeWithArrowOff() {
    ClimbTowerModel::instance().setArrowState(false);
    UIManager::instance().hide_window(kWindowName);
}

void ClimbTipWin::show() {
    floor_->setString(std::to_string(ClimbTowerModel::instance().getCurLevel() + 1));
    exit_->addClickEventListener([](engine::Widget*) { closeWithArrowOff(); });
    cancel_->addClickEventListener([](engine::Widget*) { closeWithArrowOff(); });
    ok_->addClickEventListener([](engine::Widget*) {
        if (!GameSysModel::instance().isSysEnabled(SystemIDS::siTongTianTa)) return;
        ClimbTowerModel::instance().setArrowState(true);
        UIManager::instance().showWindow(winnames::climbTowerWin);
        UIManager::instance().hide_window(kWindowName);
    });
    count_ = kCountDownSeconds;
    countDown_->setString(std::to_string(count_) + "秒");
    timer_->start(1.0f, [this](float) { tick(); });
}

void ClimbTipWin::tick() {
    if (count_ <= 0) {
        timer_->stop();
        closeWithArrowOff();
        return;
    }
    --count_;
    countDown_->setString(std::to_string(count_) + "秒");
}

void ClimbTipWin::destroy() {
    if (timer_) timer_->stop();
    GUIWindow::destroy();
}
