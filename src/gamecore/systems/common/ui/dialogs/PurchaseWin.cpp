/*
 * Asks a yes-or-no question and reports the choice to a listener. Both buttons go through
 * answer(), and setData() replaces the listener together with the texts, so an answer goes to
 * whoever filled the prompt last. A caller uses show(), which opens the window and then fills it.
 */
#include "gamecore/systems/common/ui/dialogs/PurchaseWin.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/common/ui/dialogs/DialogParts.h"

PurchaseWin::PurchaseWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                         std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Text>("Text_title");
    requiredWidget<engine::Text>("Text_sub");
    requiredWidget<engine::Widget>("Panel_content");
    requiredWidget<engine::Button>("Button_confirm")->addClickEventListenerEx([this](engine::Widget*) {
        answer(kConfirm);
    });
    requiredWidget<engine::Button>("Button_cancel")->addClickEventListenerEx([this](engine::Widget*) {
        answer(kCancel);
    });
    // Only a std::string parameter matches; it becomes the content, with an empty title and
    // sub-line and no listener, so either button then just closes the prompt.
    if (const auto* content = std::any_cast<std::string>(&this->param)) setData("", *content, "", nullptr);
}

std::shared_ptr<PurchaseWin> PurchaseWin::show(const std::string& title, const std::string& content,
                                               const std::string& subLine, std::function<void(int)> listener) {
    auto win = dialogparts::open<PurchaseWin>(kWindowName);
    if (win) win->setData(title, content, subLine, std::move(listener));
    return win;
}

void PurchaseWin::setData(const std::string& title, const std::string& content, const std::string& subLine,
                          std::function<void(int)> listener) {
    listener_ = std::move(listener);
    requiredWidget<engine::Text>("Text_title")->setString(title);
    requiredWidget<engine::Text>("Text_sub")->setString(subLine);
    dialogparts::setRichContent(requiredWidget<engine::Widget>("Panel_content"), content);
}

// The listener is moved to a local before the window is hidden, so the last step touches no
// member. It can therefore open this prompt again and set a new listener without the old call
// disturbing it.
void PurchaseWin::answer(int choice) {
    auto listener = std::move(listener_);
    UIManager::instance().hide_window(kWindowName);
    if (listener) listener(choice);
}
