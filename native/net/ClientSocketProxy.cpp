/*
 * Keeps one current TCP connection that carries framed messages, driven by asio handlers that run
 * when the poller calls io.poll(). ConnectSrv() uses the host and limits set beforehand, makes a
 * new Connection and returns; success, received packets and failure arrive later through the
 * callback. Reads pass through the connection's FrameDecoder and are reported frame by frame,
 * while SendToSrv() queues encoded frames that writeNext() sends one after another. Failures of
 * the current connection meet in Impl::fail(), which shuts it before reporting. There is no lock,
 * so calls and polling belong on one thread.
 */
#include "native/net/ClientSocketProxy.h"

#include <fmt/format.h>

#include <array>
#include <asio.hpp>
#include <deque>
#include <vector>

#include "native/net/Framing.h"
#include "native/platform/Pollers.h"
#include "native/system/SystemHelpers.h"

namespace native {

namespace {

using asio::ip::tcp;

// The most one read takes, 65536 bytes; it does not limit a frame, which may span several reads.
constexpr std::size_t kReadChunk = 64 * 1024;
// How long a closed connection may keep sending what was queued before it.
constexpr std::chrono::seconds kDrainLimit{2};

void logInfo(std::string_view text) {
    SystemHelpers::log(fmt::format("[socket] {}", text), kLogPlain);
}
void logError(std::string_view text) {
    SystemHelpers::log(fmt::format("[socket] {}", text), kLogRed);
}

// Letters, digits, '-', '_' and '.', as host names are written.
bool plausibleHostName(std::string_view host) {
    // 253 characters is the longest a DNS name can be in written form.
    if (host.empty() || host.size() > 253) return false;
    for (char ch : host) {
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' ||
                        ch == '_' || ch == '.';
        if (!ok) return false;
    }
    return true;
}

// One connection attempt and, once made, the connection. A new attempt gets a
// new object, so completions of an earlier one can always tell they are stale.
struct Connection {
    Connection(asio::io_context& io, std::uint32_t maxFrameBytes, std::string label)
        : socket(io), resolver(io), timer(io), decoder(maxFrameBytes), label(std::move(label)) {}

    tcp::socket socket;
    tcp::resolver resolver;
    asio::steady_timer timer;
    FrameDecoder decoder;
    // Part of the Connection because a pending read writes into it; handlers hold a shared_ptr, so
    // it lasts until they are done.
    std::array<std::uint8_t, kReadChunk> readBuffer{};
    std::deque<std::vector<std::uint8_t>> sendQueue;
    // True while an async_write is under way; a second one on the same socket could mix the bytes
    // of two frames.
    bool writing = false;
    bool connected = false;
    // Set once, by Close() or by the failure that was reported.
    bool closed = false;
    // Closed by Close() with messages still queued: they are still written
    // (nothing is read or reported any more), then the socket is shut.
    bool draining = false;
    std::string label;  // "host:port" for the log
};

}  // namespace

// Completion handlers capture the Impl by pointer: they run only inside
// io.poll(), and the io_context, a member of the Impl, discards every handler
// not yet run when the Impl goes.
struct ClientSocketProxy::Impl {
    // Declared first so that it is destroyed last: the socket, resolver and timer of `current`
    // depend on it.
    asio::io_context io;
    // Without this guard, a poll() that found no work would stop the context, and later polls
    // would run nothing until a restart.
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    int pollerId = 0;

    // What the socket was told: reset() puts it back as at start.
    struct Settings {
        std::shared_ptr<Callback> callback;
        std::string host;
        int port = 0;
        bool hostSet = false;
        std::chrono::milliseconds connectTimeout = kDefaultConnectTimeout;
        std::uint32_t maxFrameBytes = framing::kDefaultMaxFrameBytes;
    };
    Settings settings;
    std::shared_ptr<Connection> current;

    Impl() {
        pollerId = addPoller([this] { io.poll(); });
    }

    ~Impl() {
        removePoller(pollerId);
        // Shut at once without draining, since with the poller removed nothing would carry the
        // writes on.
        closeCurrent();
    }

    // Ends a connection for good. Cancelled operations still complete in a later poll, with an
    // error, so `closed` is what tells their handlers to do nothing. It reports nothing to the
    // callback.
    static void shut(Connection& c) {
        c.closed = true;
        c.draining = false;
        c.connected = false;
        c.sendQueue.clear();
        asio::error_code ignored;
        c.resolver.cancel();
        c.timer.cancel();
        c.socket.shutdown(tcp::socket::shutdown_both, ignored);
        c.socket.close(ignored);
    }

    void closeCurrent() {
        if (!current) return;
        shut(*current);
        current.reset();
    }

    // Close() of a standing connection: messages already handed to SendToSrv
    // still go out (a quit notice sent just before closing reaches the
    // server), within kDrainLimit; nothing is read or reported any more.
    void closeCurrentAfterSending() {
        if (!current) return;
        const std::shared_ptr<Connection> c = current;
        // Dropped from `current` first, so connected() is false and a new connection may start
        // while this one drains.
        current.reset();
        // An attempt still in progress, or a connection with nothing queued, has no messages to
        // wait for.
        if (!c->connected || c->sendQueue.empty()) {
            shut(*c);
            return;
        }
        c->closed = true;
        c->draining = true;
        c->connected = false;
        asio::error_code ignored;
        c->socket.shutdown(tcp::socket::shutdown_receive, ignored);
        // The queue is not empty, so a write is under way and its completion
        // goes on with the rest.
        c->timer.expires_after(kDrainLimit);
        // The handler's copy of `c` keeps the connection alive now that `current` no longer does.
        // When the queue empties in time, shut() cancels this wait and it returns on the error
        // code.
        c->timer.async_wait([c](const asio::error_code& ec) {
            if (ec || !c->draining) return;
            logError(fmt::format("{}: closed before the last messages could be sent", c->label));
            shut(*c);
        });
    }

    void report(int code, NetPacket* packet, int systemId, int subId, int size) {
        // A copy, so that the callback may replace itself while it runs.
        std::shared_ptr<Callback> cb = settings.callback;
        if (!cb || !*cb) return;
        try {
            (*cb)(code, packet, systemId, subId, size);
        } catch (const std::exception& e) {
            // An exception let through here would leave io.poll() and skip the rest of the
            // handler, including the next read.
            logError(fmt::format("callback failed on code {} ({}, {}): {}", code, systemId, subId, e.what()));
        }
    }

    // Reports a connection's failure at most once, as the first call sets `closed`. `current` is
    // cleared before the report so that the callback can call ConnectSrv() straight away without
    // its new connection being wiped afterwards.
    void fail(const std::shared_ptr<Connection>& c, std::string_view why) {
        if (c->closed) return;
        shut(*c);
        if (current == c) current.reset();
        logError(fmt::format("{}: {}", c->label, why));
        report(eOnSocketError, nullptr, 0, 0, 0);
    }

    template <typename Endpoints>
    void connectTo(const std::shared_ptr<Connection>& c, const Endpoints& endpoints) {
        asio::async_connect(c->socket, endpoints, [this, c](const asio::error_code& ec, const tcp::endpoint&) {
            if (c->closed) return;
            if (ec) {
                fail(c, fmt::format("connect failed: {}", ec.message()));
                return;
            }
            // Set before the timer is cancelled: a time-out already queued to run can no longer be
            // cancelled, and it checks this flag.
            c->connected = true;
            c->timer.cancel();
            asio::error_code ignored;
            // Turns off Nagle's algorithm so small messages are not held back; if that fails the
            // connection still works.
            c->socket.set_option(tcp::no_delay(true), ignored);
            logInfo(fmt::format("connected to {}", c->label));
            // Starts the read before the report, because the callback may close the connection.
            // The read's handler never runs inside this call, so success is still reported ahead
            // of the first packet.
            readMore(c);
            report(eOnCommuSucc, nullptr, 0, 0, 0);
        });
    }

    // Keeps a single read pending: the next starts only after all frames of the last have been
    // handled, since both use readBuffer.
    void readMore(const std::shared_ptr<Connection>& c) {
        c->socket.async_read_some(asio::buffer(c->readBuffer), [this, c](const asio::error_code& ec, std::size_t n) {
            if (c->closed) return;
            if (ec) {
                // Tested before end of file, so a server that closes halfway through a frame is
                // logged as a broken message, not an ordinary close.
                if (c->decoder.midFrame()) {
                    fail(c, fmt::format("connection lost in the middle of a frame: {}", ec.message()));
                } else if (ec == asio::error::eof) {
                    fail(c, "connection closed by the server");
                } else {
                    fail(c, fmt::format("connection lost: {}", ec.message()));
                }
                return;
            }
            std::vector<Frame> frames;
            // One read may hold several frames or just part of one; the frames returned are
            // delivered before a bad status closes the connection.
            const auto status = c->decoder.feed(std::span<const std::uint8_t>(c->readBuffer.data(), n), frames);
            for (Frame& frame : frames) {
                // The callback may have closed or replaced the connection.
                if (c->closed) return;
                // Lives only for this turn of the loop, so the callback must not keep the pointer
                // it is given.
                NetPacket packet =
                    NetPacket::incoming(frame.series, frame.systemId, frame.subId, std::move(frame.body));
                report(eOnRecv, &packet, frame.systemId, frame.subId, static_cast<int>(packet.size()));
            }
            if (c->closed) return;
            if (status == FrameDecoder::Status::TooLong) {
                fail(c, fmt::format("received a frame of {} bytes, over the limit of {}; closing",
                                    c->decoder.rejectedLength(), c->decoder.maxFrameBytes()));
                return;
            }
            if (status == FrameDecoder::Status::TooShort) {
                fail(c, fmt::format("received a frame of {} bytes, shorter than its header; closing",
                                    c->decoder.rejectedLength()));
                return;
            }
            readMore(c);
        });
    }

    // Sends the front of the queue and chains to the next on completion. The buffer points into
    // that element, which stays put while SendToSrv() appends, because push_back on a deque does
    // not move existing elements. With three messages queued, the first write's completion starts
    // the second, and the third's completion clears `writing`.
    void writeNext(const std::shared_ptr<Connection>& c) {
        c->writing = true;
        asio::async_write(c->socket, asio::buffer(c->sendQueue.front()),
                          [this, c](const asio::error_code& ec, std::size_t) {
                              // Must come before pop_front(), as shut() has already emptied the
                              // queue.
                              if (c->closed && !c->draining) return;
                              if (ec) {
                                  if (c->draining) {
                                      // fail() would return at once here because a draining
                                      // connection is already marked closed.
                                      shut(*c);
                                  } else {
                                      fail(c, fmt::format("send failed: {}", ec.message()));
                                  }
                                  return;
                              }
                              c->sendQueue.pop_front();
                              if (!c->sendQueue.empty()) {
                                  writeNext(c);
                                  return;
                              }
                              c->writing = false;
                              if (c->draining) shut(*c);
                          });
    }

    // Checks the settings before touching the standing connection, so a refused call leaves that
    // one running. A return of 0 means only that the attempt has begun; its outcome comes through
    // the callback.
    int connect() {
        if (!settings.hostSet) {
            logError("connect: no host set");
            return kConnectNoHost;
        }
        // Ports 0 and 65536 are refused; the cast to unsigned short further down relies on this
        // range.
        if (settings.port < 1 || settings.port > 65535) {
            logError(fmt::format("connect: port {} out of range", settings.port));
            return kConnectBadPort;
        }
        std::string name = settings.host;
        // IPv6 addresses are often written in brackets, which make_address() does not accept. The
        // size test keeps front() and back() off an empty string.
        if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
        asio::error_code ec;
        const asio::ip::address address = asio::ip::make_address(name, ec);
        const bool literal = !ec;
        if (!literal && !plausibleHostName(name)) {
            logError("connect: the host is neither an address nor a host name");
            return kConnectBadAddress;
        }

        closeCurrentAfterSending();
        // The frame limit is copied here, so a later setMaxFrameBytes() affects only the next
        // connection.
        auto c = std::make_shared<Connection>(io, settings.maxFrameBytes,
                                              fmt::format("{}:{}", settings.host, settings.port));
        current = c;
        logInfo(fmt::format("connecting to {}", c->label));

        // One limit covers both name lookup and connecting; it does not start again between the
        // two.
        c->timer.expires_after(settings.connectTimeout);
        c->timer.async_wait([this, c](const asio::error_code& timerError) {
            // Covers a cancelled timer, a connection already shut, and a time-out that was queued
            // just as the connection succeeded.
            if (timerError || c->closed || c->connected) return;
            fail(c, "connect timed out");
        });

        if (literal) {
            const std::array<tcp::endpoint, 1> endpoints{
                tcp::endpoint(address, static_cast<unsigned short>(settings.port))};
            connectTo(c, endpoints);
        } else {
            // numeric_service tells the resolver the port is a number, so no service name is
            // looked up.
            c->resolver.async_resolve(name, std::to_string(settings.port), tcp::resolver::numeric_service,
                                      [this, c](const asio::error_code& resolveError, tcp::resolver::results_type r) {
                                          if (c->closed) return;
                                          if (resolveError) {
                                              fail(c, fmt::format("cannot resolve: {}", resolveError.message()));
                                              return;
                                          }
                                          connectTo(c, r);
                                      });
        }
        return 0;
    }
};

ClientSocketProxy::ClientSocketProxy() : impl_(std::make_unique<Impl>()) {}

ClientSocketProxy::~ClientSocketProxy() = default;

int ClientSocketProxy::InitSocket(int type, const std::string& version, const std::string& writablePath) {
    // Creates the shared instance, and with it the poller registration, if this is the first use.
    GetNetInstance();
    logInfo(fmt::format("ready (type {}, version {})", type, version));
    return 0;
}

ClientSocketProxy& ClientSocketProxy::GetNetInstance() {
    static ClientSocketProxy instance;
    return instance;
}

// Works on the shared instance whichever object it is called through. Unlike Close() it drops
// queued messages, and it also clears the callback, host and limits without reporting anything.
void ClientSocketProxy::reset() {
    Impl& impl = *GetNetInstance().impl_;
    impl.closeCurrent();
    impl.settings = Impl::Settings{};
}

void ClientSocketProxy::setCallback(Callback callback) {
    // A new object each time, so a callback that replaces itself keeps running on the copy that
    // report() holds.
    impl_->settings.callback = callback ? std::make_shared<Callback>(std::move(callback)) : nullptr;
}

bool ClientSocketProxy::connected() const {
    return impl_->current && impl_->current->connected;
}

// Only stores the target; a standing connection is unaffected until the next ConnectSrv().
void ClientSocketProxy::SetHost(const std::string& host, int port) {
    impl_->settings.host = host;
    impl_->settings.port = port;
    impl_->settings.hostSet = true;
}

int ClientSocketProxy::ConnectSrv() {
    return impl_->connect();
}

// The callback hears nothing of a close made here, as eOnSocketError comes only from fail().
void ClientSocketProxy::Close() {
    if (!impl_->current) return;
    logInfo(fmt::format("closing the connection to {}", impl_->current->label));
    impl_->closeCurrentAfterSending();
}

std::unique_ptr<NetPacket> ClientSocketProxy::alloc() const {
    return std::make_unique<NetPacket>();
}

// True means the message was queued, not that it reached the server; a later write error shows up
// as eOnSocketError.
bool ClientSocketProxy::SendToSrv(const NetPacket& packet) {
    if (packet.isReadOnly()) {
        logError("send: refused a received packet");
        return false;
    }
    if (packet.size() < framing::kHeaderBytes) {
        logError(fmt::format("send: refused a packet of {} bytes, shorter than the header", packet.size()));
        return false;
    }
    // Also refuses while an attempt is still in progress: messages are not saved up for the
    // connection to come.
    if (!connected()) {
        logError(fmt::format("send: not connected; dropped message ({}, {})", packet.systemId(), packet.subId()));
        return false;
    }
    const std::shared_ptr<Connection>& c = impl_->current;
    c->sendQueue.push_back(encodeFrame(std::span<const std::uint8_t>(packet.data())));
    // If a write is already running, its completion will reach this message.
    if (!c->writing) impl_->writeNext(c);
    return true;
}

void ClientSocketProxy::setConnectTimeout(std::chrono::milliseconds timeout) {
    // Read when connect() arms its timer, so an attempt already in progress keeps its old limit.
    impl_->settings.connectTimeout = timeout;
}

void ClientSocketProxy::setMaxFrameBytes(std::uint32_t bytes) {
    impl_->settings.maxFrameBytes = bytes;
}

}  // namespace native
