// Test helpers of the catalogue suites: an independent little-endian body
// writer (so expected bytes do not come from the code under test), a
// recording handler, and a loopback session: the client's socket connected to
// a GameServerPeer, handed to NetManager, with every received message going
// to PacketDispatcher::do_game_logic.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/Log.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolCodec.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "native/net/ClientSocketProxy.h"
#include "native/net/NetPacket.h"
#include "tests/support/GameServerPeer.h"
#include "tests/support/Pump.h"
#include "tests/support/WireBody.h"

namespace cattest {

using Bytes = std::vector<std::uint8_t>;
using testsupport::Body;

// Appends a value in the wire layout of its catalogue type name ("uint8", "int16", "string"...).
inline void append(Body& b, const std::string& type, const Value& v) {
    if (type == "uint8") b.u8(static_cast<std::uint8_t>(v.asInt()));
    if (type == "int8") b.i8(static_cast<std::int8_t>(v.asInt()));
    if (type == "uint16") b.u16(static_cast<std::uint16_t>(v.asInt()));
    if (type == "int16") b.i16(static_cast<std::int16_t>(v.asInt()));
    if (type == "uint32") b.u32(static_cast<std::uint32_t>(v.asInt64()));
    if (type == "int32") b.i32(v.asInt());
    if (type == "int64") b.i64(v.asInt64());
    if (type == "uint64") b.u64(v.asUInt64());
    if (type == "string") b.str(v.asString());
}

inline native::NetPacket incoming(int sys, int sub, const Bytes& body) {
    return native::NetPacket::incoming(1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body);
}

// One call of a handler: the values and, when passed, where the packet stood.
struct Call {
    std::vector<Value> values;
    bool hadPacket = false;
    std::size_t position = 0;
    std::size_t remaining = 0;
};

// Records every call of the handlers it registers.
class Recorder {
public:
    void listen(int sys, int sub) {
        PacketDispatcher::register_protocol_callback(sys, sub, [this, sys, sub](const ProtocolArgs& a) {
            Call c;
            c.values = a.values;
            c.hadPacket = a.hasPacket();
            if (a.packet) {
                c.position = a.packet->position();
                c.remaining = a.packet->remaining();
            }
            calls.push_back({sys, sub, std::move(c)});
        });
    }
    struct Entry {
        int sys;
        int sub;
        Call call;
    };
    std::vector<Entry> calls;
};

// Puts every catalogue singleton back to its first state.
inline void resetCatalogue() {
    native::ClientSocketProxy::reset();
    NetManager::instance().reset();
    PacketDispatcher::reset();
    unloadAllProtocols();
    setTextTemplateDecoder(nullptr);
    Log::silencePrint();
}

// The client's socket connected to a loopback game-server peer.
class LoopbackSession {
public:
    LoopbackSession() {
        resetCatalogue();
        auto& socket = native::ClientSocketProxy::GetNetInstance();
        socket.setCallback([this](int code, native::NetPacket* packet, int sys, int sub, int size) {
            if (code == native::eOnCommuSucc) connected_ = true;
            if (code == native::eOnRecv && packet) {
                PacketDispatcher::do_game_logic(sys, sub, *packet, size);
                ++received_;
            }
        });
        socket.SetHost(testsupport::GameServerPeer::host(), peer.port());
        EXPECT_EQ(socket.ConnectSrv(), 0);
        EXPECT_TRUE(testsupport::pumpUntil([this] { return connected_; }));
        NetManager::instance().attachSocket(socket);
    }
    ~LoopbackSession() { resetCatalogue(); }
    LoopbackSession(const LoopbackSession&) = delete;
    LoopbackSession& operator=(const LoopbackSession&) = delete;

    // Waits until the peer has received `count` frames in all and gives them.
    std::vector<native::Frame> frames(std::size_t count) {
        EXPECT_TRUE(peer.waitForReceived(count)) << "the peer got " << peer.receivedCount() << " of " << count;
        std::vector<native::Frame> out;
        for (const auto& r : peer.received()) out.push_back(r.frame);
        return out;
    }
    // Sends the frames to the client and waits until it has dispatched them.
    void deliver(const std::vector<native::Frame>& list) {
        const std::size_t want = received_ + list.size();
        for (const auto& f : list) peer.send(f);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return received_ >= want; }));
    }

    testsupport::GameServerPeer peer;

private:
    bool connected_ = false;
    std::size_t received_ = 0;
};

}  // namespace cattest
