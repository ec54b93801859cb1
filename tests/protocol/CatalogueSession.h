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

namespace cattest {

using Bytes = std::vector<std::uint8_t>;

// Builds a body byte by byte, little-endian, strings as uint16 length + bytes.
class Body {
public:
    Body& u8(std::uint8_t v) { return le(v, 1); }
    Body& i8(std::int8_t v) { return le(static_cast<std::uint8_t>(v), 1); }
    Body& u16(std::uint16_t v) { return le(v, 2); }
    Body& i16(std::int16_t v) { return le(static_cast<std::uint16_t>(v), 2); }
    Body& u32(std::uint32_t v) { return le(v, 4); }
    Body& i32(std::int32_t v) { return le(static_cast<std::uint32_t>(v), 4); }
    Body& u64(std::uint64_t v) { return le(v, 8); }
    Body& i64(std::int64_t v) { return le(static_cast<std::uint64_t>(v), 8); }
    Body& f32(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, 4);
        return le(bits, 4);
    }
    Body& str(std::string_view s) {
        u16(static_cast<std::uint16_t>(s.size()));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    Body& raw(const Bytes& b) {
        bytes_.insert(bytes_.end(), b.begin(), b.end());
        return *this;
    }
    const Bytes& bytes() const { return bytes_; }
    operator const Bytes&() const { return bytes_; }  // NOLINT

private:
    Body& le(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    Bytes bytes_;
};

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
    native::ClientSocketProxy::resetForTests();
    NetManager::instance().resetForTests();
    PacketDispatcher::resetForTests();
    unloadAllProtocolsForTests();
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
