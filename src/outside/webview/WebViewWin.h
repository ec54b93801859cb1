// The web-page window "webviewWin". The client has no page view of its own:
// on the desktop the window hands an http or https address to the desktop's
// browser (native::openUrl) and shows the title and the address, with a line
// saying what became of it. Any other text (javascript:, file:, data:, an
// empty or malformed address) is shown as text and never opened.
//
// Texts are shown as plain text, never as markup; the address is broken
// into lines of kLineChars characters, at most kMaxLines of them (a longer
// one ends in "…"), and control characters show as blanks. Nothing of the
// address is logged: it may carry a query with ids.
//
// Widgets of its layout: "Text_title", "Text_url", "Text_state" and the
// button "Button_close", which closes the window.
// stand-in: outside
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "outside/webview/WebPageView.h"

namespace engine {
class Text;
}

class WebViewWin : public GUIWindow, public WebPageView {
public:
    static constexpr const char* kWindowName = winnames::webviewWin;
    static constexpr const char* kLayout = "webview/webviewWin";

    static constexpr std::size_t kLineChars = 48;
    static constexpr std::size_t kMaxLines = 4;
    static constexpr std::size_t kTitleChars = 20;

    // What the state line says.
    static constexpr const char* kOpenedText = "已在浏览器中打开";
    static constexpr const char* kLaunchFailedText = "无法打开浏览器，请将地址复制到浏览器中打开";
    static constexpr const char* kNotWebText = "该地址不是网页地址，不会打开";

    enum class State { None, Opened, LaunchFailed, NotWebAddress };

    // Hides the window when it is open and the window manager is loaded:
    // a box or dialog about to open over it takes the screen.
    static void hideIfOpen();

    WebViewWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);

    void showWebView(const std::string& url, const std::string& title) override;

    // The last address asked for, as given.
    const std::string& url() const { return url_; }
    State state() const { return state_; }

    // The address as the window shows it (lines, cut, control characters
    // as blanks).
    static std::string displayText(std::string_view text, std::size_t lineChars, std::size_t maxLines);

private:
    std::shared_ptr<engine::Text> title_;
    std::shared_ptr<engine::Text> address_;
    std::shared_ptr<engine::Text> stateLine_;
    std::string url_;
    State state_ = State::None;
};
