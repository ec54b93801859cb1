// The login window: the start flow (state check, then landing), the click
// guard, the state marks, the version label's log switch, the road of a
// phone with the platform SDK, and the repair. The notice button's page is
// in WebViewWinTest.
#include <filesystem>
#include <fstream>

#include "common/helpers/ResourceHelper.h"
#include "engine/animation/DragonBoneHelper.h"
#include "gamecore/systems/login/view/EnterWin.h"
#include "gamecore/systems/login/view/QuestionWin.h"
#include "native/storage/Preferences.h"
#include "native/time/Clock.h"
#include "tests/loginui/LoginUiTest.h"
#include "tests/support/ScriptedSdk.h"

namespace loginuitest {
namespace {

// Drives the login window by taps and checks what it shows, which windows it opens and which
// requests reach the loopback service. Most tests open the window with login() first and then set
// the state that a button looks at. Start depends on role().serverCallback: only true lets it go
// on, while unset or false makes the tap do nothing. Past that guard it needs a server and then a
// chosen entry, before it checks the server's state and lands. Platform, SDK and configuration
// have to be in place before the window opens.
class LoginWinTest : public LoginUiTest {
protected:
    std::shared_ptr<LoginWin> login() { return open<LoginWin>(LoginWin::kWindowName); }
};

TEST_F(LoginWinTest, OpensWithNoServerTheVersionAndTheSwitchFlagOfTheDesktop) {
    // Written before the window opens, so that the label has a version to show behind its fixed
    // text.
    native::Preferences::shared().setStringForKey("local_version", "3.02.40");
    auto w = login();
    ASSERT_NE(w, nullptr);
    // No server is the text "0", not an empty string, although the label itself is empty.
    EXPECT_EQ(w->server(), "0");
    EXPECT_FALSE(w->isEnter());
    EXPECT_EQ(widget<engine::Text>(*w, "text_Server")->getString(), "");
    EXPECT_EQ(widget<engine::Text>(*w, "Text_Version")->getString(), "当前版本号：3.02.40");
    EXPECT_EQ(widget<engine::ImageView>(*w, "Image_logo")->getRenderFile(), LoginWin::kLogoImage);
    EXPECT_EQ(LoginModel::instance().getexchangeAcount(), 0) << "no SDK on the desktop";
    // The animated background lies behind the layout.
    bool backdrop = false;
    for (const auto& child : w->view->getChildren()) {
        // The backdrop is known by its order of -1, below the default 0, and by the animation node
        // it holds first. The check for children comes before front(), which must not be called on
        // an empty list.
        if (child->getLocalZOrder() == -1 && !child->getChildren().empty() &&
            std::dynamic_pointer_cast<engine::DragonBoneNode>(child->getChildren().front())) {
            backdrop = true;
        }
    }
    EXPECT_TRUE(backdrop);
    EXPECT_FALSE(log->contains("[ERROR]")) << log->text();
}

TEST_F(LoginWinTest, StartWithoutAServerAsksToChooseOne) {
    auto w = login();
    // Marks the list request as answered. Without this the tap would stop at the guard and no tip
    // would appear.
    role().serverCallback = true;
    tap(*w, "button_Start");
    EXPECT_EQ(tips(), std::vector<std::string>{"请选择服务器"});
    EXPECT_TRUE(requestsTo("/login/").empty()) << "no landing";
}

TEST_F(LoginWinTest, StartDoesNothingWhileAListRequestOrAStateCheckIsOut) {
    auto w = login();
    // Unset and false are both tried, as each must hold the tap back without a tip and without a
    // request.
    for (std::optional<bool> flag : {std::optional<bool>{}, std::optional<bool>{false}}) {
        role().serverCallback = flag;
        tap(*w, "button_Start");
    }
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(service.requestCount(), 0u);
}

TEST_F(LoginWinTest, StartChecksTheChosenServerThenLandsOnIt) {
    useAppConfig("");
    ServerParms::instance();
    // useAppConfig("") supplies no address for the state check, so it is set on Config directly.
    Config::instance().server_status_url = service.url("/login/serverState");
    // Server 7 is the recommended one and there are no role servers, so the login chooses 7 by
    // itself. The encoded name decodes to 七服, which gives the label "7服 七服".
    serveList(Json::array({server(7, 3, "%E4%B8%83%E6%9C%8D")}), 1, "", "7");
    serveJson("/login/serverState", Json{{"status", 3}, {"canEnter", true}});
    // Only the sending of the landing request is checked, so its answer plays no part in the
    // expectations.
    serveJson("/login/", Json{{"status", 2}});
    auto w = login();
    loginAndList();
    ASSERT_EQ(w->server(), "7") << "the automatic choice";
    EXPECT_EQ(widget<engine::Text>(*w, "text_Server")->getString(), "7服 七服");

    tap(*w, "button_Start");
    EXPECT_EQ(role().serverCallback, false) << "the check is out";
    tap(*w, "button_Start");  // a second press while it is out starts nothing
    // Covers two requests in a row: the answer to the state check starts the landing, and the pump
    // goes on until that one has been handled as well.
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsTo("/login/serverState").size(), 1u);
    EXPECT_NE(requestsTo("/login/serverState").front().query.find("serverid=7"), std::string::npos);
    ASSERT_EQ(requestsTo("/login/").size(), 1u) << "landing after the check";
    EXPECT_NE(requestsTo("/login/").front().query.find("serverid=7"), std::string::npos);
    Config::instance().server_status_url.reset();
}

TEST_F(LoginWinTest, StartWithoutAChosenEntryAsksToLogInFirst) {
    auto w = login();
    // Fills label and server id only; no entry is chosen, so isEnter() stays false. Start
    // therefore gets past "请选择服务器", which belongs to server "0", and stops at the next question.
    w->setServerText("3", "%E4%B8%89", 3, 3);
    ASSERT_FALSE(w->isEnter());
    role().serverCallback = true;
    tap(*w, "button_Start");
    EXPECT_EQ(tips(), std::vector<std::string>{"请先登录账户"});
}

TEST_F(LoginWinTest, TwoAccountClicksWithinASecondAreTooFast) {
    // Time moves only through advance(), so the gaps between clicks are exact however long the
    // test itself takes.
    native::ScopedFakeClock clock(1700000000.0);
    auto w = login();
    struct Case {
        double after;  // seconds after the previous click
        bool passes;
    };
    // Each gap counts from the previous click, refused or not. The clicks fall at 0, 0.4, 1.4, 3.4
    // and 4.6 seconds, in whole seconds 0, 0, 1, 3 and 4: the step of two passes, while a step of
    // one is refused, even at a gap of 1.2.
    const std::vector<Case> cases = {{0.0, true}, {0.4, false}, {1.0, false}, {2.0, true}, {1.2, false}};
    int tipsBefore = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        clock.advance(c.after);
        // Closes the window of an earlier round, so that one found after the tap can only come
        // from this tap.
        ui().hide_window(EnterWin::kWindowName);
        tap(*w, "button_Account");
        if (c.passes) {
            EXPECT_NE(window<EnterWin>(EnterWin::kWindowName), nullptr) << "the account entry opens";
            EXPECT_EQ(static_cast<int>(tips().size()), tipsBefore);
        } else {
            EXPECT_EQ(window<EnterWin>(EnterWin::kWindowName), nullptr);
            ASSERT_EQ(static_cast<int>(tips().size()), tipsBefore + 1);
            EXPECT_EQ(tips().back(), "请勿操作太快");
            tipsBefore = static_cast<int>(tips().size());
        }
    }
}

TEST_F(LoginWinTest, TheStateMarkFollowsTheTableAndAnUnknownStateShowsMarkThree) {
    auto w = login();
    // Pairs of state and expected mark. State 42 falls back to mark 3 here, whereas the cells of
    // the server window show mark 1 for it, so the two fallbacks must stay separate.
    const std::vector<std::pair<int, int>> marks = {{0, 3}, {1, 1},  {2, 2},  {3, 2},  {4, 3},
                                                    {5, 2}, {10, 3}, {99, 3}, {42, 3}, {-1, 3}};
    for (const auto& [state, mark] : marks) {
        SCOPED_TRACE(state);
        w->setServerText("12", "%E4%B8%80%E6%9C%8D", state, 12);
        EXPECT_EQ(widget<engine::ImageView>(*w, "Server_state")->getRenderFile(),
                  "ui/login/serverState_" + std::to_string(mark) + ".png");
        EXPECT_EQ(w->server(), "12");
        // The window keeps the name in its encoded form and decodes it only for the label.
        EXPECT_EQ(w->serverName(), "%E4%B8%80%E6%9C%8D");
        EXPECT_EQ(widget<engine::Text>(*w, "text_Server")->getString(), "12服 一服");
    }
    EXPECT_FALSE(w->isEnter()) << "setServerText leaves Is_enter alone";
}

TEST_F(LoginWinTest, TheSecondTapOnTheVersionSwitchesTheLogOn) {
    auto w = login();
    auto version = widget<engine::Text>(*w, "Text_Version");
    // Holds only because resetAll() silences the log before each test; the switch outlives the
    // window.
    ASSERT_FALSE(Log::isPrintToRelease());
    tap(*version);
    EXPECT_FALSE(Log::isPrintToRelease());
    tap(*version);
    EXPECT_TRUE(Log::isPrintToRelease());
    tap(*version);
    EXPECT_TRUE(Log::isPrintToRelease()) << "only the second tap switches";
}

TEST_F(LoginWinTest, ServerButtonAndQuestionsOpenTheirWindows) {
    auto w = login();
    tap(*w, "button_Server");
    EXPECT_NE(ui().find_window("serverWin"), nullptr) << "at any time on the desktop, also without a list";
    // Closed before the next tap, which is only a position on the screen and could otherwise land
    // on this window.
    ui().hide_window("serverWin");
    tap(*w, "button_Question");
    auto questions = window<QuestionWin>(QuestionWin::kWindowName);
    ASSERT_NE(questions, nullptr);
    ASSERT_NE(questions->shownText(), nullptr) << "filled through registerTouchEvent";
    EXPECT_EQ(widget<engine::Text>(*questions, "Text_titile")->getString(), "常见问题");
}

// A phone with the platform SDK: start and account go through the SDK login;
// the server button waits for it.
TEST_F(LoginWinTest, OnAPhoneWithTheSdkStartLogsInThroughTheSdkAndNeverLands) {
    native::ScopedFakeClock clock(1700000000.0);
    // Platform and SDK come before login(), since the opened window already has the account flag
    // at 1, against 0 on the desktop.
    engineHelper::setTargetPlatform(TargetPlatform::Android);
    testsupport::ScriptedSdk::install();
    auto w = login();
    ASSERT_EQ(LoginModel::instance().getexchangeAcount(), 1);
    role().serverCallback = true;
    tap(*w, "button_Start");
    tap(*w, "button_Server");
    EXPECT_EQ(ui().find_window("serverWin"), nullptr) << "not before the SDK login";
    // Two taps but one call: Start asks the SDK to log in, while the server button neither opens
    // its window nor calls the SDK.
    EXPECT_EQ(testsupport::ScriptedSdk::installedCalls(), std::vector<std::string>{"login"});
    EXPECT_TRUE(requestsTo("/login/").empty());

    // After the SDK login the account button switches the account: the label
    // empties, the chosen server and its mark stay.
    LoginModel::instance().setexchangeAcount(0);
    w->setServerText("5", "%E4%BA%94", 2, 5);
    // The fake clock has stood still since the start. Three seconds put the account click clear of
    // the click guard.
    clock.advance(3);
    tap(*w, "button_Account");
    EXPECT_EQ(LoginModel::instance().getexchangeAcount(), 1);
    EXPECT_EQ(widget<engine::Text>(*w, "text_Server")->getString(), "");
    EXPECT_EQ(w->server(), "5");
    EXPECT_EQ(widget<engine::ImageView>(*w, "Server_state")->getRenderFile(), "ui/login/serverState_2.png");
    EXPECT_EQ(testsupport::ScriptedSdk::installedCalls(), (std::vector<std::string>{"login", "login"}));
}

TEST_F(LoginWinTest, TheBriselBuildHidesTheApprovalNumberOnIPhonesOnly) {
    struct Case {
        TargetPlatform platform;
        bool shown;
    };
    for (const auto& c : {Case{TargetPlatform::iPhone, false}, Case{TargetPlatform::Android, true}}) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        // The window of the first round is closed so that the second opens under its own platform
        // and configuration. On the iPhone the text is left empty as well as hidden.
        ui().hide_window(LoginWin::kWindowName);
        useAppConfig(R"("plat_flag": "brisel", "banhaoinfo": "审批文号 123")");
        engineHelper::setTargetPlatform(c.platform);
        auto w = login();
        auto approval = widget<engine::Text>(*w, "Text_des_0");
        EXPECT_EQ(approval->isVisible(), c.shown);
        EXPECT_EQ(approval->getString(), c.shown ? "审批文号 123" : "");
    }
}

TEST_F(LoginWinTest, TheRepairDeletesTheUpdatesAndRecordsThePackageVersion) {
    useAppConfig(R"("apk_version": "3.02.36")");
    const std::filesystem::path writable = resourceHelper::getWritablePath();
    // Two files lie in the folders that the repair removes; the third lies outside them and shows
    // that the rest of the writable directory is kept.
    for (const char* file : {"src/a.lua", "res/ui/b.png", "keep/c.txt"}) {
        std::filesystem::create_directories((writable / file).parent_path());
        std::ofstream(writable / file) << "x";
    }
    auto w = login();
    tap(*w, "Button_Revert");
    ASSERT_EQ(Popup::openPopups().size(), 1u);
    auto ask = Popup::openPopups().front();
    EXPECT_EQ(ask->content(), "是否确定清除缓存修复异常？");
    EXPECT_EQ(ask->captions(), (std::vector<std::string>{"确定", "取消"}));
    ask->clickCancel();
    EXPECT_TRUE(std::filesystem::exists(writable / "src/a.lua")) << "cancel changes nothing";

    tap(*w, "Button_Revert");
    // Cancel has closed the first question, so the only popup open is the one from the second tap.
    Popup::openPopups().front()->clickOk();
    EXPECT_FALSE(std::filesystem::exists(writable / "src/a.lua"));
    EXPECT_FALSE(std::filesystem::exists(writable / "res/ui"));
    EXPECT_TRUE(std::filesystem::exists(writable / "keep/c.txt")) << "only the two update folders";
    // The repair writes apk_version from the configuration to both keys, so the recorded version
    // is that of the package again once the updates are gone.
    EXPECT_EQ(native::Preferences::shared().getStringForKey("local_version"), "3.02.36");
    EXPECT_EQ(native::Preferences::shared().getStringForKey("last_clean_ver"), "3.02.36");
    // The question has closed and only the closing message is left.
    ASSERT_EQ(Popup::openPopups().size(), 1u);
    EXPECT_EQ(Popup::openPopups().front()->content(), "修复完成，请关闭游戏再打开");
}

}  // namespace
}  // namespace loginuitest
