// Fixture of the movement-controller tests: the actor fixture (headless
// director, scene layers with a 63 x 32 tile map, here all walkable, registry, a figure with
// every animation) with the client's socket connected to a loopback
// game-server peer; what the peer sends takes the network session's receive
// path to the dispatcher. Every handler is registered through the real
// registration pass, so the peer's answers reach whoever the registration
// table gives them to. Frames are driven with a fixed step (virtual time).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/control/MoveCC.h"
#include "gamecore/protocol/CatalogueModule.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/register/PacketRegister.h"
#include "native/system/MessageSink.h"
#include "tests/actor/ActorTest.h"
#include "tests/support/DungeonEntry.h"
#include "tests/support/Pump.h"
#include "tests/support/SentCapture.h"
#include "tests/support/WireBody.h"

namespace controltest {

using testsupport::Body;
using testsupport::SentFrame;

// A system of the catalogue the peer sends after its answers: once the
// client has handled it, it has handled everything sent before.
inline constexpr int kProbeSys = 250;

class ControlTest : public actortest::ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        // The fixture's map with every tile walkable: the hero walks.
        testsupport::showMap(testsupport::plainMap(63, 32));
        resetMessaging();
        native::MessageSink::clear();
        capture = std::make_unique<testsupport::SentCapture>();
        // What the peer sends takes the network session's receive path.
        native::ClientSocketProxy::GetNetInstance().setCallback(
            [](int code, native::NetPacket* packet, int sysId, int subId, int size) {
                NetManager::on_connect_success(code, packet, sysId, subId, size);
            });
        CatalogueModule probe(kProbeSys);
        probe.none(1);
        probe.install();
        PacketRegister::registerAllProtocol();
        PacketDispatcher::register_protocol_callback(kProbeSys, 1, [this](const ProtocolArgs&) { ++probes_; });
    }

    void TearDown() override {
        registry().fini(false);
        capture.reset();
        resetMessaging();
        unloadAllProtocols();
        ActorTest::TearDown();
    }

    static void resetMessaging() {
        PacketDispatcher::reset();
        PacketRegister::reset();
        MoveCC::instance().reset();
    }

    static MoveCC& move() { return MoveCC::instance(); }

    // The server's scene entry into the dungeon (0: a world scene), on the
    // fixture's map again.
    static void enter(int fubenId, std::optional<int> sceneId = std::nullopt) {
        testsupport::enterSceneOn(testsupport::plainMap(63, 32), fubenId, sceneId);
    }

    // The peer sends the message; returns once the client has handled it.
    void deliver(std::uint8_t sys, std::uint8_t sub, std::vector<std::uint8_t> body = {}) {
        capture->peer.send(sys, sub, std::move(body));
        const int want = probes_ + 1;
        capture->peer.send(kProbeSys, 1);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return probes_ >= want; }));
    }

    // What the client sent of system 1 since the last call of forget().
    std::vector<SentFrame> sentMoves() { return capture->sentOf(1); }
    void forget() { capture->clearSent(); }

    // The dispatcher's error banners for messages of the system among the
    // recent native messages (cleared when the fixture starts).
    static std::size_t errorBanners(int sys) {
        const std::string tag = "PacketDispatcher Error Begin--sid=" + std::to_string(sys) + ",";
        std::size_t n = 0;
        for (const auto& m : native::MessageSink::recent()) {
            if (m.find(tag) != std::string::npos) ++n;
        }
        return n;
    }

    // The hero at a scene position with a body model and a walking speed of
    // 128 px/s.
    std::shared_ptr<PlayerAvatar> walker(float x, float y) {
        auto h = heroFigure(x, y);
        h->setMoveSpeed(500);
        return h;
    }

    std::unique_ptr<testsupport::SentCapture> capture;

private:
    int probes_ = 0;
};

}  // namespace controltest
