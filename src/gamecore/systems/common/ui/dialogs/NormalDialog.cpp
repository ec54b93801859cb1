/*
 * Runs a message box whose confirm callback is kept in the window until it is used or replaced.
 * Both ways in, show() and a string parameter read by the constructor, end in setContent(), which
 * sets the callback and the message together.
 */
#include "gamecore/systems/common/ui/dialogs/NormalDialog.h"

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "gamecore/systems/common/ui/dialogs/DialogParts.h"

NormalDialog::NormalDialog(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                           std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Widget>("Panel_content");
    requiredWidget<engine::Button>("Button_confirm")->addClickEventListenerEx([this](engine::Widget*) {
        // The box closes first: the function may open another box.
        auto cb = std::move(onConfirm_);
        UIManager::instance().hide_window(kWindowName);
        if (cb) cb();
    });
    for (const char* cancel : {"Button_cancel", "Button_close"}) {
        requiredWidget<engine::Button>(cancel)->addClickEventListenerEx(
            [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    }
    // The pointer form of any_cast yields null for an empty or non-string parameter, and the
    // message is then left for show() to set.
    if (const auto* content = std::any_cast<std::string>(&this->param)) setContent(*content, nullptr);
}

std::shared_ptr<NormalDialog> NormalDialog::show(const std::string& content, std::function<void()> cb) {
    auto win = dialogparts::open<NormalDialog>(kWindowName);
    if (win) win->setContent(content, std::move(cb));
    return win;
}

void NormalDialog::setContent(const std::string& content, std::function<void()> cb) {
    onConfirm_ = std::move(cb);
    dialogparts::setRichContent(requiredWidget<engine::Widget>("Panel_content"), content);
}
