// The login screen "loginWin" and the account entry window "enterWin".
//
// For now both are plain stand-ins over small layouts: the login screen has
// a title and a start button that opens the account entry; the account
// entry takes an account name and starts the account login with it and the
// fixed account password. The login road replaces the classes and layouts
// registered under these two names.
#pragma once

#include <memory>

#include "common/ui/GUIWindow.h"

namespace engine {
class Button;
class Text;
class TextField;
}  // namespace engine

class LoginWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = "loginWin";
    static constexpr const char* kLayout = "login/loginWin";

    LoginWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
             std::any param);

    engine::Button* startButton() const { return start_.get(); }

private:
    std::shared_ptr<engine::Text> title_;
    std::shared_ptr<engine::Button> start_;
};

class EnterWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = "enterWin";
    static constexpr const char* kLayout = "login/enterWin";

    EnterWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
             std::any param);

    engine::TextField* accountField() const { return account_.get(); }
    // What the button "Button_enter" does.
    void onEnter();

private:
    std::shared_ptr<engine::TextField> account_;
    std::shared_ptr<engine::Button> enter_;
};

// Registers both windows with the window manager.
void registerLoginWindows();
