/*
 * Fills one shared yes / no window and runs what its buttons do. Each static opener first gets the
 * window from bagdialog::show and returns null if there is none; only then does it set the text
 * and the callback on it. The constructor binds the buttons, so a tap on "sureBtn" ends in onSure,
 * which runs the kept callback and then hides the window, while onCancel hides it without running
 * anything.
 */
#include "gamecore/systems/bag/view/ConfirmWin.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/view/BagDialog.h"

ConfirmWin::ConfirmWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      content_(requiredWidget<engine::Text>("content")),
      rich_(requiredWidget<engine::Layout>("richContent")) {
    requiredWidget<engine::Button>("sureBtn")->addClickEventListenerEx([this](engine::Widget*) { onSure(); });
    requiredWidget<engine::Button>("cancelBtn")->addClickEventListenerEx([this](engine::Widget*) { onCancel(); });
    // The pointer form of any_cast gives null for an empty or differently typed value, so only a
    // std::string sets the text here. The member is read through this-> because the constructor's
    // own param was moved into the base.
    if (const auto* text = std::any_cast<std::string>(&this->param)) setContent(*text);
}

void ConfirmWin::setContent(std::optional<std::string> text) {
    if (!text) {
        content_->setVisible(false);
        return;
    }
    content_->setVisible(true);
    content_->setString(std::move(*text));
}

void ConfirmWin::addRichtText(std::shared_ptr<engine::Widget> widget) {
    if (!widget) return;
    widget->setAnchorPoint({0.0f, 1.0f});
    // With the anchor at the top left, y equal to the widget's own height puts its bottom edge at
    // 0: a widget 60 high spans 0 to 60.
    widget->setPosition(0, widget->getContentSize().height);
    rich_->addChild(std::move(widget));
}

void ConfirmWin::setCallBack(std::function<void()> fn) {
    if (fn) callback_ = std::move(fn);
}

std::shared_ptr<ConfirmWin> ConfirmWin::shwoConfirm(std::optional<std::string> text, std::function<void()> fn) {
    auto window = bagdialog::show<ConfirmWin>();
    if (!window) return nullptr;
    window->setContent(std::move(text));
    window->setCallBack(std::move(fn));
    return window;
}

std::shared_ptr<ConfirmWin> ConfirmWin::showRichText(std::shared_ptr<engine::Widget> widget,
                                                     std::function<void()> fn) {
    auto window = bagdialog::show<ConfirmWin>();
    if (!window) return nullptr;
    // No text hides "content", so a plain question does not stand beside the rich one.
    window->setContent(std::nullopt);
    window->setCallBack(std::move(fn));
    window->addRichtText(std::move(widget));
    return window;
}

void ConfirmWin::onSure() {
    // The callback may open another window or this one again: run it from a copy first.
    if (auto fn = callback_) fn();
    UIManager::instance().hide_window(kWindowName);
}

void ConfirmWin::onCancel() {
    UIManager::instance().hide_window(kWindowName);
}

