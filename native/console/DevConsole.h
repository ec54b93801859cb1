// The developer console of the debug build: a line-based TCP console with
// named commands and help texts. A release build has none (the class is not
// compiled there).
//
// It listens on one address and port (a literal IPv4 or IPv6 address; an
// empty host means the loopback address 127.0.0.1; port 0 picks a free port,
// see port()). Each line a client sends is "<command> <text>": the command's
// handler gets the text after the first blank and its answer is written back
// as one line. A deferred command answers later, through the reply it is
// given (once: a second call is ignored), for work that finishes in a later
// frame; the answer goes to the client that asked, and nowhere when that
// client has gone or the console has closed meanwhile. "help" lists the
// commands with their help texts; an unknown command is answered
// "unknown command: <name>" and does nothing else.
//
// Input is bounded: a line longer than kMaxLineBytes closes that connection,
// and at most kMaxConnections clients are served at once (a further one is
// closed at once). The received text is never logged.
//
// Socket events are handled inside native::pollAll() (one poller), so every
// handler runs on the game thread.
#pragma once

#ifndef NDEBUG

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace native {

class DevConsole {
public:
    // The answer line to send back (may be empty: nothing is sent).
    using Handler = std::function<std::string(const std::string& text)>;
    // Sends one answer line (may be called after the handler has returned).
    using Reply = std::function<void(const std::string& answer)>;
    using DeferredHandler = std::function<void(const std::string& text, Reply reply)>;

    static constexpr std::size_t kMaxLineBytes = 4096;
    static constexpr std::size_t kMaxConnections = 4;

    DevConsole();
    ~DevConsole();
    DevConsole(const DevConsole&) = delete;
    DevConsole& operator=(const DevConsole&) = delete;

    // Adds or replaces a command ("help" is built in and cannot be replaced).
    void addCommand(const std::string& name, const std::string& help, Handler handler);
    void addDeferredCommand(const std::string& name, const std::string& help, DeferredHandler handler);

    // Binds and starts listening; false (logged) when the host is not a
    // literal address or the port cannot be bound. A console that listens
    // already closes its former listener first.
    bool listen(const std::string& host, std::uint16_t port);
    bool isListening() const;
    // The port bound, 0 while not listening.
    std::uint16_t port() const;
    std::size_t connectionCount() const;
    // Closes the listener and every client connection.
    void close();

    // Runs one line as a client's; `reply` gets its answer (without the
    // newline), at once or, for a deferred command, later. An empty line
    // gets no answer.
    void handleLine(const std::string& line, const Reply& reply);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace native

#endif  // NDEBUG
