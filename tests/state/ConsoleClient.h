// A developer-console client for the state tests: a real TCP connection to
// the console on the loopback address, on the test thread.
#pragma once

#include <gtest/gtest.h>

#include <asio.hpp>
#include <cstdint>
#include <string>

#include "tests/support/Pump.h"

namespace statetest {

// A console client on the test thread: blocking writes, reads that run the
// client's pollers while they wait.
class ConsoleClient {
public:
    explicit ConsoleClient(std::uint16_t port) : socket_(io_) {
        socket_.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
        socket_.non_blocking(true);
    }
    void send(const std::string& text) {
        socket_.non_blocking(false);
        asio::write(socket_, asio::buffer(text));
        socket_.non_blocking(true);
    }
    // The next `lines` lines of the answer (without their newlines).
    std::string answer(int lines = 1) {
        std::string out;
        int seen = 0;
        const bool done = testsupport::pumpUntil([&] {
            readAvailable();
            while (seen < lines) {
                const auto at = buffer_.find('\n');
                if (at == std::string::npos) return false;
                if (!out.empty()) out += '\n';
                out += buffer_.substr(0, at);
                buffer_.erase(0, at + 1);
                ++seen;
            }
            return true;
        });
        EXPECT_TRUE(done) << "no answer; got so far: " << out;
        return out;
    }
    // What has arrived once the pollers ran `polls` times, without waiting
    // for anything (and without taking it from the answers to come).
    std::string arrived(int polls = 50) {
        testsupport::pumpFrames(polls);
        readAvailable();
        return buffer_;
    }
    // Closes this end of the connection.
    void disconnect() {
        asio::error_code ignored;
        socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }
    // True once the console has closed the connection.
    bool closedByPeer() {
        return testsupport::pumpUntil([&] {
            readAvailable();
            return eof_;
        });
    }

private:
    void readAvailable() {
        char chunk[1024];
        asio::error_code ec;
        for (;;) {
            const std::size_t n = socket_.read_some(asio::buffer(chunk), ec);
            if (ec == asio::error::would_block) return;
            if (ec) {
                eof_ = true;
                return;
            }
            buffer_.append(chunk, n);
        }
    }
    asio::io_context io_;
    asio::ip::tcp::socket socket_;
    std::string buffer_;
    bool eof_ = false;
};

}  // namespace statetest
