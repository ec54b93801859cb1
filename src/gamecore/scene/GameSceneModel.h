// The scene model: turns the server's scene messages into entity operations
// and keeps the online check. For now it holds only what the client core
// calls: the synchronisation-range request and the online check. Requests
// go out through PacketDispatcher::send_protocol.
#pragma once

#include "common/helpers/Callback.h"
#include "gamecore/protocol/ProtocolArgs.h"

class GameSceneModel {
public:
    static GameSceneModel& instance();

    // Asks the server for the entities within width x height tiles around the
    // hero: (0, 64) with both values as signed 32-bit integers. Nothing is
    // awaited.
    void setServerSyncRange(int width, int height);

    // The online check, in the scene state only (elsewhere it does
    // nothing): marks the connection unconfirmed, sends the heartbeat (0, 2)
    // and starts a 60 s time-out that shows the network-trouble popup
    // (NetManager::showNetTips) when no message has arrived by then.
    void request_check_online();
    // Any received message: the connection is confirmed and a pending
    // time-out cancelled.
    void reset_connect_check_count();
    // Sends the heartbeat (0, 2) carrying the processor-clock reading in
    // whole seconds (unsigned 32-bit).
    void networkHeartTick();

    bool isOnline() const { return online_; }
    // True while the time-out of an online check is pending.
    bool isCheckingOnline() const { return !connectTimeout_.isIdle(); }

    // Back to the state of start: online, nothing pending.
    void fini();

    // Registers the scene model's handlers: system 0, sub ids 1 to 10, 12 to
    // 15, 18 to 20, 22, 23, 28, 29, 32, 33, 35, 37, 39, 40, 44, 52, 54 to 59,
    // 63, 64, and (9, 4). The heartbeat reply (0, 10) syncs the game clock and
    // closes the latency measurement; (0, 64) means the account was signed in
    // elsewhere. The others only note that they arrived until the scene
    // model handles them.
    void InitGameSceneModel();
    // The heartbeat reply (0, 10): the server's time.
    void onHeartbeatReply(const ProtocolArgs& args);
    // (0, 64): the account was signed in elsewhere; leaves the game.
    void reloginEvent(const ProtocolArgs& args);

    static constexpr float kConnectTimeoutSeconds = 60.0f;

private:
    GameSceneModel() = default;
    void onConnectTimeout();

    bool online_ = true;
    Callback connectTimeout_;
};
