// The role messages against the loopback game server: the role list with
// every count, role creation with its request and results, entering and
// the enter results.
#include "gamecore/model/GameModel.h"
#include "gamecore/state/GameStates.h"
#include "tests/login/LoginTest.h"
#include "tests/support/FloatingTips.h"

namespace logintest {
namespace {

// The server side of these tests is the fixture's peer; client state is read back through role(),
// the windows and the frames the peer has received.
class Roles : public LoginTest {
protected:
    void TearDown() override {
        // GameModel is a singleton, and an accepted creation leaves isFirstEnterGame() true in it.
        // Without the reset that value would reach the next test.
        GameModel::instance().reset();
        LoginTest::TearDown();
    }
    // Sends a message from the game server and waits until the client handled it.
    void serverSends(std::uint8_t sys, std::uint8_t sub, Bytes body) {
        peer.send(sys, sub, std::move(body));
        sync();
    }
};

// Each row answers the role list request with one body and checks all the outcomes, so a row that
// creates a role also proves that it neither enters nor logs in again.
TEST_F(Roles, TheRoleListLeadsToCreationEntryOrBackToTheServerChoice) {
    struct Case {
        const char* name;
        Bytes roles;
        bool creationClosed;
        std::vector<std::string> popups;
        bool createRoleOpened;
        bool entersFirstRole;
        bool logsInAgain;
    };
    // The count decides. 0 opens the creation window unless creation is closed, a positive count
    // enters with the first role, and a negative one is an error: -2 has its own text, while -7
    // falls to the general text with the number in brackets.
    const std::vector<Case> cases = {
        {"no role", roleList(0), false, {}, true, false, false},
        {"no role, creation closed",
         roleList(0),
         true,
         {"创角功能已关闭！详情请咨询客服人员或随时留意官网信息！"},
         false,
         false,
         true},
        {"three roles", roleList(3, 3), false, {}, false, true, false},
        {"server full", roleList(-2), false, {"感谢您对我们的支持，服务器已满！"}, false, false, true},
        {"another error", roleList(-7), false, {"查询角色列表失败[-7]"}, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The request counts below are absolute, so each row needs a fresh start: one first-login
        // request gets to the role list, and a second one is the return.
        restart();
        UpdateManager::instance().close_create_role = c.creationClosed;
        // Switched off beforehand, so that the check further down can tell whether the list
        // switched it on.
        native::SystemHelpers::setEnableIMELayout(false);
        reachRoleList(c.roles);
        ASSERT_TRUE(settle());
        advance(0.5);  // the loading window's two frames: registration, then the enter request

        EXPECT_EQ(popupTexts(), c.popups);
        EXPECT_FALSE(LoadingOverlay::isVisible());
        const auto create = window<ProbeCreateRole>("createRole");
        EXPECT_EQ(create != nullptr, c.createRoleOpened);
        if (create) {
            EXPECT_EQ(create->inits, 1);
            // The window's job and camp must match the second and third numbers it was opened
            // with.
            EXPECT_EQ(create->record, (std::vector<int>{2, 3, 0x0107}));
            EXPECT_EQ(create->job, 3);
            EXPECT_EQ(create->camp, 0x0107);
        }
        if (c.entersFirstRole) {
            ASSERT_TRUE(waitFor(255, 5, 1));
            // The listed ids start at 9001, so this id shows that the first of the three roles was
            // taken.
            EXPECT_EQ(framesOf(255, 5)[0].frame.body, Bytes(Body().i32(9001).str("corvel")));
            ASSERT_EQ(role().getRoleList().size(), 3u);
            // Comparing the second record also proves the field widths of the first: one field
            // read too short or too long would shift all that follows.
            EXPECT_EQ(role().getRoleList()[1], (RoleModel::RoleRecord{9002, "角色2", 1, 1, 30, 1, 2}));
            EXPECT_FALSE(role().getRoleName().has_value()) << "entering with a listed role names nothing";
            EXPECT_FALSE(LoadingWin::enterSuccState()) << "the bar waits for the enter result";
            EXPECT_TRUE(PacketRegister::hasRegistered()) << "every handler before the enter request";
        } else {
            EXPECT_TRUE(framesOf(255, 5).empty());
        }
        // Closed creation shows a popup too, but its count of 0 was still read as a list; the rows
        // with -2 and -7 leave the layout off.
        EXPECT_EQ(native::SystemHelpers::isIMELayoutEnabled(), c.popups.empty() || c.creationClosed)
            << "a readable list switches the input-method layout on";
        EXPECT_EQ(requestsTo("/login/first").size(), c.logsInAgain ? 2u : 1u) << "back to the server choice";
    }
}

// The result frame holds a role id and a result byte. 0 enters with that id; other results show a
// tip and keep the creation window open.
TEST_F(Roles, TheCreateRequestCarriesThePlatformTagAndItsResultDecides) {
    struct Case {
        int result;
        std::vector<std::string> tips;
        bool enters;
    };
    // 250 has a text of its own, and 251 stands for the rest, with its number put into the general
    // text.
    const std::vector<Case> cases = {
        {0, {}, true},
        {250, {"少仙真有文采，可惜该名已被占用"}, false},
        {251, {"创建失败[251]"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        restart();
        reachRoleList(roleList(0));
        ASSERT_NE(window<ProbeCreateRole>("createRole"), nullptr);
        role().applyCreateOneRole("新角色", 1, 1, 1, 1);
        ASSERT_TRUE(waitFor(255, 2, 1));
        EXPECT_EQ(framesOf(255, 2)[0].frame.body, Bytes(Body().str("新角色").i8(1).i8(1).i8(1).i8(1).str("corvel")));
        EXPECT_EQ(role().getCreateRoleInfo(), "新角色");

        // The result has to travel unsigned: as a signed byte 250 would read as -6 and 251 as -5,
        // and neither tip would match.
        serverSends(255, 2, Body().i32(4321).u8(static_cast<std::uint8_t>(c.result)));
        EXPECT_EQ(testsupport::floatingTips(), c.tips);
        // Gives the loading steps time to run, so that a missing enter request in the failing rows
        // means something.
        advance(0.5);
        if (c.enters) {
            ASSERT_TRUE(waitFor(255, 5, 1));
            // The role list was empty, so 4321 can only come from the creation result.
            EXPECT_EQ(framesOf(255, 5)[0].frame.body, Bytes(Body().i32(4321).str("corvel")));
            EXPECT_TRUE(GameModel::instance().isFirstEnterGame());
        } else {
            EXPECT_TRUE(framesOf(255, 5).empty());
            EXPECT_NE(window<ProbeCreateRole>("createRole"), nullptr) << "the creation window stays";
        }
    }
}

TEST_F(Roles, AnAcceptedEntryClosesTheLoginWindowsAndEntersTheSceneState) {
    reachRoleList(roleList(1, 1));
    // Opened by hand, so that its absence at the end shows it was closed.
    ui().showWindow("serverWin");
    advance(0.5);
    ASSERT_TRUE(waitFor(255, 5, 1));
    serverSends(255, 5, Body().u8(0));
    EXPECT_EQ(gameStateManager::instance().getStateId(), "SceneState");
    for (const char* name : {"loginWin", "serverWin", "createRole"}) EXPECT_EQ(ui().find_window(name), nullptr) << name;
    EXPECT_TRUE(LoadingWin::enterSuccState());
    EXPECT_TRUE(Popup::openPopups().empty());
}

TEST_F(Roles, ARefusedEntryClosesTheLoadingStepAndLogsInAgain) {
    reachRoleList(roleList(1, 1));
    // Refused before the loading window's step has run: the step is dropped.
    peer.send(255, 5, Body().u8(3));
    // Waits just until the first popup is open, so that the pending step is looked at before the
    // clock is moved on.
    ASSERT_TRUE(testsupport::pumpUntil([] { return !Popup::openPopups().empty(); }));
    EXPECT_FALSE(LoadingWin::hasPendingStep());
    EXPECT_EQ(popupTexts(), std::vector<std::string>{"进入游戏失败，请检查网络然后重试"});
    advance(0.25);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(framesOf(255, 5).empty());
    EXPECT_EQ(requestsTo("/login/first").size(), 2u) << "a new account login with the previous values";
    EXPECT_NE(gameStateManager::instance().getStateId(), "SceneState");
}

TEST_F(Roles, AShortRoleListIsLoggedAndChangesNothing) {
    // The count promises two roles, but the body ends after the id and name of the first. Nothing
    // of that first role may stay in the model either.
    Bytes shortList = Body().i32(kAccountId).i8(2).i32(9001).str("甲");
    reachRoleList(shortList);
    advance(0.25);
    EXPECT_TRUE(role().getRoleList().empty());
    EXPECT_TRUE(framesOf(255, 5).empty());
    EXPECT_TRUE(log->contains("PacketDispatcher Error")) << "the dispatcher's guard reports it";
}

}  // namespace
}  // namespace logintest
