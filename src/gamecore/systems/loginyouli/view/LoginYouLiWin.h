// The stand-alone login-gift window "loginYouliWin": one tab "登录有礼" with
// the login-gift page. The containers show the same page; nothing in the
// client opens this window but the console's `open`.
// Game thread only.
#pragma once

#include <any>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/common/ui/TabPages.h"

class TabPage;

class LoginYouLiWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::loginYouliWin;
    static constexpr const char* kLayout = "csd/loginyouli/loginYouliWin";
    static constexpr float kMenuHeight = 500.0f;

    LoginYouLiWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);

    void onMenuClick(int id);
    TabPage* getCurrentLayer() const { return tabs_->current(); }
    void destroy() override;

private:
    std::unique_ptr<TabPages> tabs_;
};
