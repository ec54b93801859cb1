// The development server: the account service over HTTP and the login and
// game server over the game connection's framing, as one program on
// 127.0.0.1, serving the small world of DevWorld. The `devserver` tool runs
// one; tests run one in process on ephemeral ports.
//
// One game client at a time: a new connection replaces the one before, as a
// client's own reconnect does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "tools/devserver/DevNotice.h"
#include "tools/devserver/DevVoice.h"
#include "tools/devserver/DevWorld.h"

namespace testsupport {
class AccountService;
class GameServerPeer;
}  // namespace testsupport

namespace devserver {

// The port of the client's default account-service address
// ("default_login_url" of res/app_config.json) and the game connection's
// port next to it.
inline constexpr int kDefaultHttpPort = 8700;
inline constexpr int kDefaultGamePort = 8701;

struct DevServerOptions {
    // 0: an ephemeral port.
    int httpPort = kDefaultHttpPort;
    int gamePort = kDefaultGamePort;
    bool verbose = false;
    // One line per call, from any thread; nothing is logged when empty.
    std::function<void(std::string_view)> log;
    // Unix seconds; the system clock when empty.
    std::function<std::int64_t()> clock;
    // See WorldOptions.
    bool offersOnTheirOwn = false;
    // The folder of the world's save file (WorldOptions); none: the world
    // lasts as long as the server.
    std::optional<std::filesystem::path> dataDir;
};

class DevServer {
public:
    // Listens on both ports of 127.0.0.1. Throws std::invalid_argument for a
    // port outside 0..65535 and std::runtime_error (or a system error) when
    // a port cannot be bound.
    explicit DevServer(DevServerOptions options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    static const char* host() { return "127.0.0.1"; }
    int httpPort() const;
    int gamePort() const;
    // "http://127.0.0.1:<http port>" followed by pathAndQuery.
    std::string url(std::string_view pathAndQuery = "/") const;
    // The first line the tool prints: "devserver http=<port> game=<port>".
    std::string portsLine() const;

    DevWorld& world() { return *world_; }
    DevVoice& voices() { return *voices_; }

    // Closes the game connection from the server's side; the client sees a
    // lost connection.
    void dropClient();

private:
    // Declared so that the world goes last: the service's and the peer's
    // threads call into it until they are stopped.
    std::unique_ptr<DevWorld> world_;
    std::unique_ptr<DevVoice> voices_ = std::make_unique<DevVoice>();
    std::unique_ptr<DevNotice> notice_ = std::make_unique<DevNotice>();
    std::unique_ptr<testsupport::GameServerPeer> peer_;
    std::unique_ptr<testsupport::AccountService> http_;
    // Sends the world's timed frames (DevWorld::tick) to the client; stopped
    // first of all.
    std::jthread ticker_;
};

// "devserver http=<http port> game=<game port>".
std::string portsLine(int httpPort, int gamePort);

}  // namespace devserver
