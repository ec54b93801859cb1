// A game-server peer on the loopback address for tests: it listens on
// 127.0.0.1 at an ephemeral port, speaks the client's framing on its own
// thread, records what the client sends, answers with scripted replies and can
// misbehave on request (malformed frames, drops, stalls, refused connects).
//
// One client connection at a time: a new connection replaces the previous one.
// A fixed port and a peer that keeps no record of what it received (a
// long-running development server) are options.
// All control calls may be made from the test thread at any time; the waits
// run native::pollAll() meanwhile so that the client's side makes progress.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "native/net/Framing.h"
#include "tests/support/Pump.h"

namespace testsupport {

// One frame the client sent, with the number of the connection it came on
// (1 for the first connection the peer accepted).
struct PeerReceived {
    native::Frame frame;
    std::size_t connection = 0;
};

class GameServerPeer {
public:
    // Runs on the peer's thread for every received frame of its (system id,
    // sub id) and returns the frames to send back, in order.
    using Reply = std::function<std::vector<native::Frame>(const native::Frame& received)>;
    // The same, told the number of the connection the frame came on.
    using SessionReply =
        std::function<std::vector<native::Frame>(const native::Frame& received, std::size_t connection)>;

    struct Options {
        // 0: an ephemeral port. A fixed port is bound with address reuse.
        std::uint16_t port = 0;
        // Keep every received frame for received() and the waits.
        bool record = true;
    };

    GameServerPeer();
    explicit GameServerPeer(Options options);
    ~GameServerPeer();
    GameServerPeer(const GameServerPeer&) = delete;
    GameServerPeer& operator=(const GameServerPeer&) = delete;

    static const char* host() { return "127.0.0.1"; }
    std::uint16_t port() const;

    // Replaces the reply for this message id; an empty function removes it.
    void setReply(std::uint8_t systemId, std::uint8_t subId, Reply reply);
    // Answers every frame that has no reply of its own; an empty function
    // removes it.
    void setFallbackReply(SessionReply reply);

    // Everything received so far, in arrival order.
    std::vector<PeerReceived> received() const;
    std::size_t receivedCount() const;
    bool waitForReceived(std::size_t count, std::chrono::milliseconds timeout = kWaitLimit);

    // Connections accepted so far.
    std::size_t connectionCount() const;
    bool waitForConnections(std::size_t count, std::chrono::milliseconds timeout = kWaitLimit);
    // Whether a client connection stands (as the peer sees it).
    bool clientConnected() const;
    // Waits until the current client connection has ended.
    bool waitForClientGone(std::chrono::milliseconds timeout = kWaitLimit);
    // Frames from the client with a bad length; each closed its connection.
    std::size_t rejectedFrames() const;

    // Sends to the current connection (nothing happens without one).
    void send(const native::Frame& frame);
    // Same, numbered with the peer's own series (1, 2, ...).
    void send(std::uint8_t systemId, std::uint8_t subId, std::vector<std::uint8_t> body = {});
    // Any bytes at all, for malformed or partial frames.
    void sendRaw(std::vector<std::uint8_t> bytes);

    // Closes the current connection once what was sent before has gone out.
    void dropConnection();
    // Stops reading and replying; resume() takes up again with what arrived meanwhile.
    void stall();
    void resume();
    // Closes the listener: later connects to port() are refused.
    void refuseConnections();

    // A loopback port that nothing listened on a moment ago.
    static std::uint16_t unusedPort();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testsupport
