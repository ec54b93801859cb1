/*
 * Shows a title and an address as text and hands an http or https address to the platform's
 * launcher; the page itself is not drawn here. Both texts pass through displayText on their way to
 * the labels, while the launcher receives the address unchanged. The state line tells how the last
 * call ended.
 */
#include "outside/webview/WebViewWin.h"

#include <utf8.h>

#include <iterator>
#include <stdexcept>
#include <utility>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "config/Config.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "native/system/UrlLauncher.h"

namespace {

template <typename T>
std::shared_ptr<T> widgetOf(const GUIWindow& window, std::string_view name) {
    return window.requiredWidget<T>(name);
}

}  // namespace

void WebViewWin::hideIfOpen() {
    if (!Config::instance().showUi) return;
    auto& ui = UIManager::instance();
    if (ui.find_window(kWindowName)) ui.hideWindow(kWindowName);
}

WebViewWin::WebViewWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      title_(widgetOf<engine::Text>(*this, "Text_title")),
      address_(widgetOf<engine::Text>(*this, "Text_url")),
      stateLine_(widgetOf<engine::Text>(*this, "Text_state")) {
    // The handler lives in the view, which goes no later than the window.
    widgetOf<engine::Button>(*this, "Button_close")->addClickEventListenerEx([this](engine::Widget*) {
        UIManager::instance().hide_window(_windowName.empty() ? kWindowName : _windowName);
    });
    address_->setString("");
    stateLine_->setString("");
}

void WebViewWin::showWebView(const std::string& url, const std::string& title) {
    url_ = url;
    title_->setString(displayText(title, kTitleChars, 1));
    address_->setString(displayText(url, kLineChars, kMaxLines));
    // The labels are already filled, so a refused address stays readable; the early return keeps
    // it from reaching openUrl.
    if (!native::isWebAddress(url)) {
        state_ = State::NotWebAddress;
        stateLine_->setString(kNotWebText);
        Log::logWarn("WebViewWin: the page address is not an http or https address; it is shown, not opened");
        return;
    }
    state_ = native::openUrl(url) ? State::Opened : State::LaunchFailed;
    stateLine_->setString(state_ == State::Opened ? kOpenedText : kLaunchFailedText);
}

// Wraps by code points, not bytes. With lineChars 3 and maxLines 2, "abcdef" gives "abc", a break
// and "def"; "abcdefgh" gives the same with "…" after the "f", one character past the line width.
std::string WebViewWin::displayText(std::string_view text, std::size_t lineChars, std::size_t maxLines) {
    std::string valid;
    // Must come before the loop: utf8::next throws on malformed input.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::string out;
    std::size_t column = 0;
    std::size_t line = 1;
    for (auto it = valid.begin(); it != valid.end();) {
        std::uint32_t cp = utf8::next(it, valid.end());
        if (column == lineChars) {
            if (line == maxLines) {
                out += "…";
                break;
            }
            out += '\n';
            ++line;
            column = 0;
        }
        // A line break or tab in the input becomes a space, so it cannot add a line that the count
        // misses.
        if (cp < 0x20 || cp == 0x7F) cp = ' ';
        utf8::append(cp, std::back_inserter(out));
        ++column;
    }
    return out;
}
