/*
 * Runs an io_context on a thread of its own and keeps the listener, the connection and the stall
 * state on that thread, so they need no lock. Public calls that touch them go through runOnPeer,
 * which blocks until the work is done; scripts, records and counters are shared under the mutex
 * instead. Received bytes pass from readMore through the frame decoder to process, which picks a
 * reply and hands its frames to queue and writeNext. A connection lives as long as current or a
 * pending handler holds it.
 */
#include "tests/support/GameServerPeer.h"

#include <array>
#include <asio.hpp>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace testsupport {

namespace {

using asio::ip::tcp;

// The peer accepts larger frames than the client would, so tests of big
// messages are limited by the client side only.
constexpr std::uint32_t kPeerMaxFrameBytes = 64 * 1024 * 1024;

struct PeerConnection {
    PeerConnection(tcp::socket s, std::size_t n) : socket(std::move(s)), index(n) {}

    tcp::socket socket;
    std::size_t index;
    native::FrameDecoder decoder{kPeerMaxFrameBytes};
    std::array<std::uint8_t, 64 * 1024> buffer{};
    std::vector<std::uint8_t> held;  // read while stalled, not looked at yet
    std::deque<std::vector<std::uint8_t>> out;
    bool reading = false;
    bool writing = false;
    // Set when a drop is asked for during a write: queue then takes nothing more, and the
    // connection closes once out is empty.
    bool closeAfterWrites = false;
    bool closed = false;
};

}  // namespace

// Handlers capture the Impl by pointer: they run on the peer's thread, which
// the destructor joins before any member goes.
struct GameServerPeer::Impl {
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    tcp::acceptor acceptor{io};
    std::uint16_t port = 0;
    std::thread thread;

    // Peer thread only.
    std::shared_ptr<PeerConnection> current;
    bool stalled = false;
    std::int32_t nextSeries = 1;

    // Shared with the test thread.
    mutable std::mutex mutex;
    std::map<std::pair<std::uint8_t, std::uint8_t>, Reply> replies;
    SessionReply fallback;
    bool record = true;
    std::vector<PeerReceived> received;
    std::size_t connections = 0;
    bool clientConnected = false;
    std::size_t rejected = 0;

    explicit Impl(const Options& options) : record(options.record) {
        const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), options.port);
        acceptor.open(endpoint.protocol());
        if (options.port != 0) acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen();
        // For port 0 the system picks the number at bind, so it is read back here. The kept copy
        // lets port() answer even after the listener has closed.
        port = acceptor.local_endpoint().port();
        accept();
        // Started last, with the members initialised and an accept already pending, since handlers
        // can run from here on.
        thread = std::thread([this] { io.run(); });
    }

    ~Impl() {
        // Must come before io.stop(): runOnPeer waits for a posted task, and a stopped context
        // would not run it.
        runOnPeer([this] {
            asio::error_code ignored;
            acceptor.close(ignored);
            if (current) closeNow(current);
        });
        work.reset();
        io.stop();
        thread.join();
    }

    // Runs fn on the peer's thread and waits for it.
    void runOnPeer(std::function<void()> fn) {
        // A reply runs on the peer's thread and may call the control methods; posting and waiting
        // there would block the thread on itself.
        if (std::this_thread::get_id() == thread.get_id()) {
            fn();
            return;
        }
        // The posted task refers to fn and done on this stack frame, which holds because get()
        // waits for it. An exception from fn is rethrown to the caller there.
        std::promise<void> done;
        std::future<void> finished = done.get_future();
        asio::post(io, [&] {
            try {
                fn();
                done.set_value();
            } catch (...) {
                done.set_exception(std::current_exception());
            }
        });
        finished.get();
    }

    void accept() {
        acceptor.async_accept([this](const asio::error_code& ec, tcp::socket socket) {
            if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
            if (!ec) {
                // The old connection goes first, so that closeNow clears clientConnected before
                // the new one sets it.
                if (current) closeNow(current);
                std::size_t index;
                {
                    std::lock_guard lock(mutex);
                    index = ++connections;
                    clientConnected = true;
                }
                asio::error_code ignored;
                socket.set_option(tcp::no_delay(true), ignored);
                current = std::make_shared<PeerConnection>(std::move(socket), index);
                // A connection accepted during a stall gets its first read from resume().
                if (!stalled) readMore(current);
            }
            accept();
        });
    }

    void closeNow(const std::shared_ptr<PeerConnection>& c) {
        if (c->closed) return;
        c->closed = true;
        asio::error_code ignored;
        c->socket.shutdown(tcp::socket::shutdown_both, ignored);
        c->socket.close(ignored);
        // Only the current connection clears the flag; one already detached by dropConnection may
        // close later, when a newer client stands. The caller may have passed current itself as c,
        // so c must not be used after the reset.
        if (current == c) {
            current.reset();
            std::lock_guard lock(mutex);
            clientConnected = false;
        }
    }

    void readMore(const std::shared_ptr<PeerConnection>& c) {
        c->reading = true;
        // The copy of c in the handler keeps the buffer alive until the read ends.
        c->socket.async_read_some(asio::buffer(c->buffer), [this, c](const asio::error_code& ec, std::size_t n) {
            c->reading = false;
            if (c->closed) return;
            if (ec) {
                closeNow(c);
                return;
            }
            // A read already under way when the stall began still completes. Its bytes, at most
            // one buffer of 65536, are held and no new read starts, so later data waits in the
            // socket.
            if (stalled) {
                c->held.insert(c->held.end(), c->buffer.begin(), c->buffer.begin() + static_cast<std::ptrdiff_t>(n));
                return;
            }
            process(c, std::span<const std::uint8_t>(c->buffer.data(), n));
            // A reply may have stalled the peer or closed the connection during process, so both
            // are checked again.
            if (!c->closed && !stalled) readMore(c);
        });
    }

    void process(const std::shared_ptr<PeerConnection>& c, std::span<const std::uint8_t> bytes) {
        std::vector<native::Frame> frames;
        // The status is acted on after the loop, so frames decoded ahead of a bad length are still
        // recorded and given to their replies.
        const auto status = c->decoder.feed(bytes, frames);
        for (const native::Frame& frame : frames) {
            Reply reply;
            SessionReply sessionReply;
            {
                // The reply is copied out and called with the mutex free, so it may itself call
                // setReply() or received(), which take the same lock.
                std::lock_guard lock(mutex);
                if (record) received.push_back(PeerReceived{frame, c->index});
                auto it = replies.find({frame.systemId, frame.subId});
                if (it != replies.end()) {
                    reply = it->second;
                } else {
                    sessionReply = fallback;
                }
            }
            std::vector<native::Frame> answers;
            if (reply) {
                answers = reply(frame);
            } else if (sessionReply) {
                answers = sessionReply(frame, c->index);
            }
            for (const native::Frame& answer : answers) queue(c, native::encodeFrame(answer));
        }
        if (status != native::FrameDecoder::Status::Ok) {
            {
                std::lock_guard lock(mutex);
                ++rejected;
            }
            closeNow(c);
        }
    }

    void queue(const std::shared_ptr<PeerConnection>& c, std::vector<std::uint8_t> bytes) {
        if (c->closed || c->closeAfterWrites) return;
        c->out.push_back(std::move(bytes));
        if (!c->writing) writeNext(c);
    }

    void writeNext(const std::shared_ptr<PeerConnection>& c) {
        c->writing = true;
        // One write at a time keeps frames from mixing on the wire. The front buffer must stay in
        // out until the handler pops it; frames queued meanwhile go to the back and leave it in
        // place.
        asio::async_write(c->socket, asio::buffer(c->out.front()), [this, c](const asio::error_code& ec, std::size_t) {
            if (c->closed) return;
            if (ec) {
                closeNow(c);
                return;
            }
            c->out.pop_front();
            if (!c->out.empty()) {
                writeNext(c);
                return;
            }
            c->writing = false;
            if (c->closeAfterWrites) closeNow(c);
        });
    }

    void sendBytes(std::vector<std::uint8_t> bytes) {
        runOnPeer([this, &bytes] {
            if (current) queue(current, std::move(bytes));
        });
    }
};

GameServerPeer::GameServerPeer() : GameServerPeer(Options{}) {}

GameServerPeer::GameServerPeer(Options options) : impl_(std::make_unique<Impl>(options)) {}

GameServerPeer::~GameServerPeer() = default;

std::uint16_t GameServerPeer::port() const {
    return impl_->port;
}

void GameServerPeer::setReply(std::uint8_t systemId, std::uint8_t subId, Reply reply) {
    std::lock_guard lock(impl_->mutex);
    if (reply) {
        impl_->replies[{systemId, subId}] = std::move(reply);
    } else {
        // Erasing lets the fallback answer this id again; a stored empty function would leave its
        // frames unanswered.
        impl_->replies.erase({systemId, subId});
    }
}

void GameServerPeer::setFallbackReply(SessionReply reply) {
    std::lock_guard lock(impl_->mutex);
    impl_->fallback = std::move(reply);
}

std::vector<PeerReceived> GameServerPeer::received() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

std::size_t GameServerPeer::receivedCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received.size();
}

bool GameServerPeer::waitForReceived(std::size_t count, std::chrono::milliseconds timeout) {
    // The count runs from the peer's start: with 2 frames in, waiting for 3 needs one more. With
    // record off it stays 0.
    return pumpUntil([&] { return receivedCount() >= count; }, timeout);
}

std::size_t GameServerPeer::connectionCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->connections;
}

bool GameServerPeer::waitForConnections(std::size_t count, std::chrono::milliseconds timeout) {
    // Counts accepted connections, ended ones included, so 2 means the client has connected a
    // second time.
    return pumpUntil([&] { return connectionCount() >= count; }, timeout);
}

bool GameServerPeer::clientConnected() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->clientConnected;
}

bool GameServerPeer::waitForClientGone(std::chrono::milliseconds timeout) {
    return pumpUntil([&] { return !clientConnected(); }, timeout);
}

std::size_t GameServerPeer::rejectedFrames() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->rejected;
}

void GameServerPeer::send(const native::Frame& frame) {
    impl_->sendBytes(native::encodeFrame(frame));
}

void GameServerPeer::send(std::uint8_t systemId, std::uint8_t subId, std::vector<std::uint8_t> body) {
    impl_->runOnPeer([&] {
        // The series number is taken even when no client is connected to receive the frame.
        native::Frame frame{impl_->nextSeries++, systemId, subId, std::move(body)};
        if (impl_->current) impl_->queue(impl_->current, native::encodeFrame(frame));
    });
}

void GameServerPeer::sendRaw(std::vector<std::uint8_t> bytes) {
    impl_->sendBytes(std::move(bytes));
}

void GameServerPeer::dropConnection() {
    impl_->runOnPeer([this] {
        auto c = impl_->current;
        if (!c) return;
        if (c->writing) {
            // The pending write's handler keeps the detached connection alive until its queue is
            // out. Test calls see the client as gone at once.
            c->closeAfterWrites = true;
            impl_->current.reset();
            std::lock_guard lock(impl_->mutex);
            impl_->clientConnected = false;
        } else {
            impl_->closeNow(c);
        }
    });
}

void GameServerPeer::stall() {
    impl_->runOnPeer([this] { impl_->stalled = true; });
}

void GameServerPeer::resume() {
    impl_->runOnPeer([this] {
        impl_->stalled = false;
        auto c = impl_->current;
        // If the read from before the stall is still pending, its handler carries on by itself; a
        // second read would share its buffer.
        if (!c || c->reading) return;
        std::vector<std::uint8_t> held;
        // Held bytes go through the decoder before the next read, which keeps the stream in order.
        held.swap(c->held);
        impl_->process(c, held);
        if (!c->closed) impl_->readMore(c);
    });
}

void GameServerPeer::refuseConnections() {
    impl_->runOnPeer([this] {
        asio::error_code ignored;
        // Ends the pending accept, which then does not renew itself; a connection already accepted
        // stays up.
        impl_->acceptor.close(ignored);
    });
}

std::uint16_t GameServerPeer::unusedPort() {
    asio::io_context io;
    tcp::acceptor probe(io);
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    probe.open(endpoint.protocol());
    probe.bind(endpoint);
    const std::uint16_t port = probe.local_endpoint().port();
    probe.close();
    return port;
}

}  // namespace testsupport
