#include "gamecore/systems/login/view/LoginWin.h"

#include <stdexcept>
#include <string>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/RoleModel.h"

namespace {

template <typename T>
std::shared_ptr<T> required(const GUIWindow& window, const char* name) {
    auto widget = window.seekWidgetByName<T>(name);
    if (!widget) throw std::runtime_error(std::string("the layout has no widget ") + name);
    return widget;
}

}  // namespace

LoginWin::LoginWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      title_(required<engine::Text>(*this, "Text_title")),
      start_(required<engine::Button>(*this, "Button_start")) {
    start_->addClickEventListenerEx([](engine::Widget*) { UIManager::instance().showWindow(EnterWin::kWindowName); });
}

EnterWin::EnterWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      account_(required<engine::TextField>(*this, "TextField_account")),
      enter_(required<engine::Button>(*this, "Button_enter")) {
    // The button lives in this window's view, which goes no later than the window.
    enter_->addClickEventListenerEx([this](engine::Widget*) { onEnter(); });
}

void EnterWin::onEnter() {
    const std::string account = account_->getString();
    if (account.empty()) {
        RoleModel::instance().showNotice("请输入账号");
        return;
    }
    RoleModel::instance().sendNameAndPw(account, LoginModel::defaultAccountPassword(), false, true);
    UIManager::instance().hide_window(_windowName);
}

void registerLoginWindows() {
    auto& ui = UIManager::instance();
    ui.registerWindow<LoginWin>(LoginWin::kWindowName, LoginWin::kLayout, WINDOW_TYPE::NORMAL);
    ui.registerWindow<EnterWin>(EnterWin::kWindowName, EnterWin::kLayout, WINDOW_TYPE::DIALOG);
}
