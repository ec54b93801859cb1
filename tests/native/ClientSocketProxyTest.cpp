/*
 * Runs a real ClientSocketProxy against a GameServerPeer and checks what the proxy hands to its
 * callback. A Recorder turns each callback into an Event; the fixture installs one before each
 * test and afterwards checks that the callbacks ran inside the pump, on the thread that built the
 * recorder. The proxy reports only while it is pumped, so a test starts an action, calls pumpUntil
 * with a condition on the recorded events, and then asserts on their order. connect() records one
 * eOnCommuSucc, so in most tests the messages start at index 1. Extra pumpFrames calls give late
 * or repeated events time to show up.
 */
#include <gtest/gtest.h>

#include <asio.hpp>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "native/net/ClientSocketProxy.h"
#include "native/system/SystemHelpers.h"
#include "tests/support/GameServerPeer.h"
#include "tests/support/Pump.h"

namespace {

using native::ClientSocketProxy;
using native::eOnCommuSucc;
using native::eOnRecv;
using native::eOnSocketError;
using native::Frame;
using native::NetPacket;
using testsupport::GameServerPeer;
using testsupport::pumpFrames;
using testsupport::pumpUntil;
using Bytes = std::vector<std::uint8_t>;

// One callback, copied into plain values so that it can be examined after the packet is gone. When
// the callback gets a null packet, series, body and position keep their defaults.
struct Event {
    int code = 0;
    int systemId = 0;
    int subId = 0;
    int size = 0;
    std::int32_t series = 0;
    Bytes body;
    std::size_t position = 0;
    bool insidePump = false;
    bool onGameThread = false;
};

// A packet the way the session builds one: header first, then the body.
std::unique_ptr<NetPacket> makePacket(ClientSocketProxy& socket, const Frame& frame) {
    // SendToSrv takes no ids of its own, so the first six bytes written must be the header: four
    // for the series, one for the system id, one for the sub id. A frame with an empty body still
    // gives a sendable packet of exactly six bytes.
    auto packet = socket.alloc();
    packet->writeInt(frame.series);
    packet->writeByte(frame.systemId);
    packet->writeByte(frame.subId);
    for (std::uint8_t b : frame.body) packet->writeByte(b);
    return packet;
}

// Joins the parts in the order given. Tests use it to put several frames, good and bad, into one
// buffer that the peer sends in a single call.
Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes textBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Must be built on the thread that pumps, because gameThread_ takes the id of the constructing
// thread and each event is compared with it.
class Recorder {
public:
    // The returned function holds a plain pointer to this recorder, so the recorder has to stay in
    // place for as long as a socket may call it.
    ClientSocketProxy::Callback callback() {
        return [this](int code, NetPacket* packet, int systemId, int subId, int size) {
            Event e;
            e.code = code;
            e.systemId = systemId;
            e.subId = subId;
            e.size = size;
            e.insidePump = testsupport::insidePump();
            e.onGameThread = std::this_thread::get_id() == gameThread_;
            if (packet != nullptr) {
                e.series = packet->series();
                e.body = packet->data();
                // Read before the skip below, so that it shows where the packet stood when it was
                // handed over.
                e.position = packet->position();
                // Consume it, as a handler would; the next message starts afresh.
                packet->skip(packet->remaining());
            }
            events.push_back(std::move(e));
            // The event is stored before the hook runs, so a hook that throws or closes the socket
            // still leaves its event counted. The hook gets a reference into the vector and must
            // not clear or extend it while using that reference.
            if (onEvent) onEvent(events.back());
        };
    }

    std::size_t count(int code) const {
        std::size_t n = 0;
        for (const Event& e : events) n += e.code == code ? 1 : 0;
        return n;
    }

    std::vector<Event> events;
    std::function<void(const Event&)> onEvent;

    // Looks only at events still in the list: a test that clears events() between rounds takes the
    // earlier rounds out of this check.
    void expectAllOnTheGameThreadInsidePoll() const {
        for (const Event& e : events) {
            EXPECT_TRUE(e.insidePump) << "callback code " << e.code << " ran outside native::pollAll()";
            EXPECT_TRUE(e.onGameThread) << "callback code " << e.code << " ran on another thread";
        }
    }

private:
    std::thread::id gameThread_ = std::this_thread::get_id();
};

// GoogleTest builds a new fixture for each test, so each one starts with its own peer, an empty
// recorder and an unconnected socket.
class SocketTest : public ::testing::Test {
protected:
    void SetUp() override { socket.setCallback(recorder.callback()); }
    void TearDown() override { recorder.expectAllOnTheGameThreadInsidePoll(); }

    std::vector<Event>& events() { return recorder.events; }
    std::size_t count(int code) const { return recorder.count(code); }

    // Connects to the peer and waits until both ends see the connection.
    void connect() {
        // Both counts are taken before connecting, so the waits ask for one more than there was.
        // That lets a test call connect() again: with one success already recorded, the second
        // call waits for two.
        const std::size_t successes = count(eOnCommuSucc);
        const std::size_t accepted = peer.connectionCount();
        socket.SetHost(GameServerPeer::host(), peer.port());
        // A failing ASSERT returns from connect() only, not from the test that called it.
        // GoogleTest allows ASSERT only in functions returning void, so this helper cannot return
        // a result.
        ASSERT_EQ(socket.ConnectSrv(), 0);
        ASSERT_TRUE(pumpUntil([&] { return count(eOnCommuSucc) > successes; }));
        ASSERT_TRUE(socket.connected());
        // TCP can complete the client's connect before the peer's code has accepted it. Without
        // this wait, a test that sends from the peer straight away might find no connection there.
        ASSERT_TRUE(peer.waitForConnections(accepted + 1));
    }

    GameServerPeer peer;
    Recorder recorder;
    ClientSocketProxy socket;  // goes first, so nothing reaches the recorder after it
};

TEST_F(SocketTest, ConnectSucceedsOnlyAfterConnectSrvHasReturned) {
    socket.SetHost(GameServerPeer::host(), peer.port());
    EXPECT_FALSE(socket.connected());
    ASSERT_EQ(socket.ConnectSrv(), 0);
    // Nothing has pumped since ConnectSrv, so even a loopback connect that is already complete
    // must still be unreported, and connected() must still say no.
    EXPECT_TRUE(events().empty());
    EXPECT_FALSE(socket.connected());

    ASSERT_TRUE(pumpUntil([&] { return !events().empty(); }));
    EXPECT_EQ(events()[0].code, eOnCommuSucc);
    EXPECT_TRUE(socket.connected());
    EXPECT_TRUE(peer.waitForConnections(1));
}

TEST_F(SocketTest, MessagesReachThePeerInOrderWithHeaderAndBody) {
    connect();
    native::ScopedLogCapture log;
    // Covers the edges: an empty body, the highest system id a byte holds, the smallest 32-bit
    // series, and a body of 307200 bytes whose pieces must not mix with the next frame. The
    // smallest series is written as a subtraction because 2147483648 does not fit an int.
    const std::vector<Frame> sent = {
        Frame{1, 1, 0, textBytes("hunter2-secret")},
        Frame{2, 255, 10, Bytes{}},
        Frame{3, 26, 7, Bytes(300 * 1024, 0xC3)},  // larger than one socket buffer
        Frame{-2147483647 - 1, 0, 2, Bytes{1, 2, 3}},
    };
    for (const Frame& f : sent) EXPECT_TRUE(socket.SendToSrv(*makePacket(socket, f)));

    ASSERT_TRUE(peer.waitForReceived(sent.size()));
    const auto got = peer.received();
    ASSERT_EQ(got.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].frame.series, sent[i].series);
        EXPECT_EQ(got[i].frame.systemId, sent[i].systemId);
        EXPECT_EQ(got[i].frame.subId, sent[i].subId);
        EXPECT_EQ(got[i].frame.body, sent[i].body);
        // The peer numbers connections from 1, so this also shows that the messages travelled over
        // the first connection.
        EXPECT_EQ(got[i].connection, 1u);
    }
    // The marker text was the body of the first message, so finding it would mean that message
    // contents reach the log.
    EXPECT_FALSE(log.contains("hunter2"));
}

TEST_F(SocketTest, PeerFramesArriveInOrderAsReadOnlyPacketsAtTheirFirstField) {
    connect();
    native::ScopedLogCapture log;
    const std::vector<Frame> frames = {
        Frame{10, 0, 61, Bytes{3, 0, 'k', 'e', 'y'}},
        Frame{11, 255, 1, Bytes{}},
        Frame{12, 139, 64, Bytes(200 * 1024, 0x11)},
        Frame{-5, 0, 62, textBytes("hunter2-secret")},
    };
    for (const Frame& f : frames) peer.send(f);

    ASSERT_TRUE(pumpUntil([&] { return count(eOnRecv) == frames.size(); }));
    // Event 0 is the successful connect, so four frames make five events and frame i is event 1 +
    // i.
    ASSERT_EQ(events().size(), 1 + frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        const Event& e = events()[1 + i];
        EXPECT_EQ(e.code, eOnRecv);
        EXPECT_EQ(e.series, frames[i].series);
        EXPECT_EQ(e.systemId, frames[i].systemId);
        EXPECT_EQ(e.subId, frames[i].subId);
        EXPECT_EQ(e.body, frames[i].body);
        // The size counts the body alone: 5 for the first frame, not 11 with its header. Position
        // 0 is likewise the first body byte, because the header fields arrive as separate
        // arguments.
        EXPECT_EQ(e.size, static_cast<int>(frames[i].body.size()));
        EXPECT_EQ(e.position, 0u);
    }
    EXPECT_FALSE(log.contains("hunter2"));
}

TEST_F(SocketTest, ScriptedReplyAnswersTheMessageItIsSetFor) {
    // The reply is tied to system id 1 and sub id 0, and one request may yield several frames.
    // Message 9/1 draws no answer, so the events after the connect are the echo of {4, 2} and then
    // 0/61.
    peer.setReply(1, 0, [](const Frame& request) {
        return std::vector<Frame>{Frame{0, 1, 0, request.body}, Frame{0, 0, 61, Bytes{9}}};
    });
    connect();
    ASSERT_TRUE(socket.SendToSrv(*makePacket(socket, Frame{1, 9, 1, Bytes{5}})));  // no reply set
    ASSERT_TRUE(socket.SendToSrv(*makePacket(socket, Frame{2, 1, 0, Bytes{4, 2}})));

    ASSERT_TRUE(pumpUntil([&] { return count(eOnRecv) == 2; }));
    EXPECT_EQ(events()[1].systemId, 1);
    EXPECT_EQ(events()[1].subId, 0);
    EXPECT_EQ(events()[1].body, (Bytes{4, 2}));
    EXPECT_EQ(events()[2].subId, 61);
}

TEST_F(SocketTest, ServerDropIsReportedOnceAndTheSameSocketConnectsAgain) {
    connect();
    peer.dropConnection();
    ASSERT_TRUE(pumpUntil([&] { return count(eOnSocketError) == 1; }));
    EXPECT_FALSE(socket.connected());
    // Once the drop has been reported, a send is refused at once with false instead of waiting for
    // a new connection.
    EXPECT_FALSE(socket.SendToSrv(*makePacket(socket, Frame{1, 0, 2, {}})));

    connect();
    ASSERT_TRUE(socket.SendToSrv(*makePacket(socket, Frame{2, 255, 9, Bytes{1}})));
    ASSERT_TRUE(peer.waitForReceived(1));
    EXPECT_EQ(peer.received()[0].connection, 2u);
    peer.send(0, 62, Bytes{0});
    ASSERT_TRUE(pumpUntil([&] { return count(eOnRecv) == 1; }));

    // Gives a second report of the same drop time to arrive. The four events expected below are
    // connect, error, connect, message.
    pumpFrames(20);
    EXPECT_EQ(count(eOnSocketError), 1u);
    ASSERT_EQ(events().size(), 4u);
    EXPECT_EQ(events()[0].code, eOnCommuSucc);
    EXPECT_EQ(events()[1].code, eOnSocketError);
    EXPECT_EQ(events()[2].code, eOnCommuSucc);
    EXPECT_EQ(events()[3].code, eOnRecv);
}

TEST_F(SocketTest, RefusedConnectIsReportedThroughTheCallbackAfterConnectSrvReturned) {
    // Two ways to be refused: a port where nothing listens, and the peer's own port after
    // refuseConnections().
    const std::uint16_t nothingThere = GameServerPeer::unusedPort();
    peer.refuseConnections();
    for (std::uint16_t port : {nothingThere, peer.port()}) {
        SCOPED_TRACE(port);
        events().clear();
        socket.SetHost(GameServerPeer::host(), port);
        ASSERT_EQ(socket.ConnectSrv(), 0);
        // A refusal on loopback can come back at once, yet ConnectSrv has returned 0 and must
        // leave the bad news to a later pump.
        EXPECT_TRUE(events().empty());
        ASSERT_TRUE(pumpUntil([&] { return !events().empty(); }));
        pumpFrames(10);
        ASSERT_EQ(events().size(), 1u);
        EXPECT_EQ(events()[0].code, eOnSocketError);
        EXPECT_FALSE(socket.connected());
    }
    EXPECT_EQ(peer.connectionCount(), 0u);
}

TEST_F(SocketTest, MalformedFrameLengthClosesTheConnectionWithOneError) {
    struct Case {
        const char* name;
        Bytes bad;
    };
    const std::uint32_t max = native::framing::kDefaultMaxFrameBytes;
    // The length counts header and body but not its own four bytes. A length of 5 is therefore one
    // short of the six-byte header, even though five bytes do follow it.
    const std::vector<Case> cases = {
        {"one byte over the maximum", native::encodeLength(max + 1)},
        {"largest length", native::encodeLength(0xFFFFFFFFu)},
        {"shorter than the header", concat({native::encodeLength(5), Bytes(5, 0)})},
        {"empty", native::encodeLength(0)},
    };
    const Bytes good = native::encodeFrame(Frame{1, 4, 5, Bytes{6}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events().clear();
        connect();
        native::ScopedLogCapture log;
        // The good frame before the bad length still arrives.
        peer.sendRaw(concat({good, c.bad, good}));
        ASSERT_TRUE(pumpUntil([&] { return count(eOnSocketError) == 1; }));
        EXPECT_FALSE(socket.connected());
        EXPECT_TRUE(peer.waitForClientGone());
        pumpFrames(10);
        // Connect, first good frame, error. The good frame after the bad length is lost, because
        // once a length is unusable the start of the next frame is unknown.
        ASSERT_EQ(events().size(), 3u);
        EXPECT_EQ(events()[1].code, eOnRecv);
        EXPECT_EQ(events()[1].subId, 5);
        EXPECT_EQ(events()[2].code, eOnSocketError);
        EXPECT_TRUE(log.contains("closing"));
    }
}

TEST_F(SocketTest, FrameLimitIsInclusiveAndSettable) {
    // The limit covers header plus body: 6 + 58 = 64 is accepted, and one more body byte makes 65
    // and ends the connection.
    socket.setMaxFrameBytes(64);
    connect();
    peer.send(Frame{1, 2, 3, Bytes{}});                                          // header only
    peer.send(Frame{2, 2, 4, Bytes(64 - native::framing::kHeaderBytes, 0x7F)});  // exactly the limit
    ASSERT_TRUE(pumpUntil([&] { return count(eOnRecv) == 2; }));
    EXPECT_TRUE(socket.connected());
    EXPECT_EQ(events()[2].size, 58);

    peer.send(Frame{3, 2, 5, Bytes(64 - native::framing::kHeaderBytes + 1, 0x7F)});
    ASSERT_TRUE(pumpUntil([&] { return count(eOnSocketError) == 1; }));
    EXPECT_EQ(count(eOnRecv), 2u);
}

TEST_F(SocketTest, ConnectionLostMidFrameIsReportedOnce) {
    const Bytes whole = native::encodeFrame(Frame{1, 26, 1, Bytes(100, 0x42)});
    // The encoded frame is 4 + 6 + 100 = 110 bytes long. The cuts leave 2, 7 and 60 of them, the
    // last holding half the body.
    const std::size_t cuts[] = {2, 4 + 3, 4 + 6 + 50};  // in the length, the header, the body
    for (std::size_t cut : cuts) {
        SCOPED_TRACE(cut);
        events().clear();
        connect();
        native::ScopedLogCapture log;
        peer.sendRaw(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
        peer.dropConnection();
        ASSERT_TRUE(pumpUntil([&] { return count(eOnSocketError) == 1; }));
        pumpFrames(10);
        // Just the connect and the error: a partly received body is not handed over as a short
        // message.
        EXPECT_EQ(events().size(), 2u);
        EXPECT_EQ(count(eOnRecv), 0u);
        EXPECT_TRUE(log.contains("middle of a frame"));
    }
}

TEST_F(SocketTest, CloseReportsNothingWhateverWasPending) {
    connect();
    peer.send(0, 61, Bytes{1});
    ASSERT_TRUE(socket.SendToSrv(*makePacket(socket, Frame{1, 0, 2, Bytes(64 * 1024, 1)})));
    // Nothing is pumped between the peer's send and this call, so the message may already have
    // reached this machine but has not been delivered, and after Close() it must stay undelivered.
    socket.Close();
    EXPECT_FALSE(socket.connected());
    EXPECT_TRUE(pumpUntil([&] { return !peer.clientConnected(); }));

    // Closed while the connect is under way, by address and by name.
    for (const char* host : {"127.0.0.1", "localhost"}) {
        // A numeric address needs no lookup, while a name has to be resolved first, so the two
        // rounds abandon the attempt at different stages.
        socket.SetHost(host, peer.port());
        ASSERT_EQ(socket.ConnectSrv(), 0);
        socket.Close();
    }
    pumpFrames(10);

    // A whole new connection: the stale completions have all run by now.
    socket.SetHost(GameServerPeer::host(), peer.port());
    ASSERT_EQ(socket.ConnectSrv(), 0);
    // The second success is this connection's own. A report from either abandoned attempt would
    // add a third event and break the size check below.
    ASSERT_TRUE(pumpUntil([&] { return count(eOnCommuSucc) == 2; }));
    pumpFrames(10);
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[1].code, eOnCommuSucc);
}

TEST_F(SocketTest, MessagesQueuedBeforeCloseStillReachTheServer) {
    // A quit notice sent just before closing: the frames are still only queued
    // when Close() runs, and must go out in order, whole, before the socket shuts.
    connect();
    ASSERT_TRUE(socket.SendToSrv(*makePacket(socket, Frame{7, 139, 83, Bytes(300 * 1024, 9)})));
    ASSERT_TRUE(socket.SendToSrv(*makePacket(socket, Frame{8, 139, 84, Bytes{1, 2, 3}})));
    socket.Close();
    EXPECT_FALSE(socket.SendToSrv(*makePacket(socket, Frame{9, 139, 85, Bytes{}}))) << "nothing after Close";
    // Waits for both conditions: the count alone would also be met by a socket that sent
    // everything but was left open.
    ASSERT_TRUE(pumpUntil([&] { return peer.receivedCount() >= 2 && !peer.clientConnected(); }));
    const auto got = peer.received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].frame.subId, 83);
    EXPECT_EQ(got[0].frame.body.size(), 300u * 1024u);
    EXPECT_EQ(got[1].frame.subId, 84);
    pumpFrames(10);
    EXPECT_TRUE(events().size() == 1u && events()[0].code == eOnCommuSucc) << "the drain reports nothing";
}

TEST_F(SocketTest, CallbackMayCloseReconnectAndReplaceItself) {
    // As the login-server reply does: close, point elsewhere, connect, all from inside the callback.
    connect();
    Recorder second;
    bool reconnectStarted = false;
    // The hook runs inside the socket's own callback, so the socket is closed, pointed elsewhere
    // and reconnected while it is still delivering a message. It must also keep the running
    // callback alive until that returns, although setCallback replaces it.
    recorder.onEvent = [&](const Event& e) {
        if (e.code != eOnRecv) return;
        socket.Close();
        socket.SetHost(GameServerPeer::host(), peer.port());
        reconnectStarted = socket.ConnectSrv() == 0;
        // The new connect cannot report before the next pump, so its success goes to the second
        // recorder even though the callback is changed after ConnectSrv.
        socket.setCallback(second.callback());
    };
    peer.send(0, 1, Bytes{0});
    peer.send(0, 2, Bytes{0});  // on the closed connection: never delivered
    ASSERT_TRUE(pumpUntil([&] { return second.count(eOnCommuSucc) == 1; }));
    EXPECT_TRUE(reconnectStarted);
    EXPECT_TRUE(peer.waitForConnections(2));
    pumpFrames(10);
    EXPECT_EQ(count(eOnRecv), 1u);
    EXPECT_EQ(count(eOnSocketError), 0u);
    EXPECT_EQ(second.events.size(), 1u);
    // TearDown checks only the fixture's own recorder, so this one is checked by hand.
    second.expectAllOnTheGameThreadInsidePoll();
}

TEST_F(SocketTest, ExceptionFromTheCallbackIsLoggedAndLaterMessagesStillArrive) {
    connect();
    native::ScopedLogCapture log;
    recorder.onEvent = [](const Event& e) {
        // Stands for a handler that reads an int from an empty body. Its event is already recorded
        // when it throws, which is why two received messages are expected below.
        if (e.code == eOnRecv && e.subId == 1) throw native::PacketReadError("readInt", 0, 4, 0);
    };
    peer.send(7, 1, Bytes{});
    peer.send(7, 2, Bytes{});
    ASSERT_TRUE(pumpUntil([&] { return count(eOnRecv) == 2; }));
    // A failing handler does not cost the connection.
    EXPECT_TRUE(socket.connected());
    EXPECT_TRUE(log.contains("callback failed"));
}

TEST_F(SocketTest, ConnectSrvThatCannotStartFailsAtOnceAndReportsNothing) {
    {
        ClientSocketProxy fresh;
        fresh.setCallback(recorder.callback());
        // No SetHost call was made, so there is nothing to connect to. The reason comes back as
        // the return value, not through the callback.
        EXPECT_EQ(fresh.ConnectSrv(), ClientSocketProxy::kConnectNoHost);
    }
    struct Case {
        std::string host;
        int port;
        int result;
    };
    // The ports lie just outside 1 to 65535. They are passed as int because -1 cut to 16 bits
    // would become 65535 and look valid.
    const Case cases[] = {
        {"127.0.0.1", 0, ClientSocketProxy::kConnectBadPort},
        {"127.0.0.1", -1, ClientSocketProxy::kConnectBadPort},
        {"127.0.0.1", 65536, ClientSocketProxy::kConnectBadPort},
        {"", 1234, ClientSocketProxy::kConnectBadAddress},
        {"not a host", 1234, ClientSocketProxy::kConnectBadAddress},
        {"bad/host", 1234, ClientSocketProxy::kConnectBadAddress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host + ":" + std::to_string(c.port));
        socket.SetHost(c.host, c.port);
        EXPECT_EQ(socket.ConnectSrv(), c.result);
    }
    pumpFrames(10);
    EXPECT_TRUE(events().empty());
    // The refused attempts leave nothing behind: the same socket still connects and records
    // exactly one event.
    connect();
    EXPECT_EQ(events().size(), 1u);
}

TEST_F(SocketTest, HostNamesAndBracketedIpv6LiteralsAreAccepted) {
    socket.SetHost("localhost", peer.port());
    ASSERT_EQ(socket.ConnectSrv(), 0);
    ASSERT_TRUE(pumpUntil([&] { return !events().empty(); }));
    EXPECT_EQ(events()[0].code, eOnCommuSucc);
    EXPECT_TRUE(peer.waitForConnections(1));

    // The peer listens on IPv4 only: the attempt starts and then fails.
    events().clear();
    socket.SetHost("[::1]", peer.port());
    // Called while the first connection is still up, with no Close() in between. A result of 0
    // shows that the bracketed address was understood, since a malformed host gives
    // kConnectBadAddress at once.
    ASSERT_EQ(socket.ConnectSrv(), 0);
    ASSERT_TRUE(pumpUntil([&] { return !events().empty(); }));
    EXPECT_EQ(events()[0].code, eOnSocketError);
}

TEST_F(SocketTest, ConnectThatHangsTimesOut) {
    // A listener whose accept queue is full drops new connection requests.
    asio::io_context io;
    asio::ip::tcp::acceptor listener(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    listener.listen(0);
    const auto endpoint = listener.local_endpoint();
    // The fillers are kept open until the test ends, since closing them could free places in the
    // queue and let the tested connect through.
    std::vector<std::unique_ptr<asio::ip::tcp::socket>> fillers;
    for (int i = 0; i < 3; ++i) {
        fillers.push_back(std::make_unique<asio::ip::tcp::socket>(io));
        fillers.back()->async_connect(endpoint, [](const asio::error_code&) {});
    }

    native::ScopedLogCapture log;
    socket.setConnectTimeout(std::chrono::milliseconds(200));
    socket.SetHost("127.0.0.1", endpoint.port());
    ASSERT_EQ(socket.ConnectSrv(), 0);
    ASSERT_TRUE(pumpUntil([&] { return !events().empty(); }));
    EXPECT_EQ(events()[0].code, eOnSocketError);
    EXPECT_TRUE(log.contains("timed out"));
}

TEST_F(SocketTest, SendWithoutAConnectionOrWithoutAHeaderIsDroppedWithALogLine) {
    native::ScopedLogCapture log;
    EXPECT_FALSE(socket.SendToSrv(*makePacket(socket, Frame{1, 9, 1, Bytes{1}})));
    EXPECT_TRUE(log.contains("not connected"));

    connect();
    NetPacket shortPacket;
    // Four bytes are two short of a header, so the packet is refused even though the socket is
    // connected.
    shortPacket.writeInt(1);
    EXPECT_FALSE(socket.SendToSrv(shortPacket));
    // A packet made for reading is refused too, although its body is longer than a header.
    EXPECT_FALSE(socket.SendToSrv(NetPacket::incoming(1, 2, 3, Bytes(10, 0))));
    // Acts as a marker: if it arrives and the peer's count stays at 1, none of the refused packets
    // went out.
    ASSERT_TRUE(socket.SendToSrv(*makePacket(socket, Frame{2, 9, 2, {}})));
    ASSERT_TRUE(peer.waitForReceived(1));
    pumpFrames(10);
    EXPECT_EQ(peer.receivedCount(), 1u);
    EXPECT_EQ(peer.received()[0].frame.subId, 2);
}

TEST_F(SocketTest, StalledPeerHoldsMessagesUntilItResumes) {
    // The answer repeats the request's series, so the order of the replies shows the order in
    // which the requests were handled.
    peer.setReply(0, 2, [](const Frame& f) { return std::vector<Frame>{Frame{f.series, 0, 2, {}}}; });
    connect();
    peer.stall();
    // Both sends still return true, because the client cannot tell that the peer has stopped
    // reading.
    for (std::int32_t series : {1, 2}) ASSERT_TRUE(socket.SendToSrv(*makePacket(socket, Frame{series, 0, 2, {}})));
    // Fifty frames of silence must not count as a lost connection: an error event would take index
    // 1, where the first reply is expected below.
    pumpFrames(50);
    EXPECT_EQ(peer.receivedCount(), 0u);
    EXPECT_EQ(count(eOnRecv), 0u);

    peer.resume();
    ASSERT_TRUE(pumpUntil([&] { return count(eOnRecv) == 2; }));
    EXPECT_EQ(events()[1].series, 1);
    EXPECT_EQ(events()[2].series, 2);
}

TEST(SocketSingleton, OneInstanceReadyAtOnceAndResetToItsFirstState) {
    // The singleton lives as long as the process, so whatever an earlier user left in it is
    // cleared first.
    ClientSocketProxy::reset();
    EXPECT_EQ(ClientSocketProxy::InitSocket(0, "1.00.00", "."), 0);
    ClientSocketProxy& socket = ClientSocketProxy::GetNetInstance();
    EXPECT_EQ(&socket, &ClientSocketProxy::GetNetInstance());

    GameServerPeer peer;
    Recorder recorder;
    socket.setCallback(recorder.callback());
    socket.SetHost(GameServerPeer::host(), peer.port());
    ASSERT_EQ(socket.ConnectSrv(), 0);
    ASSERT_TRUE(pumpUntil([&] { return recorder.count(eOnCommuSucc) == 1; }));
    ASSERT_TRUE(peer.waitForConnections(1));

    peer.send(0, 61, Bytes{});
    // Done with a message under way, which must not be delivered afterwards. It also has to happen
    // before the test ends, because the singleton outlives this recorder and peer while its
    // callback points at the recorder.
    ClientSocketProxy::reset();
    // The reference taken before the reset is still used here, so reset() must clear the instance
    // in place and not replace it.
    EXPECT_FALSE(socket.connected());
    EXPECT_TRUE(peer.waitForClientGone());
    pumpFrames(10);
    EXPECT_EQ(recorder.events.size(), 1u);
    // The reset has forgotten the host as well, so the socket answers as one that was never given
    // an address.
    EXPECT_EQ(socket.ConnectSrv(), ClientSocketProxy::kConnectNoHost);
    recorder.expectAllOnTheGameThreadInsidePoll();
}

}  // namespace
