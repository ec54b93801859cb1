/*
 * Wires the game peer, the HTTP service and the world together and runs a thread that sends the
 * world's timed frames. Game frames go from the peer to the world and its answer goes back; HTTP
 * requests are offered to the voices, then the notice, then the world. Construction follows the
 * dependencies: the peer's port feeds the world, and the HTTP address feeds voices and notice.
 * Destruction stops the callers before the world they call.
 */
#include "tools/devserver/DevServer.h"

#include <fmt/format.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "tests/support/AccountService.h"
#include "tests/support/GameServerPeer.h"

namespace devserver {

namespace {

// Must run before the port is narrowed to 16 bits: 70000 would otherwise turn into 4464 and the
// server would listen there without complaint.
void checkPort(int port, const char* what) {
    if (port < 0 || port > 65535)
        throw std::invalid_argument(fmt::format("{} port {} is outside 0..65535", what, port));
}

}  // namespace

std::string portsLine(int httpPort, int gamePort) {
    return fmt::format("devserver http={} game={}", httpPort, gamePort);
}

DevServer::DevServer(DevServerOptions options) {
    checkPort(options.httpPort, "the HTTP");
    checkPort(options.gamePort, "the game");

    testsupport::GameServerPeer::Options peerOptions;
    peerOptions.port = static_cast<std::uint16_t>(options.gamePort);
    peerOptions.record = false;
    peer_ = std::make_unique<testsupport::GameServerPeer>(peerOptions);

    WorldOptions worldOptions;
    worldOptions.host = host();
    // Asked of the peer, not taken from the options, because option 0 lets the system choose the
    // port.
    worldOptions.gamePort = peer_->port();
    worldOptions.clock = std::move(options.clock);
    worldOptions.log = std::move(options.log);
    worldOptions.verbose = options.verbose;
    worldOptions.offersOnTheirOwn = options.offersOnTheirOwn;
    worldOptions.dataDir = options.dataDir;
    world_ = std::make_unique<DevWorld>(std::move(worldOptions));

    // Both handlers reach the world, which outlives them: the destructor
    // stops the service and the peer first.
    DevWorld* world = world_.get();
    peer_->setFallbackReply(
        [world](const native::Frame& frame, std::size_t connection) { return world->onFrame(frame, connection); });

    testsupport::AccountService::Options httpOptions;
    httpOptions.port = options.httpPort;
    httpOptions.record = false;
    http_ = std::make_unique<testsupport::AccountService>(httpOptions);
    // Possible only now that the service exists and its port is known.
    voices_->setBase(http_->url(""));
    notice_->setBase(http_->url(""));
    DevVoice* voices = voices_.get();
    const DevNotice* notice = notice_.get();
    http_->fallback([world, voices, notice](const testsupport::RecordedRequest& request) {
        // The first handler with an answer wins; the world comes last because it answers whatever
        // is left.
        auto own = voices->http(request.method, request.path, request.body);
        if (!own) own = notice->http(request.method, request.path);
        HttpAnswer answer = own ? std::move(*own) : world->http(request.method, request.path, request.query);
        testsupport::Reply reply;
        reply.status = answer.status;
        reply.body = std::move(answer.body);
        reply.contentType = std::move(answer.contentType);
        return reply;
    });

    // Started last, since the thread uses world_ and peer_ from its first tick.
    ticker_ = std::jthread([this](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        for (;;) {
            // Wakes early when asked to stop.
            wake.wait_for(lock, stop, std::chrono::milliseconds(kTickIntervalMs), [] { return false; });
            if (stop.stop_requested()) return;
            for (const auto& frame : world_->tick()) peer_->send(frame);
        }
    });
}

DevServer::~DevServer() {
    ticker_.request_stop();
    // Joined before the resets below, as a tick in progress still uses both the world and the
    // peer.
    ticker_.join();
    http_.reset();
    peer_.reset();
    world_.reset();
}

int DevServer::httpPort() const {
    return http_->port();
}

int DevServer::gamePort() const {
    return peer_->port();
}

std::string DevServer::url(std::string_view pathAndQuery) const {
    return http_->url(std::string(pathAndQuery));
}

std::string DevServer::portsLine() const {
    // The qualification is needed: inside the class the plain name finds this member, which takes
    // no arguments.
    return devserver::portsLine(httpPort(), gamePort());
}

void DevServer::dropClient() {
    peer_->dropConnection();
}

}  // namespace devserver
