#include "gamecore/scene/GameSceneModel.h"

#include <cmath>
#include <cstdint>

#include "common/Log.h"
#include "gamecore/model/GameFlow.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "native/time/Clock.h"

GameSceneModel& GameSceneModel::instance() {
    static GameSceneModel model;
    return model;
}

void GameSceneModel::setServerSyncRange(int width, int height) {
    PacketDispatcher::send_protocol(0, 64, {width, height});
}

void GameSceneModel::networkHeartTick() {
    const double seconds = std::floor(native::Clock::processorTime());
    const auto reading = static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds > 0 ? seconds : 0));
    PacketDispatcher::send_protocol(0, 2, {reading});
}

void GameSceneModel::request_check_online() {
    const auto* flow = GameFlow::port.get();
    if (!flow || !flow->inSceneState()) return;
    online_ = false;
    networkHeartTick();
    // The callback is a member: it is cancelled when the model goes.
    connectTimeout_.start(kConnectTimeoutSeconds, [this](float) {
        if (!online_) onConnectTimeout();
    });
}

void GameSceneModel::reset_connect_check_count() {
    noPacket_ = 0.0;
    online_ = true;
    connectTimeout_.cancel();
}

void GameSceneModel::onConnectTimeout() {
    Log::logWarn("GameSceneModel: no message from the server within", kConnectTimeoutSeconds, "s of the online check");
    NetManager::showNetTips();
}

void GameSceneModel::start_game_tick() {
    if (!gameticktimer_.isIdle()) return;
    // The timer is a member: it stops when the model goes.
    gameticktimer_.start(kGameTickInterval, [this](float dt) { onGameTick(dt); });
}

void GameSceneModel::stop_game_tick() {
    gameticktimer_.stop();
}

void GameSceneModel::onGameTick(float dt) {
    elapsed_ += dt;
    const double step = elapsed_ - totalSeconds_;
    if (step >= 1.0) second_tick(step);
}

void GameSceneModel::second_tick(double step) {
    totalSeconds_ = elapsed_;
    connect_check(step);
}

void GameSceneModel::connect_check(double step) {
    noPacket_ += step;
    if (noPacket_ > kCheckThresholdSeconds && online_) request_check_online();
}

void GameSceneModel::fini() {
    online_ = true;
    connectTimeout_.cancel();
    gameticktimer_.stop();
    elapsed_ = 0.0;
    totalSeconds_ = 0.0;
    noPacket_ = 0.0;
    later_.clear();
}
