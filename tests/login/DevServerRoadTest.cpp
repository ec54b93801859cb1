// The whole login road against the development server in process: the
// account login and its server list, a page of servers, the state check of
// the chosen server, the landing, the handshake, an empty role list, role
// creation and entering the game; then a second run of the road, which
// finds the created role and enters with it at once.
#include "gamecore/model/GameModel.h"
#include "gamecore/model/WholeModel.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/state/GameStates.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "native/text/Percent.h"
#include "tests/login/LoginTest.h"
#include "tests/support/FloatingTips.h"
#include "tools/devserver/DevServer.h"

namespace logintest {
namespace {

class DevServerRoad : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        devserver::DevServerOptions options;
        options.httpPort = 0;
        options.gamePort = 0;
        dev = std::make_unique<devserver::DevServer>(options);
        const std::string config = fmt::format(R"({{"default_account_password": "{}", "plat_id": 3, "ditch_id": 7,
                                                  "server_list": "{}"}})",
                                               kFixedPassword, dev->url("/login/"));
        ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().loadFromText(config));
        Config::load();
        Config::instance().server_status_url = dev->url("/login/serverState");
        ServerParms::instance().serverDataUrl = dev->url("/login/getServerList");
    }
    void TearDown() override {
        native::ClientSocketProxy::reset();
        GameModel::instance().reset();
        GameSceneModel::instance().fini();
        WholeModel::instance().fini();
        LoginTest::TearDown();
        dev.reset();
    }

    static std::string state() { return gameStateManager::instance().getStateId(); }

    // The account login with the name given, or the login state's own
    // login with the saved name; then the state check and the landing.
    void logInAndLand(const std::optional<std::string>& account) {
        if (account) {
            openLoginWin();
            role().sendNameAndPw(*account, LoginModel::defaultAccountPassword(), false, true);
        } else {
            ASSERT_FALSE(LoadingOverlay::isVisible()) << "in the game no login bar shows";
            advance(0.25);  // the login state's start
            ASSERT_TRUE(LoadingOverlay::isVisible() && LoadingOverlay::text() == "正在登录")
                << "the login state logs in with the saved name";
            EXPECT_EQ(role().accountName(), "walker01");
        }
        ASSERT_TRUE(settle());
        ASSERT_EQ(role().getAllServerList().size(), 3u);
        ASSERT_EQ(role().getSelectedServerData()->serverID, "2") << "the recommended or the last server";
        role().refreshSelectServerState([] { role().landToGameServer(role().getSelectedServerData()); });
        ASSERT_TRUE(settle());
        ASSERT_TRUE(role().getCurrentServerData()) << "the state check let the landing go";
    }

    // The loading window's step sends the enter request at its frame; the
    // accepted entry switches to the scene state.
    void enterTheScene() {
        ASSERT_TRUE(testsupport::pumpUntil([] { return LoadingWin::hasPendingStep(); })) << "no entry prepared";
        EXPECT_FALSE(LoadingWin::enterSuccState());
        advance(0.5);
        ASSERT_TRUE(testsupport::pumpUntil([] { return state() == "SceneState"; })) << "the entry was not accepted";
    }

    std::unique_ptr<devserver::DevServer> dev;
};

TEST_F(DevServerRoad, ListLandingHandshakeRoleListCreationAndEntry) {
    logInAndLand("walker01");
    EXPECT_EQ(role().getServerDataByIndex(3)->state, MAINTAIN_SERVER_STATE);
    EXPECT_EQ(native::percentDecode(role().getServerDataByIndex(1)->servername), "开发一服");

    // A page of the server window.
    role().reqServerDataByKey(1, 10, "1_10");
    ASSERT_TRUE(settle());
    EXPECT_TRUE(role().haveServerData("1_10"));

    // No role yet: the creation window.
    ASSERT_TRUE(testsupport::pumpUntil([] { return ui().find_window("createRole") != nullptr; }))
        << "the role list did not lead to role creation";
    EXPECT_TRUE(role().getRoleList().empty());
    EXPECT_EQ(role().getDefaultRole().size(), 3u);
    EXPECT_EQ(role().getDefaultRole()[2], 0x0007);
    EXPECT_TRUE(native::SystemHelpers::isIMELayoutEnabled());

    role().applyCreateOneRole("行者青云", 0, 1, 1, 1);
    enterTheScene();
    EXPECT_TRUE(GameModel::instance().isFirstEnterGame());
    EXPECT_EQ(role().getCreateRoleInfo(), "行者青云");
    EXPECT_TRUE(LoadingWin::enterSuccState());
    for (const char* name : {"loginWin", "createRole"}) EXPECT_EQ(ui().find_window(name), nullptr) << name;
    EXPECT_EQ(role().getLoginInfo()->serverID, "2");
    EXPECT_EQ(role().getServerNameHadLogin(), "开发二服");
    EXPECT_TRUE(Popup::openPopups().empty());
    // The hero's money comes with the first data after the entry, which the
    // state's switch does not wait for.
    testsupport::pumpUntil([] { return !CenterNotice::shown().empty(); });
    EXPECT_EQ(CenterNotice::shown(), std::vector<std::string>{"你获得888元宝"})
        << "the gain notice of the hero's money alone: the road itself shows no notice";
    EXPECT_EQ(testsupport::floatingTips(), std::vector<std::string>{});

    // The second road, from the login state: the saved name logs in, the
    // role is listed and entered at once, no creation.
    gameStateManager::instance().setState(loginState::instance());
    ASSERT_NE(window<ProbeLoginWin>("loginWin"), nullptr);
    logInAndLand(std::nullopt);
    enterTheScene();
    ASSERT_EQ(role().getRoleList().size(), 1u);
    EXPECT_EQ(role().getRoleList()[0].name, "行者青云");
    EXPECT_EQ(ui().find_window("createRole"), nullptr) << "an account with a role does not create one";
    EXPECT_EQ(role().getLastLoginServerId(), "2") << "the service remembers the server entered";
    EXPECT_TRUE(Popup::openPopups().empty());
    gameStateManager::instance().fini();
}

}  // namespace
}  // namespace logintest
