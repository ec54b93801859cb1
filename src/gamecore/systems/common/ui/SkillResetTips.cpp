/*
 * Runs a revive countdown in a dialog window: one call fills the widgets and starts a one-second
 * timer, each tick lowers the shared count and redraws the text, and the tick that finds 0 left
 * asks for the revive and hides the window.
 */
#include "gamecore/systems/common/ui/SkillResetTips.h"

#include <algorithm>
#include <utility>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/control/MiscCC.h"

SkillResetTips::SkillResetTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      title_(requiredWidget<engine::Text>("Text_title")),
      content_(requiredWidget<engine::Text>("Text_content")),
      button_(requiredWidget<engine::Button>("Button_ok")),
      countdown_(&createTimer()) {}

void SkillResetTips::registerIfAbsent() {
    auto& ui = UIManager::instance();
    if (!ui.isRegistered(kWindowName)) {
        ui.registerWindow<SkillResetTips>(kWindowName, kLayout, WINDOW_TYPE::DIALOG);
    }
}

void SkillResetTips::showImmediatelyfuhuoTips(const std::string& title, std::function<void()> callback, int seconds) {
    callback_ = std::move(callback);
    title_->setString(title);
    button_->setTitleText("等待复活");
    button_->setEnabled(false);
    button_->setBright(false);
    // A negative count becomes 0; the request still waits for the first tick, a second later.
    seconds_ = std::max(0, seconds);
    showSeconds();
    countdown_->start(1.0f, [this](float) { tick(); });
}

void SkillResetTips::showSeconds() {
    content_->setString("您将在" + std::to_string(seconds_) + "秒后回安全区复活");
}

void SkillResetTips::tick() {
    // Started with 3, the ticks show 2, 1 and 0; the check keeps a start at 0 from reaching -1.
    if (seconds_ > 0) --seconds_;
    showSeconds();
    if (seconds_ > 0) return;
    // Stopped before the request, so no later tick sends another.
    countdown_->stop();
    MiscCC::instance().requestfuhuo(MiscCC::kReviveSafe);
    UIManager::instance().hide_window(kWindowName);
}
