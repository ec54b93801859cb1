#include "gamecore/systems/bag/view/OpenSoltConfirmWin.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

OpenSoltConfirmWin::OpenSoltConfirmWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      title_(requiredWidget<engine::Text>("Text_title")),
      message_(requiredWidget<engine::Text>("Text_desc")) {
    // The buttons live in this window's view, which goes no later than the window.
    requiredWidget<engine::Button>("Button_ok")->addClickEventListenerEx([this](engine::Widget*) { onConfirm(); });
    requiredWidget<engine::Button>("Button_cancel")->addClickEventListenerEx([this](engine::Widget*) { onCancel(); });
    requiredWidget<engine::Button>("Button_close")->addClickEventListenerEx([this](engine::Widget*) { onCancel(); });
}

void OpenSoltConfirmWin::setCustomData(std::string title, std::string message, std::function<void()> fn) {
    title_->setString(std::move(title));
    message_->setString(std::move(message));
    confirm_ = std::move(fn);
}

void OpenSoltConfirmWin::onConfirm() {
    if (!confirm_) return;
    // Closing releases the window at the end of the frame; the action runs from a copy.
    auto action = confirm_;
    UIManager::instance().hide_window(kWindowName);
    action();
}

void OpenSoltConfirmWin::onCancel() {
    UIManager::instance().hide_window(kWindowName);
}

void OpenSoltConfirmWin::registerWindow() {
    UIManager::instance().registerWindow<OpenSoltConfirmWin>(kWindowName, kLayout, WINDOW_TYPE::DIALOG);
}
