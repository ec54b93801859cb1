// Fixture of the session tests: a headless director (frames with a fixed
// step, virtual time through the engine scheduler), the loaded catalogue, a
// loopback game-server peer that plays both the login server and the game
// server, and the state machine's hooks played by the test.
//
// Two ways to let time pass: pump() runs only the native pollers (network
// events, no virtual time), advance() runs whole frames (pollers and the
// director) of a fixed 0.25 s step.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/Log.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/LoadingOverlay.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/WholeModel.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/CatalogueModule.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolFuncMap.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "native/net/ClientSocketProxy.h"
#include "native/platform/Pollers.h"
#include "native/storage/DataDir.h"
#include "tests/engine/EngineTest.h"
#include "tests/native/TempDir.h"
#include "tests/support/GameServerPeer.h"
#include "tests/support/Pump.h"
#include "tests/support/WireBody.h"

namespace nettest {

using Bytes = std::vector<std::uint8_t>;
using testsupport::Body;
using testsupport::frame;

// The values the tests log in with.
inline constexpr const char* kAccount = "player01";
inline constexpr const char* kPassword = "pw-Secret-7731";
inline constexpr int kServerId = 12;
inline constexpr std::int32_t kAccountId = 880011;
inline constexpr const char* kGameKey = "gk-Hidden-5519";
inline constexpr const char* kReconnectKey = "rk-Hidden-2207";
inline constexpr std::int64_t kHeroHandle = 0x7000000000000123LL;
inline constexpr std::int32_t kHeroId = 4242;

// A system of the catalogue that the tests use to know the client has
// handled everything the peer sent before it.
inline constexpr int kProbeSys = 250;

class SessionTest : public enginetest::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        native::setDataDir(dataDir_.path().string());
        resetAll();
        loadAllProtocols();
        installMissingRows();
        PacketDispatcher::register_protocol_callback(kProbeSys, 1, [this](const ProtocolArgs&) { ++probes_; });
        NetManager::setSceneStateQuery([this] { return inScene; });
        NetManager::setBackToLoginHandler([this] {
            // What setState(loginState) does for the session: leaving the
            // scene state.
            ++loginStateSet;
            if (inScene) NetManager::instance().scene_leave();
            inScene = false;
        });
        NetManager::setForegroundRefreshHandler([this] { ++foregroundRefreshes; });
    }

    void TearDown() override {
        resetAll();
        native::setDataDir("");
        EngineTest::TearDown();
    }

    static void resetAll() {
        native::ClientSocketProxy::reset();
        NetManager::instance().reset();
        PacketDispatcher::reset();
        unloadAllProtocols();
        Popup::destroyAll();
        LoadingOverlay::reset();
        RoleModel::instance().reset();
        CenterNotice::clearAll();
        EntityManager::instance().fini(false);
        GameSceneModel::instance().fini();
        WholeModel::instance().fini();
        Log::silencePrint();
    }

    // Rows of requests the session's neighbours send, for systems whose
    // catalogue module is not in this build: the quest list (6, 1) and the
    // online rewards (150, 2). A loaded module is left as it is.
    static void installMissingRows() {
        using namespace wire;
        if (!protocol_func_map_client.hasSystem(6)) {
            CatalogueModule m(6);
            m.enc(1);
            m.install();
        }
        if (!protocol_func_map_client.hasSystem(150)) {
            CatalogueModule m(150);
            m.enc(2);
            m.install();
        }
        CatalogueModule probe(kProbeSys);
        probe.none(1);
        probe.install();
    }

    static NetManager& net() { return NetManager::instance(); }
    static native::ClientSocketProxy& socket() { return native::ClientSocketProxy::GetNetInstance(); }

    // ---- the peer's script ------------------------------------------------

    // The login server accepts (result 0) and names the peer itself as the
    // game server, or refuses with the result.
    void scriptLoginServer(std::uint8_t result = 0, std::string gameHost = testsupport::GameServerPeer::host()) {
        const int port = peer.port();
        peer.setReply(1, 0, [result, port, gameHost](const native::Frame&) {
            if (result != 0) return std::vector<native::Frame>{frame(1, 0, Body().u8(result))};
            return std::vector<native::Frame>{
                frame(1, 0, Body().u8(0).i32(kAccountId).str(gameHost).i32(port).str("10.1.1.1").str(kGameKey))};
        });
    }
    // The game server answers (255, 1) with the result.
    void scriptGameServer(std::uint8_t result = 0) {
        peer.setReply(255, 1, [result](const native::Frame&) {
            return std::vector<native::Frame>{frame(255, 1, Body().u8(result))};
        });
    }

    int login(std::optional<int> realServerId = std::nullopt) {
        return net().connect(kAccount, kPassword, testsupport::GameServerPeer::host(), kServerId, realServerId,
                             peer.port());
    }

    // The whole handshake up to the role list request.
    void handshake() {
        scriptLoginServer();
        scriptGameServer();
        const auto before = framesOf(255, 4).size();
        ASSERT_EQ(login(), 0);
        ASSERT_TRUE(waitFor(255, 4, before + 1));
    }

    // In the world: the handshake, the scene state, the hero and a
    // reconnect key.
    void enterWorld() {
        handshake();
        inScene = true;
        auto hero = EntityManager::instance().create_player_avatar(kHeroHandle);
        hero->setID(kHeroId);
        peer.send(0, 61, Body().str(kReconnectKey));
        sync();
    }

    // Waits until the client has handled everything the peer sent so far.
    void sync() {
        const int want = probes_ + 1;
        peer.send(kProbeSys, 1);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return probes_ >= want; }));
    }

    // ---- what the peer got ------------------------------------------------

    std::vector<testsupport::PeerReceived> framesOf(int sys, int sub) const {
        std::vector<testsupport::PeerReceived> out;
        for (auto& r : peer.received()) {
            if (r.frame.systemId == sys && r.frame.subId == sub) out.push_back(r);
        }
        return out;
    }
    bool waitFor(int sys, int sub, std::size_t count) {
        return testsupport::pumpUntil([&] { return framesOf(sys, sub).size() >= count; });
    }

    // ---- time -------------------------------------------------------------

    void pump(int times = 20) { testsupport::pumpFrames(times); }
    // Whole frames of 0.25 s (an exact binary fraction: no drift).
    void advance(double seconds) {
        const int frames = static_cast<int>(seconds / 0.25 + 0.5);
        for (int i = 0; i < frames; ++i) {
            native::pollAll();
            step(1, 0.25f);
        }
    }

    // The open connection popup (key "backToLogin"), or none.
    static std::shared_ptr<Popup> connectionPopup() { return Popup::findByKey(NetManager::kPopupKey); }

    testsupport::GameServerPeer peer;
    bool inScene = false;
    int loginStateSet = 0;
    int foregroundRefreshes = 0;

private:
    nativetest::TempDir dataDir_;
    int probes_ = 0;
};

}  // namespace nettest
