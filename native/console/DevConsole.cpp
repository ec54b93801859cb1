#include "native/console/DevConsole.h"

#ifndef NDEBUG

#include <fmt/format.h>

#include <asio.hpp>
#include <deque>
#include <istream>
#include <map>
#include <set>
#include <utility>

#include "native/platform/Pollers.h"
#include "native/system/SystemHelpers.h"

namespace native {

namespace {

using asio::ip::tcp;

void logInfo(std::string_view text) {
    SystemHelpers::log(fmt::format("[console] {}", text), kLogPlain);
}
void logError(std::string_view text) {
    SystemHelpers::log(fmt::format("[console] {}", text), kLogRed);
}

struct Command {
    std::string help;
    // One of the two.
    DevConsole::Handler handler;
    DevConsole::DeferredHandler deferred;
};

struct Session {
    explicit Session(tcp::socket s) : socket(std::move(s)), input(DevConsole::kMaxLineBytes + 1) {}
    tcp::socket socket;
    asio::streambuf input;
    std::deque<std::string> output;
    bool writing = false;
    bool closed = false;
};

}  // namespace

// Completion handlers capture the Impl by pointer: they only run inside
// io.poll(), and the io_context, a member of the Impl, drops every handler
// not yet run when the Impl goes.
struct DevConsole::Impl {
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::set<std::shared_ptr<Session>> sessions;
    std::map<std::string, Command> commands;
    int pollerId = 0;
    std::uint16_t boundPort = 0;

    Impl() {
        pollerId = addPoller([this] { io.poll(); });
    }
    ~Impl() {
        removePoller(pollerId);
        closeAll();
    }

    void closeAll() {
        asio::error_code ignored;
        acceptor.close(ignored);
        boundPort = 0;
        for (const auto& s : sessions) shut(*s);
        sessions.clear();
    }

    static void shut(Session& s) {
        if (s.closed) return;
        s.closed = true;
        asio::error_code ignored;
        s.socket.shutdown(tcp::socket::shutdown_both, ignored);
        s.socket.close(ignored);
    }

    void drop(const std::shared_ptr<Session>& s) {
        shut(*s);
        sessions.erase(s);
    }

    void accept() {
        acceptor.async_accept([this](const asio::error_code& ec, tcp::socket socket) {
            if (ec) {
                if (ec != asio::error::operation_aborted) logError(fmt::format("accept failed: {}", ec.message()));
                if (acceptor.is_open() && ec != asio::error::operation_aborted) accept();
                return;
            }
            if (sessions.size() >= kMaxConnections) {
                asio::error_code ignored;
                socket.close(ignored);
                logError("too many console connections; one refused");
            } else {
                auto s = std::make_shared<Session>(std::move(socket));
                sessions.insert(s);
                logInfo("a client connected");
                read(s);
            }
            accept();
        });
    }

    void read(const std::shared_ptr<Session>& s) {
        asio::async_read_until(s->socket, s->input, '\n', [this, s](const asio::error_code& ec, std::size_t n) {
            if (s->closed) return;
            if (ec) {
                if (ec == asio::error::not_found) logError("a console line was too long; connection closed");
                drop(s);
                return;
            }
            std::string line(asio::buffers_begin(s->input.data()),
                             asio::buffers_begin(s->input.data()) + static_cast<std::ptrdiff_t>(n));
            s->input.consume(n);
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
            owner->handleLine(line, replyTo(s));
            read(s);
        });
    }

    // The answer of one line, for the session that sent it: once, and only
    // while that session and this console are there.
    DevConsole::Reply replyTo(const std::shared_ptr<Session>& s) {
        std::weak_ptr<Session> session = s;
        std::weak_ptr<const int> console = alive;
        auto answered = std::make_shared<bool>(false);
        return [this, session, console, answered](const std::string& answer) {
            if (*answered) return;
            *answered = true;
            if (console.expired() || answer.empty()) return;
            const auto to = session.lock();
            if (to && !to->closed) send(to, answer);
        };
    }

    void send(const std::shared_ptr<Session>& s, std::string text) {
        s->output.push_back(std::move(text) + "\n");
        if (!s->writing) writeNext(s);
    }

    void writeNext(const std::shared_ptr<Session>& s) {
        if (s->closed || s->output.empty()) {
            s->writing = false;
            return;
        }
        s->writing = true;
        asio::async_write(s->socket, asio::buffer(s->output.front()),
                          [this, s](const asio::error_code& ec, std::size_t) {
                              if (s->closed) return;
                              if (ec) {
                                  drop(s);
                                  return;
                              }
                              s->output.pop_front();
                              writeNext(s);
                          });
    }

    DevConsole* owner = nullptr;
    // Expires with the console: a late reply checks it before it touches anything.
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
};

DevConsole::DevConsole() : impl_(std::make_unique<Impl>()) {
    impl_->owner = this;
}

DevConsole::~DevConsole() = default;

namespace {

bool usable(const std::string& name, bool hasHandler) {
    if (name.empty() || name == "help" || !hasHandler || name.find_first_of(" \t\r\n") != std::string::npos) {
        logError("a console command needs a name of one word (not help) and a handler");
        return false;
    }
    return true;
}

}  // namespace

void DevConsole::addCommand(const std::string& name, const std::string& help, Handler handler) {
    if (!usable(name, static_cast<bool>(handler))) return;
    impl_->commands[name] = Command{help, std::move(handler), nullptr};
}

void DevConsole::addDeferredCommand(const std::string& name, const std::string& help, DeferredHandler handler) {
    if (!usable(name, static_cast<bool>(handler))) return;
    impl_->commands[name] = Command{help, nullptr, std::move(handler)};
}

bool DevConsole::listen(const std::string& host, std::uint16_t port) {
    close();
    asio::error_code ec;
    const asio::ip::address address = asio::ip::make_address(host.empty() ? "127.0.0.1" : host, ec);
    if (ec) {
        logError("the console host is not a literal IP address");
        return false;
    }
    const tcp::endpoint endpoint(address, port);
    auto& acceptor = impl_->acceptor;
    acceptor.open(endpoint.protocol(), ec);
    if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor.bind(endpoint, ec);
    if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        logError(fmt::format("cannot listen on {}:{}: {}", address.to_string(), port, ec.message()));
        asio::error_code ignored;
        acceptor.close(ignored);
        return false;
    }
    impl_->boundPort = acceptor.local_endpoint(ec).port();
    logInfo(fmt::format("listening on {}:{}", address.to_string(), impl_->boundPort));
    impl_->accept();
    return true;
}

bool DevConsole::isListening() const {
    return impl_->acceptor.is_open();
}

std::uint16_t DevConsole::port() const {
    return impl_->boundPort;
}

std::size_t DevConsole::connectionCount() const {
    return impl_->sessions.size();
}

void DevConsole::close() {
    impl_->closeAll();
}

void DevConsole::handleLine(const std::string& line, const Reply& reply) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return;
    const std::size_t end = line.find_first_of(" \t", start);
    const std::string name = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string text;
    if (end != std::string::npos) {
        const std::size_t textStart = line.find_first_not_of(" \t", end);
        if (textStart != std::string::npos) text = line.substr(textStart);
    }
    if (name == "help") {
        std::string answer = "help: list the commands";
        for (const auto& [n, c] : impl_->commands) answer += fmt::format("\n{}: {}", n, c.help);
        reply(answer);
        return;
    }
    auto it = impl_->commands.find(name);
    if (it == impl_->commands.end()) {
        reply("unknown command: " + name);
        return;
    }
    logInfo(fmt::format("command {}", name));
    // A copy: the handler may replace its own command.
    const Command command = it->second;
    try {
        if (command.deferred) {
            command.deferred(text, reply);
        } else {
            reply(command.handler(text));
        }
    } catch (const std::exception& e) {
        logError(fmt::format("command {} failed: {}", name, e.what()));
        reply("error: " + std::string(e.what()));
    }
}

}  // namespace native

#endif  // NDEBUG
