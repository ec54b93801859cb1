// The login window and the role creation window drawn by the desktop
// backend in this process, with the loading overlay and the web-page window
// over them, written as screenshots into the build folder (loginshots/ under
// RPG_BUILD_DIR) and read back: their Chinese texts are drawn in their
// boxes. Skips without a display.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "common/Log.h"
#include "common/ResourcePaths.h"
#include "common/ui/LoadingOverlay.h"
#include "common/ui/UIManager.h"
#include "common/utils/RandomName.h"
#include "common/utils/Utils.h"
#include "engine/backend/sdl/ImageFile.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/login/view/CreateRole.h"
#include "gamecore/systems/login/view/LoginWin.h"
#include "outside/UpdateManager.h"
#include "outside/webview/WebViewWin.h"
#include "tests/native/TempDir.h"
#include "tests/support/RecordingUrlLauncher.h"
#include "tests/support/Display.h"
#include "tests/support/ShotWindow.h"

namespace {

using namespace engine;

class LoginShots : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::hasDisplay()) RPG_SKIP_WITHOUT_SCREEN() << "no display; scripts/test provides Xvfb";
        if (!window.open("login screenshots", dataDir_.path().string(), R"({"apk_version": "3.02.36"})", renderer_)) {
            RPG_SKIP_WITHOUT_SCREEN() << "the display cannot be opened";
        }
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        auto& ui = UIManager::instance();
        ui.reset();
        LoadingOverlay::reset();
        ui.init();
        ui.switchScene(scene.get());
        RoleModel::instance().reset();
        randomName::setRandomSource([] { return 0.5; });
        CreateRole::setSexDraw([] { return CreateRole::kMale; });
    }

    void TearDown() override {
        if (!window.isOpen()) return;
        LoadingOverlay::reset();
        UIManager::instance().reset();
        RoleModel::instance().reset();
        LoginModel::instance().reset();
        randomName::setRandomSource({});
        CreateRole::setSexDraw({});
        scene.reset();
        window.close();
    }

    // The login window with a server chosen, as the player sees it before start.
    static std::shared_ptr<LoginWin> openLoginWithServer() {
        auto login = UIManager::instance().showWindowAs<LoginWin>(LoginWin::kWindowName);
        if (!login) return nullptr;
        login->setIsEnter(true);
        login->setServerText("2", "%E5%BC%80%E5%8F%91%E4%BA%8C%E6%9C%8D", 5, 2);
        return login;
    }

    // Puts everything back and starts again drawing through another renderer.
    void reopenWith(RendererChoice renderer) {
        TearDown();
        renderer_ = renderer;
        SetUp();
    }

    testsupport::ShotWindow window{"loginshots"};
    ScenePtr scene;

private:
    RendererChoice renderer_ = RendererChoice::Sdl;
    nativetest::TempDir dataDir_;
};

TEST_F(LoginShots, TheLoginWindowShowsItsChineseTexts) {
    auto login = openLoginWithServer();
    ASSERT_NE(login, nullptr);
    const RgbaImage img = window.shoot("loginWin", 4);
    ASSERT_EQ(img.width, 1136);
    ASSERT_EQ(img.height, 640);

    auto server = login->seekWidgetByName<Text>("text_Server");
    testsupport::expectTextShows(window, img, server, "2服 开发二服");
    auto start = login->seekWidgetByName<Button>("button_Start");
    ASSERT_NE(start, nullptr);
    testsupport::expectCaptionShows(window, img, *start, "开始游戏");
    auto version = login->seekWidgetByName<Text>("Text_Version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getString().rfind("当前版本号：", 0), 0u) << version->getString();
    testsupport::expectTextShows(window, img, version, version->getString());
    // The background's sky in a corner: neither black nor a placeholder.
    const int top = 5;
    EXPECT_LT(img.channel(600, top, 0), 60);
    EXPECT_GT(img.channel(600, top, 2), img.channel(600, top, 0)) << "a blue night sky";
    // The background is one large image: all of its moon is drawn (a large
    // textured quad once lost the part beyond its diagonal).
    for (const auto& [x, y] : {std::pair{860, 130}, std::pair{888, 158}, std::pair{832, 102}, std::pair{884, 106}}) {
        EXPECT_GT(img.channel(x, y, 0), 200) << "the moon at " << x << ", " << y;
        EXPECT_GT(img.channel(x, y, 1), 190) << "the moon at " << x << ", " << y;
    }
}

// Both desktop renderers draw the login window alike: on nearly every pixel
// within a tolerance (filtering at the edges of scaled pictures differs).
TEST_F(LoginShots, TheLoginWindowLooksTheSameThroughSdlAndEs2) {
    ASSERT_NE(openLoginWithServer(), nullptr);
    const RgbaImage sdl = window.shoot("loginWin_sdl", 4);
    reopenWith(RendererChoice::Gles2);
    if (!window.isOpen()) RPG_SKIP_WITHOUT_SCREEN() << "the display cannot be opened for ES 2";
    if (window.backend.activeRenderer() != RendererChoice::Gles2)
        RPG_SKIP_WITHOUT_SCREEN() << "no OpenGL ES 2 context here";
    ASSERT_NE(openLoginWithServer(), nullptr);
    const RgbaImage gles = window.shoot("loginWin_gles2", 4);
    // Nearly every pixel close, and nearly all of them alike within a pixel's reach.
    EXPECT_GE(testsupport::agreement(sdl, gles, 24), 0.93);
    EXPECT_GE(testsupport::agreement(sdl, gles, 8, 1), 0.98);
}

TEST_F(LoginShots, TheRoleCreationWindowShowsItsChineseTexts) {
    auto create = UIManager::instance().showWindowAs<CreateRole>(CreateRole::kWindowName);
    ASSERT_NE(create, nullptr);
    const RgbaImage img = window.shoot("createRole", 40);  // the background and the reveal have come in
    ASSERT_EQ(img.width, 1136);

    auto name = create->nameField();
    ASSERT_FALSE(name->getString().empty());
    const std::string drawn = name->getString();
    testsupport::expectDrawnAsCopy(window, img, *name, "the random name in the name field",
                                   [&](Widget& copy) { dynamic_cast<TextField&>(copy).setString(drawn); });
    auto button = create->seekWidgetByName<Button>("btn_create_role");
    ASSERT_NE(button, nullptr);
    testsupport::expectCaptionShows(window, img, *button, "创建角色");
    testsupport::expectTextShows(window, img, create->seekWidgetByName<Text>("Text_man"), "男");
    // The title plate at the top right names the chosen school.
    auto school = create->seekWidgetByName<Text>("Text_title");
    testsupport::expectTextShows(window, img, school, "青云");
}

TEST_F(LoginShots, TheAccountEntryOverTheLoginWindowShowsItsTexts) {
    UIManager::instance().showWindow(LoginWin::kWindowName);
    auto enter = UIManager::instance().showWindow("enterWin");
    ASSERT_NE(enter, nullptr);
    auto field = enter->seekWidgetByName<TextField>("textfeld_Account");
    field->setString("player01");
    const RgbaImage img = window.shoot("enterWin", 4);
    testsupport::expectDrawnAsCopy(window, img, *field, "the account in the field",
                                   [](Widget& copy) { dynamic_cast<TextField&>(copy).setString("player01"); });
    auto login = enter->seekWidgetByName<Widget>("Image_login");
    ASSERT_NE(login, nullptr);
    testsupport::expectPictureShows(window, *login, "ui/login/btn_gold.png", "the login button");
    testsupport::expectTextShows(window, img, engine::seekWidgetByName<Text>(login.get(), "Text_login"), "登 录");
}

TEST_F(LoginShots, TheServerWindowShowsItsGroupsAndServers) {
    auto& role = RoleModel::instance();
    nlohmann::json servers = nlohmann::json::array();
    for (int i = 1; i <= 3; ++i) {
        servers.push_back({{"server_id", std::to_string(i)},
                           {"index", i},
                           {"status", i == 3 ? 99 : 3},
                           {"name", i == 1 ? "%E9%9D%92%E4%BA%91" : "%E5%90%88%E6%AC%A2"},
                           {"onlinedate", "8月1日"}});
    }
    role.setServerListDate(servers, true);
    role.setTotalServerNum(3);
    role.setRoleServers("1,2,3");
    UIManager::instance().showWindow(LoginWin::kWindowName);
    auto win = UIManager::instance().showWindow("serverWin");
    ASSERT_NE(win, nullptr);
    const RgbaImage img = window.shoot("serverWin", 4);
    // The titles on the group buttons, dark on their plates.
    auto group = win->seekWidgetByName<ListView>("ListView_1");
    ASSERT_NE(group, nullptr);
    ASSERT_GE(group->getItems().size(), 2u);
    const std::vector<std::string> titles{"已有角色", "推荐"};
    for (std::size_t i = 0; i < group->getItems().size(); ++i) {
        auto groupButton = std::dynamic_pointer_cast<Button>(group->getItems()[i]);
        ASSERT_NE(groupButton, nullptr);
        const std::string title = i < titles.size() ? titles[i] : groupButton->getTitleText();
        testsupport::expectCaptionShows(window, img, *groupButton, title, Color3B{0x5a, 0x3a, 0x1c});
    }
    // The server's name on its cell.
    auto cell = win->seekWidgetByName<Widget>("server_1");
    ASSERT_NE(cell, nullptr);
    testsupport::expectTextShows(window, img, engine::seekWidgetByName<Text>(cell.get(), "text_name"), "1服 青云");
}

TEST_F(LoginShots, TheLoadingOverlayDimsTheLoginScreenAndShowsItsText) {
    auto login = openLoginWithServer();
    ASSERT_NE(login, nullptr);
    const RgbaImage before = window.shoot("loginWin_beforeOverlay", 4);
    Utils::showLoadingBar("正在登录");
    const RgbaImage img = window.shoot("loadingOverlay", 30);
    ASSERT_EQ(img.width, 1136);

    // The label under the spinning images, drawn light over the dimmed screen.
    auto* label = LoadingOverlay::label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "正在登录");
    const testsupport::TextInk ink = testsupport::compareWithReference(window, img, *label, "正在登录");
    EXPECT_GT(ink.shown, 10) << "正在登录 below the centre is drawn";
    EXPECT_GT(ink.overlap, 0.99) << "正在登录 below the centre";
    // The black backdrop at 125 of 255 dims what is under it: the start
    // button's gold is far darker than without the overlay.
    auto start = login->seekWidgetByName<Button>("button_Start");
    // Each channel at the middle of the start button's plate comes down to
    // what is left of it under the backdrop.
    const Rect plate = testsupport::windowBox(*start);
    const int px = static_cast<int>(plate.getMidX()) - 100;
    const int py = static_cast<int>(plate.getMidY());
    const Color3B lit = testsupport::colourAt(before, px, py);
    const Color3B dimmed = testsupport::colourAt(img, px, py);
    EXPECT_GT(lit.r, 180) << "the gold plate before";
    EXPECT_NEAR(dimmed.r, lit.r * 130 / 255, 12) << "the screen under the overlay is dimmed";
    EXPECT_NEAR(dimmed.g, lit.g * 130 / 255, 12) << "the screen under the overlay is dimmed";
    EXPECT_NEAR(dimmed.b, lit.b * 130 / 255, 12) << "the screen under the overlay is dimmed";
    // The still ring and the spinning arc at the centre, at 0.6 of their size.
    // Each is found with the other put aside (the arc turns over the ring).
    auto* still = LoadingOverlay::stillImage();
    auto* spinning = LoadingOverlay::spinningImage();
    ASSERT_NE(still, nullptr);
    ASSERT_NE(spinning, nullptr);
    spinning->setVisible(false);
    testsupport::expectPictureShows(window, *still, still->getRenderFile(), "the still image");
    spinning->setVisible(true);
    still->setVisible(false);
    testsupport::expectPictureShows(window, *spinning, spinning->getRenderFile(), "the spinning arc");
    still->setVisible(true);
}

TEST_F(LoginShots, TheWebPageWindowShowsItsTitleAndAddress) {
    testsupport::ScopedRecordingLauncher launcher;
    UIManager::instance().showWindow(LoginWin::kWindowName);
    auto page = UIManager::instance().showWindowAs<WebViewWin>(WebViewWin::kWindowName);
    ASSERT_NE(page, nullptr);
    const std::string address = "https://notice.example/n.html?rand=1700000123";
    page->showWebView(address, "公告");
    ASSERT_EQ(launcher.opened(), std::vector<std::string>{address});
    const RgbaImage img = window.shoot("webviewWin", 4);

    testsupport::expectTextShows(window, img, page->seekWidgetByName<Text>("Text_title"), "公告");
    testsupport::expectTextShows(window, img, page->seekWidgetByName<Text>("Text_url"), address);
    testsupport::expectTextShows(window, img, page->seekWidgetByName<Text>("Text_state"), "已在浏览器中打开");
    auto close = page->seekWidgetByName<Widget>("Button_close");
    ASSERT_NE(close, nullptr);
    testsupport::expectCaptionShows(window, img, dynamic_cast<Button&>(*close), "关闭");
}

}  // namespace
