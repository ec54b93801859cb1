// The developer console of the debug build: where it listens, its commands,
// the GM command on the game connection, and what it refuses.
#include <gtest/gtest.h>

#ifndef NDEBUG

#include <asio.hpp>
#include <chrono>
#include <string>
#include <vector>

#include "native/console/DevConsole.h"
#include "tests/state/StateTest.h"

namespace {

using asio::ip::tcp;
using statetest::Body;
using statetest::SentFrame;
using statetest::StateTest;

// A console client on the test thread: blocking writes, reads that run the
// client's pollers while they wait.
class ConsoleClient {
public:
    explicit ConsoleClient(std::uint16_t port) : socket_(io_) {
        socket_.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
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
    tcp::socket socket_;
    std::string buffer_;
    bool eof_ = false;
};

class Console : public StateTest {
protected:
    // Start-up with the console on a free port ("0") and the given host.
    native::DevConsole* start(const std::string& host = "") {
        useAppConfig(R"("dbg_port": "0")" + (host.empty() ? std::string() : R"(, "dbg_host": ")" + host + "\""));
        bootToLogin();
        return application::console();
    }
};

TEST_F(Console, ListensOnTheLoopbackAddressWhenNoHostIsGiven) {
    for (const char* host : {"", "127.0.0.1"}) {
        SCOPED_TRACE(host);
        resetAll();
        auto* console = start(host);
        ASSERT_NE(console, nullptr);
        ASSERT_TRUE(console->isListening());
        ASSERT_NE(console->port(), 0);
        ConsoleClient client(console->port());
        client.send("help\n");
        const std::string help = client.answer(2);
        EXPECT_NE(help.find("help: "), std::string::npos) << help;
        EXPECT_NE(help.find("gm: gm command"), std::string::npos) << help;
    }
}

TEST_F(Console, WithoutAUsablePortOrHostThereIsNoConsole) {
    for (const char* config : {R"("dbg_host": "127.0.0.1")", R"("dbg_port": "70000")", R"("dbg_port": "12ab")",
                               R"("dbg_port": "0", "dbg_host": "not-an-address")"}) {
        SCOPED_TRACE(config);
        resetAll();
        useAppConfig(config);
        bootToLogin();
        EXPECT_EQ(application::console(), nullptr);
        EXPECT_EQ(stateId(), "loginState") << "start-up goes on";
    }
}

TEST_F(Console, TheGmCommandSendsAGmChatMessageOnChannelSeven) {
    auto* console = start();
    ASSERT_NE(console, nullptr);
    ConsoleClient client(console->port());
    client.send("gm @level 99\n");
    EXPECT_EQ(client.answer(), "sent");
    EXPECT_EQ(capture->sentOf(9, 1), (std::vector<SentFrame>{{9, 1, Body().u8(7).u8(0).str("@level 99")}}));

    client.send("gm\r\n");
    EXPECT_EQ(client.answer(), "usage: gm <command>");
    EXPECT_EQ(capture->sentOf(9, 1).size(), 1u);
}

TEST_F(Console, RunIsNotACommandAndRunsNothing) {
    auto* console = start();
    ASSERT_NE(console, nullptr);
    ConsoleClient client(console->port());
    client.send("run os.exit()\n");
    EXPECT_EQ(client.answer(), "unknown command: run");
    client.send("help\n");
    const std::string help = client.answer(2);
    EXPECT_EQ(help.find("run"), std::string::npos) << help;
    EXPECT_TRUE(capture->sent().empty());
    EXPECT_EQ(stateId(), "loginState");
}

TEST_F(Console, AnOverlongLineClosesThatConnectionOnly) {
    auto* console = start();
    ASSERT_NE(console, nullptr);
    ConsoleClient flooder(console->port());
    ConsoleClient other(console->port());
    flooder.send(std::string(native::DevConsole::kMaxLineBytes + 100, 'x'));
    EXPECT_TRUE(flooder.closedByPeer());
    other.send("gm @hp 1\n");
    EXPECT_EQ(other.answer(), "sent");
}

}  // namespace

#endif  // NDEBUG
