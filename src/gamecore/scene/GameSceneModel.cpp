#include "gamecore/scene/GameSceneModel.h"

#include <cmath>
#include <utility>

#include "common/Log.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "native/time/Clock.h"

namespace {

GameSceneModel::ProtocolSender& sender() {
    static GameSceneModel::ProtocolSender s;
    return s;
}

}  // namespace

GameSceneModel& GameSceneModel::instance() {
    static GameSceneModel model;
    return model;
}

void GameSceneModel::setProtocolSender(ProtocolSender s) {
    sender() = std::move(s);
}

void GameSceneModel::send(int sysId, int subId, std::vector<std::int64_t> args) {
    if (sender()) {
        sender()(sysId, subId, args);
        return;
    }
    std::vector<Value> values(args.begin(), args.end());
    PacketDispatcher::send_protocol(sysId, subId, values);
}

void GameSceneModel::setServerSyncRange(int width, int height) {
    send(0, 64, {width, height});
}

void GameSceneModel::networkHeartTick() {
    const double seconds = std::floor(native::Clock::processorTime());
    const auto reading = static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds > 0 ? seconds : 0));
    send(0, 2, {static_cast<std::int64_t>(reading)});
}

void GameSceneModel::request_check_online() {
    online_ = false;
    networkHeartTick();
    // The callback is a member: it is cancelled when the model goes.
    connectTimeout_.start(kConnectTimeoutSeconds, [this](float) {
        if (!online_) onConnectTimeout();
    });
}

void GameSceneModel::reset_connect_check_count() {
    online_ = true;
    connectTimeout_.cancel();
}

void GameSceneModel::onConnectTimeout() {
    Log::logWarn("GameSceneModel: no message from the server within", kConnectTimeoutSeconds, "s of the online check");
}

void GameSceneModel::fini() {
    online_ = true;
    connectTimeout_.cancel();
}
