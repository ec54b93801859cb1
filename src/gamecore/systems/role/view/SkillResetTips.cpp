/*
 * Fills a confirm window in one of two modes: a question whose buttons run the caller's functions,
 * or a countdown that the player can only watch. In both, close_ is the left button and confirm_
 * the right. The countdown mode disables confirm_, then lets a one-second timer drive tick, which
 * lowers seconds_, rewrites the line and at the end requests the revive and hides the window.
 * destroy stops that timer before the base class tears down.
 */
#include "gamecore/systems/role/view/SkillResetTips.h"

#include <algorithm>
#include <utility>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/control/MiscCC.h"

namespace {

constexpr float kCountdownFontSize = 24.0f;

}  // namespace

// The timer exists from construction but starts only in countdown mode, so destroy can stop it
// without a null check.
SkillResetTips::SkillResetTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : ConfirmTipsWin(std::move(root), type, std::move(timeline), std::move(frame), std::move(param), kWindowName),
      countdown_(&createTimer()) {}

std::string SkillResetTips::leftCaption() const {
    return close_->getTitleText();
}

std::string SkillResetTips::rightCaption() const {
    return confirm_->getTitleText();
}

void SkillResetTips::setLeftCaption(const std::string& caption) {
    close_->setTitleText(caption);
}

void SkillResetTips::setRightCaption(const std::string& caption) {
    confirm_->setTitleText(caption);
}

void SkillResetTips::showTips(const std::string& text, const std::optional<std::string>& title_name, Function func_1,
                              Function func_2, bool isNeed) {
    setTitle(title_name);
    addText(text);
    // The listener keeps its own copy of the function, since the click comes after this call has
    // returned. An empty function makes the click do nothing here.
    confirm_->addClickEventListenerEx([func_2](engine::Widget*) {
        if (func_2) func_2();
    });
    // With a single button func_1 is dropped.
    if (isNeed) {
        singleButton();
        return;
    }
    close_->addClickEventListenerEx([func_1](engine::Widget*) {
        if (func_1) func_1();
    });
}

void SkillResetTips::showImmediatelyfuhuoTips(const std::string& /*title_name*/, Function /*func_1*/, int time) {
    singleButton();
    confirm_->setTitleText("等待复活");
    confirm_->setEnabled(false);
    confirm_->setBright(false);
    // A repeated call reuses the line and only restarts the count.
    if (!countdownLine_) {
        countdownLine_ = engine::Text::create("", "", kCountdownFontSize);
        countdownLine_->setTextColor(engine::Color4B::WHITE);
        countdownLine_->setAnchorPoint({0.5f, 0.5f});
        const engine::Size area = panel_->getContentSize();
        countdownLine_->setPosition(area.width / 2.0f, area.height / 2.0f);
        panel_->addChild(countdownLine_);
    }
    seconds_ = time;
    showSeconds();
    // The player can only wait.
    bg_->setTouchEnabled(false);
    closeWin_->setVisible(false);
    // The callback holds a bare this, so the timer must not outlive the window. With time 3 the
    // line reads 3, then 2, 1 and 0 on the ticks, and the third tick ends it.
    countdown_->start(1.0f, [this](float) { tick(); });
}

void SkillResetTips::showSeconds() {
    // A server time of 0 or less ends on the first tick; the line never reads below 0.
    countdownLine_->setString("您将在" + std::to_string(std::max(0, seconds_)) + "秒后回安全区复活");
}

void SkillResetTips::tick() {
    --seconds_;
    showSeconds();
    if (seconds_ > 0) return;
    // Stopped before the request, so no later tick can send a second one.
    countdown_->stop();
    MiscCC::instance().requestfuhuo(MiscCC::kReviveSafe);
    UIManager::instance().hide_window(kWindowName);
}

void SkillResetTips::destroy() {
    countdown_->stop();
    ConfirmTipsWin::destroy();
}
