// What callers ask of the web-page window "webviewWin": show a page at an
// address under a title. The window is found by its name through the window
// manager; callers talk to it through this interface only.
#pragma once

#include <string>

class WebPageView {
public:
    virtual ~WebPageView() = default;
    // Shows the page at the address under the title. Only an http or https
    // address is opened; anything else is shown as text.
    virtual void showWebView(const std::string& url, const std::string& title) = 0;
};
