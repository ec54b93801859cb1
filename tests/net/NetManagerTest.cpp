// The session's framing: the header of every outgoing message and its series.
#include <gtest/gtest.h>

#include <vector>

#include "gamecore/net/NetManager.h"
#include "native/net/ClientSocketProxy.h"
#include "tests/support/GameServerPeer.h"
#include "tests/support/Pump.h"

namespace {

// Checks how outgoing packets are framed, on the packet's bytes and on what a loopback peer
// receives. The socket proxy and the session are process-wide singletons, so both are reset before
// and after each test; a series left over from an earlier test would break the exact numbers
// expected here.
class NetManagerFraming : public ::testing::Test {
protected:
    void SetUp() override {
        native::ClientSocketProxy::reset();
        NetManager::instance().reset();
    }
    void TearDown() override {
        native::ClientSocketProxy::reset();
        NetManager::instance().reset();
    }
    // Connects the client's socket to the peer and waits for it.
    void connect(testsupport::GameServerPeer& peer) {
        auto& socket = native::ClientSocketProxy::GetNetInstance();
        bool up = false;
        // The callback holds a reference to the local flag, so it has to be cleared before this
        // method returns; a later socket event would otherwise write to a dead variable.
        socket.setCallback([&up](int code, native::NetPacket*, int, int, int) {
            if (code == native::eOnCommuSucc) up = true;
        });
        socket.SetHost(testsupport::GameServerPeer::host(), peer.port());
        ASSERT_EQ(socket.ConnectSrv(), 0);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return up; }));
        socket.setCallback(nullptr);
    }
};

TEST_F(NetManagerFraming, WithoutASocketThereIsNoPacketAndNoSeriesIsUsed) {
    auto& net = NetManager::instance();
    EXPECT_EQ(net.get_socket(), nullptr);
    EXPECT_EQ(net.get_NetPacket(0, 2), nullptr);
    // Asking for a packet without a socket fails before a number is taken, so the first real
    // packet still gets series 1.
    EXPECT_EQ(net.seriesNumber(), 0);
    native::NetPacket p;
    net.send_packet(p);  // nothing to hand it to
}

TEST_F(NetManagerFraming, TheHeaderIsTheSeriesThenTheIds) {
    auto& net = NetManager::instance();
    net.attachSocket(native::ClientSocketProxy::GetNetInstance());
    auto first = net.get_NetPacket(255, 4);
    auto second = net.get_NetPacket(26, 98);
    ASSERT_TRUE(first && second);
    // Four bytes of series, lowest byte first, then one byte for each id: series 1 with (255, 4)
    // gives 1, 0, 0, 0, 255, 4.
    EXPECT_EQ(first->data(), (std::vector<std::uint8_t>{1, 0, 0, 0, 255, 4}));
    EXPECT_EQ(second->data(), (std::vector<std::uint8_t>{2, 0, 0, 0, 26, 98}));
    EXPECT_EQ(net.seriesNumber(), 2);
    // A packet framed and never sent keeps its number used.
    auto third = net.get_NetPacket(0, 8);
    EXPECT_EQ(third->series(), 3);
}

TEST_F(NetManagerFraming, TheSeriesGoesOnAcrossDropsAndReconnects) {
    testsupport::GameServerPeer peer;
    auto& net = NetManager::instance();
    auto& socket = native::ClientSocketProxy::GetNetInstance();
    net.attachSocket(socket);
    connect(peer);
    net.send_packet(*net.get_NetPacket(0, 4));
    net.send_packet(*net.get_NetPacket(0, 4));
    ASSERT_TRUE(peer.waitForReceived(2));
    socket.Close();
    // Framed while closed: the series advances, the socket drops the packet.
    net.send_packet(*net.get_NetPacket(0, 4));
    connect(peer);
    net.send_packet(*net.get_NetPacket(0, 57));
    ASSERT_TRUE(peer.waitForReceived(3));
    const auto got = peer.received();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].frame.series, 1);
    EXPECT_EQ(got[1].frame.series, 2);
    // Series 3 went to the packet framed while the socket was closed, so the third frame to arrive
    // carries 4.
    EXPECT_EQ(got[2].frame.series, 4);
    EXPECT_EQ(got[2].frame.subId, 57);
    EXPECT_EQ(got[2].connection, 2u);
}

}  // namespace
