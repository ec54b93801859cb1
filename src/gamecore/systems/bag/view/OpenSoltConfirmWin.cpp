#include "gamecore/systems/bag/view/OpenSoltConfirmWin.h"

#include <stdexcept>
#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

template <typename T>
std::shared_ptr<T> required(const GUIWindow& window, const char* name) {
    auto widget = window.seekWidgetByName<T>(name);
    if (!widget) throw std::runtime_error(std::string("the layout has no widget ") + name);
    return widget;
}

}  // namespace

OpenSoltConfirmWin::OpenSoltConfirmWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      title_(required<engine::Text>(*this, "Text_title")),
      message_(required<engine::Text>(*this, "Text_desc")) {
    // The buttons live in this window's view, which goes no later than the window.
    required<engine::Button>(*this, "Button_ok")->addClickEventListenerEx([this](engine::Widget*) { onConfirm(); });
    required<engine::Button>(*this, "Button_cancel")->addClickEventListenerEx([this](engine::Widget*) { onCancel(); });
    required<engine::Button>(*this, "Button_close")->addClickEventListenerEx([this](engine::Widget*) { onCancel(); });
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
