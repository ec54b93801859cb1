/*
 * Watches for silence from the server. Frame time from the game tick gathers into elapsed seconds,
 * and steps of at least one second feed the no-packet count. Past the threshold a heartbeat goes
 * out and a time-out starts, which reset_connect_check_count cancels.
 */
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
    // Going through 64 bits makes a reading past the 32-bit range wrap: 4294967297 is sent as 1.
    const auto reading = static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds > 0 ? seconds : 0));
    PacketDispatcher::send_protocol(0, 2, {reading});
}

void GameSceneModel::request_check_online() {
    const auto* flow = GameFlow::port.get();
    if (!flow || !flow->inSceneState()) return;
    // While this is false connect_check starts no second check, so the pending time-out is not
    // restarted each second.
    session_.online = false;
    networkHeartTick();
    // The callback is a member: it is cancelled when the model goes.
    connectTimeout_.start(kConnectTimeoutSeconds, [this](float) {
        if (!session_.online) onConnectTimeout();
    });
}

void GameSceneModel::reset_connect_check_count() {
    session_.noPacket = 0.0;
    session_.online = true;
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
    session_.elapsed += dt;
    // The remainder is kept: at 1.02 s elapsed the step is 1.02, not 1, and one long frame of 2.5
    // s gives a single step of 2.5.
    const double step = session_.elapsed - session_.totalSeconds;
    if (step >= 1.0) second_tick(step);
}

void GameSceneModel::second_tick(double step) {
    session_.totalSeconds = session_.elapsed;
    connect_check(step);
}

void GameSceneModel::connect_check(double step) {
    session_.noPacket += step;
    // Outside the scene state the request leaves the online mark set, so each later step tries
    // again.
    if (session_.noPacket > kCheckThresholdSeconds && session_.online) request_check_online();
}

void GameSceneModel::fini() {
    connectTimeout_.cancel();
    gameticktimer_.stop();
    session_ = Session{};
    later_.clear();
}
