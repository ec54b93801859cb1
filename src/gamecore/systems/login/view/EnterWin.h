// The account entry window "enterWin" of logins without the platform SDK:
// the player types an account name (letters and digits only) and the login
// button starts the account login with it and the fixed account password.
// The window stays open while the login runs; the role model hides it when
// the server list arrives and reports failures itself.
#pragma once

#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class EventListenerKeyboard;
class TextField;
}  // namespace engine

class EnterWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::enterWin;
    static constexpr const char* kLayout = "login/enterWin";
    static constexpr const char* kOnlyLettersAndDigits = "账号只能使用英文或数字";
    static constexpr const char* kEnterAnAccount = "请输入账号";

    EnterWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
             std::any param);

    void destroy() override;

    engine::TextField* accountField() const { return account_.get(); }
    // What a touch that ends on "Image_login" does; Enter does the same
    // while this window is the topmost.
    void onEnter();

private:
    std::shared_ptr<engine::TextField> account_;
    std::shared_ptr<engine::EventListenerKeyboard> enterKey_;
};
