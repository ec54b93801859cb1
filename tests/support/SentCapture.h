// What the client sends, as the game server would see it: the client's
// socket connected to a loopback GameServerPeer and handed to the network
// session, with the message catalogue loaded, so every request goes the real
// way (PacketDispatcher::send_protocol, the encoder, the socket).
//
// sent() returns, in order, every frame the client had sent when it was
// called: it sends a probe frame of its own and waits until the peer has it,
// so "nothing was sent" is a real answer, not a race.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "native/net/ClientSocketProxy.h"
#include "native/net/NetPacket.h"
#include "tests/support/GameServerPeer.h"
#include "tests/support/Pump.h"
#include "tests/support/WireBody.h"

namespace testsupport {

// One frame the client sent: ids and body bytes.
struct SentFrame {
    int sys = 0;
    int sub = 0;
    std::vector<std::uint8_t> body;
    bool operator==(const SentFrame&) const = default;
};

inline void PrintTo(const SentFrame& f, std::ostream* os) {
    *os << "(" << f.sys << ", " << f.sub << ") " << f.body.size() << " bytes";
}

class SentCapture {
public:
    // A system id no catalogue module uses: the probe frames.
    static constexpr int kProbeSys = 251;

    SentCapture() {
        native::ClientSocketProxy::reset();
        NetManager::instance().reset();
        loadAllProtocols();
        connect();
    }
    ~SentCapture() {
        native::ClientSocketProxy::reset();
        NetManager::instance().reset();
    }
    SentCapture(const SentCapture&) = delete;
    SentCapture& operator=(const SentCapture&) = delete;

    // Every frame sent so far (the probes left out), after the last clearSent().
    std::vector<SentFrame> sent() {
        ++probes_;
        auto probe = NetManager::instance().get_NetPacket(kProbeSys, 1);
        if (probe) NetManager::instance().send_packet(*probe);
        EXPECT_TRUE(pumpUntil([this] { return probesReceived() >= probes_; })) << "the probe did not arrive";
        std::vector<SentFrame> out;
        for (const auto& r : peer.received()) {
            if (r.frame.systemId == kProbeSys) continue;
            out.push_back({r.frame.systemId, r.frame.subId, r.frame.body});
        }
        out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(cleared_, out.size())));
        return out;
    }
    // Forgets what was sent so far: later calls of sent() give only newer frames.
    void clearSent() { cleared_ += sent().size(); }
    // The frames of one system sent so far.
    std::vector<SentFrame> sentOf(int sys) {
        std::vector<SentFrame> out;
        for (auto& f : sent()) {
            if (f.sys == sys) out.push_back(f);
        }
        return out;
    }
    // The frames of one message id sent so far.
    std::vector<SentFrame> sentOf(int sys, int sub) {
        std::vector<SentFrame> out;
        for (auto& f : sent()) {
            if (f.sys == sys && f.sub == sub) out.push_back(f);
        }
        return out;
    }

    // The body byte of each frame of a message whose body is one byte (a
    // state, a flag), in order; -1 for a frame of another size.
    std::vector<int> bytesOf(int sys, int sub) {
        std::vector<int> out;
        for (const auto& f : sentOf(sys, sub)) out.push_back(f.body.size() == 1 ? f.body[0] : -1);
        return out;
    }

    // Connects the client's socket to the peer again (after something closed
    // it); what the peer received before stays in sent().
    void reconnect() { connect(); }

    // What the peer sends from now on reaches the network session's receive
    // road (the online check, then the dispatcher), as in a game.
    static void deliverToSession() {
        native::ClientSocketProxy::GetNetInstance().setCallback(
            [](int code, native::NetPacket* packet, int sysId, int subId, int size) {
                NetManager::on_connect_success(code, packet, sysId, subId, size);
            });
    }

    GameServerPeer peer;

private:
    void connect() {
        connected_ = false;
        const std::size_t accepted = peer.connectionCount();
        auto& socket = native::ClientSocketProxy::GetNetInstance();
        socket.setCallback([this](int code, native::NetPacket*, int, int, int) {
            if (code == native::eOnCommuSucc) connected_ = true;
        });
        socket.SetHost(GameServerPeer::host(), peer.port());
        EXPECT_EQ(socket.ConnectSrv(), 0);
        EXPECT_TRUE(pumpUntil([this] { return connected_; }));
        // The client's side is up before the peer has accepted; what the
        // peer sends before then would go nowhere.
        EXPECT_TRUE(peer.waitForConnections(accepted + 1));
        NetManager::instance().attachSocket(socket);
    }

    int probesReceived() const {
        int n = 0;
        for (const auto& r : peer.received()) n += r.frame.systemId == kProbeSys ? 1 : 0;
        return n;
    }
    bool connected_ = false;
    int probes_ = 0;
    std::size_t cleared_ = 0;
};

}  // namespace testsupport
