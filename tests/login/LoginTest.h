// Fixture of the login-road tests: a headless director (virtual time in
// frames of 0.25 s), the window manager with small probe windows under the
// login road's window names, a temporary data directory for the preferences
// and the credential file, a loopback account service and a loopback game
// server, and every model of the road back at its start.
//
// Two ways to let time pass: pumpUntil/settle run only the native pollers
// (HTTP replies and socket events, no virtual time); advance() runs whole
// frames (pollers and the director).
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "common/Log.h"
#include "common/helpers/EngineHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/LoadingOverlay.h"
#include "common/ui/UIManager.h"
#include "config/Config.h"
#include "config/ServerParms.h"
#include "engine/layout/LayoutLoader.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/lang/Strings.h"
#include "gamecore/net/HttpRequest.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/CatalogueModule.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/register/PacketRegister.h"
#include "gamecore/state/gameStateManager.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/loading/FeatureModules.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/login/model/HttpAutoReconnect.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/LoginStrings.h"
#include "gamecore/systems/login/model/LoginViews.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "native/config/CCAppConfig.h"
#include "native/net/ClientSocketProxy.h"
#include "native/platform/Pollers.h"
#include "native/sdk/YRHelper.h"
#include "native/storage/CredentialStore.h"
#include "native/storage/DataDir.h"
#include "native/storage/Preferences.h"
#include "native/system/SystemHelpers.h"
#include "outside/UpdateManager.h"
#include "tests/engine/EngineTest.h"
#include "tests/native/TempDir.h"
#include "tests/support/AccountService.h"
#include "tests/support/GameServerPeer.h"
#include "tests/support/Pump.h"
#include "tests/support/ResourceOverlay.h"
#include "tests/support/RoadReset.h"
#include "tests/support/WireBody.h"

namespace logintest {

using Json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;
using testsupport::AccountService;
using testsupport::GameServerPeer;
using testsupport::RecordedRequest;
using testsupport::Reply;

// The values of the tests. None of the secrets may ever reach the log.
inline constexpr const char* kAccount = "player01";
inline constexpr const char* kPassword = "pw-Secret-5521";
inline constexpr const char* kFixedPassword = "246810";  // the configured account password
inline constexpr const char* kLoginKey = "lk-Hidden-4410";
inline constexpr const char* kGameKey = "gk-Hidden-7302";
inline constexpr std::int32_t kAccountId = 770001;
inline constexpr int kProbeSys = 250;

using testsupport::Body;
using testsupport::frame;

// ---- probe windows under the road's window names ----------------------------------

class ProbeWindow : public GUIWindow {
public:
    ProbeWindow(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param)
        : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {}
};

class ProbeLoginWin : public ProbeWindow, public LoginWinView {
public:
    using ProbeWindow::ProbeWindow;
    struct Shown {
        std::string id;
        std::string name;
        int state;
        int index;
        bool operator==(const Shown&) const = default;
    };
    std::string server() const override { return server_; }
    bool isEnter() const override { return isEnter_; }
    void setIsEnter(bool flag) override { isEnter_ = flag; }
    void setServerText(const std::string& id, const std::string& name, int state, int index) override {
        server_ = id;
        shown.push_back({id, name, state, index});
    }
    void showNotice() override { ++notices; }

    std::string server_ = "0";
    bool isEnter_ = false;
    std::vector<Shown> shown;
    int notices = 0;
};

class ProbeServerWin : public ProbeWindow, public ServerWinView {
public:
    using ProbeWindow::ProbeWindow;
    void updateRightList() override { ++redraws; }
    int redraws = 0;
};

class ProbeCreateRole : public ProbeWindow, public CreateRoleView {
public:
    using ProbeWindow::ProbeWindow;
    void init(const std::vector<int>& defaultRole, int job, int camp) override {
        record = defaultRole;
        this->job = job;
        this->camp = camp;
        ++inits;
    }
    std::vector<int> record;
    int job = -1;
    int camp = -1;
    int inits = 0;
};

class ProbeWebView : public ProbeWindow, public WebPageView {
public:
    using ProbeWindow::ProbeWindow;
    void showWebView(const std::string& url, const std::string& title) override {
        this->url = url;
        this->title = title;
    }
    std::string url;
    std::string title;
};

// ---- the fixture ---------------------------------------------------------------------

class LoginTest : public enginetest::EngineTest {
protected:
    static constexpr const char* kProbeLayout = "logintest/probe";

    void SetUp() override {
        EngineTest::SetUp();
        // The credential store of the test's data directory, never a desktop keyring.
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        // A folder of its own for each start, so a restart finds no earlier preference.
        const auto runDir = dataDir_.path() / ("run" + std::to_string(++runs_));
        native::setDataDir(runDir.string());
        writeLayout(kProbeLayout, R"({"root": {"kind": "Layout", "name": "root", "size": [100, 100]}})");
        engine::LayoutLoader::instance().purgeCache();
        engine::LayoutLoader::instance().setRoot(layoutRoot_.path());
        resetAll();
        ui().init();
        ui().switchScene(scene.get());
        ui().registerWindow<ProbeLoginWin>("loginWin", kProbeLayout);
        ui().registerWindow<ProbeServerWin>("serverWin", kProbeLayout);
        ui().registerWindow<ProbeCreateRole>("createRole", kProbeLayout);
        ui().registerWindow<ProbeWebView>("webviewWin", kProbeLayout);
        ui().registerWindow<ProbeWindow>("enterWin", kProbeLayout);
        // The real loading window over its own layout, with an empty module
        // list: its first frame registers the handlers, its second sends the
        // enter request.
        copyLayout(LoadingWin::kLayout);
        ui().registerWindow<LoadingWin>(LoadingWin::kWindowName, LoadingWin::kLayout);
        resources_.write(FeatureModules::kTableFile, R"({"systems_init_list": []})");
        resources_.use();
        FeatureModules::reset();
        useAppConfig("");
        probes_ = 0;
        loadAllProtocols();
        CatalogueModule probe(kProbeSys);
        probe.none(1);
        probe.install();
        PacketDispatcher::register_protocol_callback(kProbeSys, 1, [this](const ProtocolArgs&) { ++probes_; });
        log = std::make_unique<native::ScopedLogCapture>();
    }

    void TearDown() override {
        log.reset();
        resetAll();
        native::CCAppConfig::sharedAppConfig().clear();
        Config::load();
        engine::LayoutLoader::instance().setRoot({});
        engine::LayoutLoader::instance().purgeCache();
        native::setDataDir("");
        EngineTest::TearDown();
    }

    static void resetAll() {
        testsupport::resetTheRoadIn();
        LoadingWin::reset();
        FeatureModules::reset();
        gameStateManager::instance().reset();
        UIManager::instance().reset();
        UpdateManager::instance().reset();
        ServerParms::reset();
        EntityManager::instance().fini(false);
        Popup::destroyAll();
        LoadingOverlay::reset();
        native::YRHelper::reset();
        engineHelper::reset();
        Log::silencePrint();
    }

    // The application configuration: the account service as the login
    // address, the fixed account password of the tests, plat_id 3, ditch_id 7
    // and the members given (without braces).
    void useAppConfig(const std::string& members) {
        std::string json = std::string(R"({"default_account_password": ")") + kFixedPassword +
                           R"(", "plat_id": 3, "ditch_id": 7, "server_list": ")" + service.url("/login/") + "\"";
        if (!members.empty()) json += ", " + members;
        json += "}";
        ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().loadFromText(json));
        Config::load();
    }

    static UIManager& ui() { return UIManager::instance(); }
    static RoleModel& role() { return RoleModel::instance(); }

    // A layout of the client's own resources into the test's layout folder.
    void copyLayout(const std::string& path) {
        std::ifstream in("res/ui/" + path + ".json");
        writeLayout(path, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    void writeLayout(const std::string& path, const std::string& json) {
        const auto file = layoutRoot_.path() / "res" / "ui" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    template <typename T>
    static std::shared_ptr<T> window(const char* name) {
        return std::dynamic_pointer_cast<T>(ui().find_window(name));
    }
    static std::shared_ptr<ProbeLoginWin> openLoginWin() { return ui().showWindowAs<ProbeLoginWin>("loginWin"); }

    // ---- time ----

    // Until every HTTP request of the queue has been answered and handled.
    static bool settle() {
        return testsupport::pumpUntil([] { return !HttpRequest::busy() && HttpRequest::waitingCount() == 0; });
    }
    // Whole frames of 0.25 s (an exact binary fraction: no drift).
    void advance(double seconds) {
        const int frames = static_cast<int>(seconds / 0.25 + 0.5);
        for (int i = 0; i < frames; ++i) {
            native::pollAll();
            step(1, 0.25f);
        }
    }

    // ---- the account service ----

    // A server element of a list reply.
    static Json server(const std::string& id, int index, std::optional<int> state = 3, std::string name = "") {
        Json s{{"server_id", id},  {"merge_id", id}, {"index", index},
               {"ip", "10.0.0.1"}, {"port", "7001"}, {"onlinedate", "2025-08-01 10:00"}};
        if (state) s["status"] = *state;
        if (!name.empty()) s["name"] = name;
        return s;
    }
    // A successful list reply with these servers, the game peer as login server.
    Json listReply(Json servers, const std::string& recommended = "", const std::string& last = "") {
        return Json{{"status", 1},
                    {"account", kAccount},
                    {"total_server_num", servers.size()},
                    {"last_server_id", last},
                    {"dau_server_all", ""},
                    {"tuijian_server", recommended},
                    {"server_addr", GameServerPeer::host()},
                    {"login_port", peer.port()},
                    {"server_list", std::move(servers)}};
    }
    void serveJson(const std::string& path, const Json& body) {
        service.route("GET", path, Reply{200, body.dump(), "application/json"});
    }
    void serveList(const Json& body) { serveJson("/login/first", body); }
    Json landingReply() const { return Json{{"status", 1}, {"pw", kLoginKey}, {"is_gm", 0}, {"chat_level", 1}}; }
    // The requests to the path since the test (or its last restart) began.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<RecordedRequest> out;
        const auto all = service.requests();
        for (std::size_t i = requestMark_; i < all.size(); ++i) {
            if (all[i].path == path) out.push_back(all[i]);
        }
        return out;
    }
    // Pumps until the path has had `count` requests since the mark.
    bool waitForRequests(const std::string& path, std::size_t count) {
        return testsupport::pumpUntil([&] { return requestsTo(path).size() >= count; });
    }
    // A fresh start inside one test (the cases of a table): every model back
    // at its start, the service's and the peer's earlier records left behind.
    void restart() {
        TearDown();
        SetUp();
        requestMark_ = service.requestCount();
        peerMark_ = peer.receivedCount();
    }

    // The account login, up to its handled list reply.
    void loginAndList(const std::string& account = kAccount, const std::string& password = kPassword,
                      bool changed = false) {
        role().sendNameAndPw(account, password, changed, true);
        ASSERT_TRUE(settle());
    }

    // ---- the game server ----

    // The login server accepts and names the peer itself as the game server;
    // the game server accepts; the role list is `roles`.
    void scriptGameServer(Bytes roles) {
        const int port = peer.port();
        peer.setReply(1, 0, [port](const native::Frame&) {
            return std::vector<native::Frame>{
                frame(1, 0, Body().u8(0).i32(kAccountId).str(GameServerPeer::host()).i32(port).str("").str(kGameKey))};
        });
        peer.setReply(255, 1,
                      [](const native::Frame&) { return std::vector<native::Frame>{frame(255, 1, Body().u8(0))}; });
        peer.setReply(255, 4, [roles](const native::Frame&) {
            return std::vector<native::Frame>{frame(255, 4, roles), frame(kProbeSys, 1)};
        });
    }
    std::vector<testsupport::PeerReceived> framesOf(int sys, int sub) const {
        std::vector<testsupport::PeerReceived> out;
        const auto all = peer.received();
        for (std::size_t i = peerMark_; i < all.size(); ++i) {
            if (all[i].frame.systemId == sys && all[i].frame.subId == sub) out.push_back(all[i]);
        }
        return out;
    }
    bool waitFor(int sys, int sub, std::size_t count) {
        return testsupport::pumpUntil([&] { return framesOf(sys, sub).size() >= count; });
    }
    // Until the client has handled everything the peer sent before the probe.
    bool waitForProbe(int count = 1) {
        return testsupport::pumpUntil([&] { return probes_ >= count; });
    }
    void sync() {
        const int want = probes_ + 1;
        peer.send(kProbeSys, 1);
        ASSERT_TRUE(waitForProbe(want));
    }

    // A role list body: account id, count, the roles, default role, least-chosen job, camps.
    static Bytes roleList(int count, int roles = 0) {
        Body b;
        b.i32(kAccountId).i8(static_cast<std::int8_t>(count));
        for (int i = 0; i < roles; ++i) {
            b.i32(9001 + i)
                .str("角色" + std::to_string(i + 1))
                .u8(1)
                .u8(static_cast<std::uint8_t>(i % 2))
                .u8(30)
                .u8(1)
                .u8(2);
        }
        if (count >= 0) b.u8(2).u8(3).u16(0x0107);
        return b;
    }

    // The whole road from the account login to the role list: a list with
    // server 12 (chosen automatically), the landing, the handshake.
    void reachRoleList(Bytes roles) {
        scriptGameServer(std::move(roles));
        serveList(listReply(Json::array({server("12", 1, 3, "%E4%B8%80%E6%9C%8D")}), "12"));
        serveJson("/login/", landingReply());
        openLoginWin();
        loginAndList();
        ASSERT_EQ(role().getSelectedServerData()->serverID, "12");
        role().landToGameServer(role().getSelectedServerData());
        ASSERT_TRUE(settle());
        ASSERT_TRUE(waitFor(255, 4, 1)) << "the role list was not asked for";
        // Handled: the probe behind it arrived, or a refusal closed the connection first.
        ASSERT_TRUE(testsupport::pumpUntil([this] { return probes_ >= 1 || !Popup::openPopups().empty(); }));
    }

    std::string notice(int id) const { return STRING(id).value_or("?"); }
    static std::vector<std::string> popupTexts() {
        std::vector<std::string> out;
        for (const auto& box : Popup::openPopups()) out.push_back(box->content());
        return out;
    }

    AccountService service;
    GameServerPeer peer;
    std::unique_ptr<native::ScopedLogCapture> log;
    int probes_ = 0;
    std::size_t requestMark_ = 0;
    std::size_t peerMark_ = 0;

private:
    nativetest::TempDir dataDir_;
    nativetest::TempDir layoutRoot_;
    testsupport::ResourceOverlay resources_;
    int runs_ = 0;
};

}  // namespace logintest
