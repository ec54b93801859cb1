// The web-page window over its real layout: an http or https address goes to
// the desktop's browser as it stands and is shown with its title; anything
// else is shown as text and never opened. The login window's notice button,
// the exit dialog and the popups reach it by its name.
#include "common/utils/Utils.h"
#include "native/time/Clock.h"
#include "outside/webview/WebViewWin.h"
#include "tests/loginui/LoginUiTest.h"
#include "tests/support/FloatingTips.h"
#include "tests/support/RecordingUrlLauncher.h"

namespace loginuitest {
namespace {

// Every lookup goes through the window's name, so page() turns null as soon as the page is closed,
// even while a test still holds the object. shown() dereferences page(), so it may only be called
// while the page is open.
class WebViewWinTest : public LoginUiTest {
protected:
    std::shared_ptr<WebViewWin> page() { return window<WebViewWin>(WebViewWin::kWindowName); }
    std::string shown(const char* name) { return widget<engine::Text>(*page(), name)->getString(); }

    // A member of the fixture, so each test gets its own recorder and opened() grows over the
    // whole test body: the counts checked below are totals, not the launches of the last call.
    testsupport::ScopedRecordingLauncher launcher;
};

TEST_F(WebViewWinTest, AWebAddressGoesToTheBrowserAsOneExactArgumentAndIsShown) {
    // The third address mixes an upper-case scheme with quotes, backticks, a semicolon and $( ),
    // which a shell would act on. It comes out equal only if nothing on the way splits, quotes or
    // lower-cases it.
    const std::vector<std::string> addresses = {
        "https://notice.example/n.html?rand=1700000123&lang=zh",
        "http://127.0.0.1:8700/closed",
        "HTTPS://Example.com/a;b$(c)`d`'e\"f",
    };
    for (const auto& address : addresses) {
        SCOPED_TRACE(address);
        auto w = open<WebViewWin>(WebViewWin::kWindowName);
        ASSERT_NE(w, nullptr);
        w->showWebView(address, "公告");
        EXPECT_EQ(launcher.opened().back(), address);
        EXPECT_EQ(w->state(), WebViewWin::State::Opened);
        EXPECT_EQ(shown("Text_title"), "公告");
        // The expected text comes from displayText() with the window's own limits, so this holds
        // if the limits change. The breaking itself is pinned with fixed numbers in the test on
        // long addresses.
        EXPECT_EQ(shown("Text_url"), WebViewWin::displayText(address, WebViewWin::kLineChars, WebViewWin::kMaxLines));
        EXPECT_EQ(shown("Text_state"), WebViewWin::kOpenedText);
    }
    EXPECT_EQ(shown("Text_url"), addresses.back()) << "a short address stands on one line";
    // Comparing the whole list also proves one launch per call, in call order.
    EXPECT_EQ(launcher.opened(), addresses);
    EXPECT_EQ(log->text().find("notice.example"), std::string::npos) << "no address in the log: " << log->text();
}

TEST_F(WebViewWinTest, AnyOtherTextIsShownAndNeverOpened) {
    // Besides foreign schemes, these cover the near misses: empty text, a scheme with no host, a
    // blank inside the address, a host with no scheme, and a colour tag that has to come back as
    // literal characters.
    const std::vector<std::string> texts = {
        "javascript:alert(1)", "file:///etc/passwd", "data:text/html,<b>x</b>", "", "http://",
        "ftp://example.com/f", "http://example.com/a b", "notice.example/n.html", "{c=ff0000}红字",
    };
    // One window takes all the texts in turn, so each call has to replace what the call before it
    // left on show.
    auto w = open<WebViewWin>(WebViewWin::kWindowName);
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        w->showWebView(text, "服务器未开放");
        EXPECT_EQ(w->state(), WebViewWin::State::NotWebAddress);
        EXPECT_EQ(shown("Text_url"), text) << "shown as it stands, as plain text";
        EXPECT_EQ(shown("Text_state"), WebViewWin::kNotWebText);
        EXPECT_EQ(shown("Text_title"), "服务器未开放");
    }
    EXPECT_TRUE(launcher.opened().empty());
}

TEST_F(WebViewWinTest, ADesktopWithoutABrowserOpenerSaysSoAndKeepsTheAddress) {
    // Set before showWebView(), because the launch is tried inside that call and its outcome is
    // read straight afterwards.
    launcher->succeeds = false;
    auto w = open<WebViewWin>(WebViewWin::kWindowName);
    w->showWebView("https://notice.example/n.html", "公告");
    EXPECT_EQ(w->state(), WebViewWin::State::LaunchFailed);
    EXPECT_EQ(shown("Text_state"), WebViewWin::kLaunchFailedText);
    EXPECT_EQ(shown("Text_url"), "https://notice.example/n.html");
}

TEST_F(WebViewWinTest, LongAddressesAreBrokenIntoLinesAndControlCharactersShowAsBlanks) {
    struct Case {
        std::string text;
        std::size_t lineChars, maxLines;
        std::string shown;
    };
    // Lengths count characters, not bytes. 13 letters at 3 a line need 5 lines; with 4 allowed, 12
    // letters stay and the ellipsis is added after them, so the last line holds 4 characters. Six
    // letters fill 2 lines of 3 exactly and get no ellipsis. A newline, a tab and 0x7f each become
    // one blank, and the invalid byte 0xff becomes U+FFFD.
    const std::vector<Case> cases = {
        {"abcdefgh", 3, 4, "abc\ndef\ngh"},
        {"abcdefghijklm", 3, 4, "abc\ndef\nghi\njkl…"},
        {"abcdef", 3, 2, "abc\ndef"},
        {"公告公告公", 2, 2, "公告\n公告…"},
        {"a\nb\tc\x7f", 10, 1, "a b c "},
        {"ok\xff", 10, 1, "ok\xEF\xBF\xBD"},
        {"", 3, 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebViewWin::displayText(c.text, c.lineChars, c.maxLines), c.shown) << c.text;
    }
    auto w = open<WebViewWin>(WebViewWin::kWindowName);
    const std::string longAddress = "https://notice.example/" + std::string(400, 'x');
    w->showWebView(longAddress, "一个很长很长很长很长很长很长很长的标题文字");
    EXPECT_EQ(launcher.opened().back(), longAddress) << "the browser gets it whole";
    EXPECT_EQ(shown("Text_url"), WebViewWin::displayText(longAddress, WebViewWin::kLineChars, WebViewWin::kMaxLines));
    // The title's last character gives way to a single ellipsis, so what is shown has as many
    // characters as what was given.
    EXPECT_EQ(shown("Text_title"), "一个很长很长很长很长很长很长很长的标题文…");
}

TEST_F(WebViewWinTest, TheCloseButtonClosesIt) {
    auto w = open<WebViewWin>(WebViewWin::kWindowName);
    w->showWebView("https://notice.example/n.html", "公告");
    tap(*w, "Button_close");
    // `w` still holds the object, so only the lookup by name can tell that the window was closed.
    EXPECT_EQ(page(), nullptr);
}

TEST_F(WebViewWinTest, TheNoticeButtonOpensTheNoticeAddressWithTheCurrentSecond) {
    // The fraction is deliberate: 1700000123.6 must appear as 1700000123 in the address, where
    // rounding would give 1700000124.
    native::ScopedFakeClock clock(1700000123.6);
    auto login = open<LoginWin>(LoginWin::kWindowName);
    tap(*login, "button_Notice");
    EXPECT_EQ(page(), nullptr) << "no notice address: no page";
    EXPECT_EQ(testsupport::floatingTips(), std::vector<std::string>{LoginWin::kNoNotice}) << "and the button says so";
    login->showNotice();
    EXPECT_EQ(page(), nullptr);
    EXPECT_EQ(testsupport::floatingTips().size(), 1u) << "the notice shown unasked says nothing without one";
    // Filled in while the login window is already open: the button reads the notice at each tap,
    // not once at opening.
    LoginModel::instance().noticeText = "http://notice.example/n.html";
    tap(*login, "button_Notice");
    ASSERT_NE(page(), nullptr);
    const std::string address = "http://notice.example/n.html?rand=1700000123";
    EXPECT_EQ(launcher.opened(), std::vector<std::string>{address});
    EXPECT_EQ(shown("Text_title"), "公告");
    EXPECT_EQ(shown("Text_url"), address);
    // The page covers the login window: a tap on the notice button lands on it.
    tap(*login, "button_Notice");
    EXPECT_EQ(launcher.opened().size(), 1u);

    // A notice that is no web address is shown, not opened.
    tap(*page(), "Button_close");
    LoginModel::instance().noticeText = "javascript:alert(1)";
    login->showNotice();
    EXPECT_EQ(page()->state(), WebViewWin::State::NotWebAddress);
    // The time is appended before the page judges the text, so even a text that is not opened is
    // shown with the suffix.
    EXPECT_EQ(shown("Text_url"), "javascript:alert(1)?rand=1700000123");
    EXPECT_EQ(launcher.opened().size(), 1u);
}

TEST_F(WebViewWinTest, TheExitDialogAndAnyPopupHideAnOpenPage) {
    auto w = open<WebViewWin>(WebViewWin::kWindowName);
    w->showWebView("https://notice.example/n.html", "公告");
    // findVisibleView() leaves out hidden windows, which is what tells hidden from shown here; the
    // end of the test shows that hiding did not destroy the page.
    ASSERT_NE(ui().findVisibleView(WebViewWin::kWindowName), nullptr);
    Utils::showExitGameDialog();
    EXPECT_EQ(ui().findVisibleView(WebViewWin::kWindowName), nullptr) << "hidden";
    ASSERT_EQ(Popup::openPopups().size(), 1u);
    EXPECT_EQ(Popup::openPopups()[0]->uniqueKey(), std::optional<std::string>("ExitGameConfirm"));
    // Any box hides it too, once the window manager is loaded.
    ui().showWindow(WebViewWin::kWindowName);
    Popup::create("{c=32373b}提示");
    EXPECT_EQ(ui().findVisibleView(WebViewWin::kWindowName), nullptr) << "hidden by a popup";
    // Shown again by name, it is the same window with what it showed.
    EXPECT_EQ(ui().showWindow(WebViewWin::kWindowName), std::static_pointer_cast<GUIWindow>(w));
    EXPECT_EQ(shown("Text_url"), "https://notice.example/n.html");
}

}  // namespace
}  // namespace loginuitest
