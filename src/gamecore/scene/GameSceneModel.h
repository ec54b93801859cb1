// The scene model: turns the server's scene messages into entity operations,
// keeps the client clock and watches the connection. For now it holds what
// the client core calls: the synchronisation-range request, the heartbeat,
// the clock with its silence watch and the online check, and the server's
// time reply. Requests go out through PacketDispatcher::send_protocol.
#pragma once

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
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

    // The game tick: a 0.01 s timer that adds each frame's time to the
    // elapsed play time and, each time a whole second or more has passed,
    // runs the per-second work (second_tick). Does nothing when it runs
    // already; leaving the scene state does not stop it.
    void start_game_tick();
    void stop_game_tick();
    bool isGameTickRunning() const { return !gameticktimer_.isIdle(); }
    // The per-second work with the time since the last step: the total
    // seconds follow the elapsed time, then the connect check.
    void second_tick(double step);
    // The silence watch: the step is added to the no-packet count; above
    // 30 s, with the connection confirmed, the online check runs.
    void connect_check(double step);
    double get_total_seconds() const { return totalSeconds_; }
    double get_total_milliseconds() const { return elapsed_ * 1000.0; }
    void set_total_seconds_zero() {
        totalSeconds_ = 0.0;
        elapsed_ = 0.0;
    }
    // Seconds since the last received message, in whole-second steps.
    double noPacketSeconds() const { return noPacket_; }

    static constexpr float kGameTickInterval = 0.01f;
    static constexpr double kCheckThresholdSeconds = 30.0;

    bool isOnline() const { return online_; }
    // True while the time-out of an online check is pending.
    bool isCheckingOnline() const { return !connectTimeout_.isIdle(); }

    // Back to the state of start: online, nothing pending, the game tick
    // stopped and its counters at 0.
    void fini();

    // Registers the scene model's handlers: system 0, sub ids 1 to 10, 12 to
    // 15, 18 to 20, 22, 23, 28, 29, 32, 33, 35, 37, 39, 40, 44, 52, 54 to 59,
    // 63, 64, and (9, 4). The heartbeat reply (0, 10) syncs the game clock and
    // closes the latency measurement; (0, 64) means the account was signed in
    // elsewhere. The others only note that they arrived until the scene
    // model handles them.
    void InitGameSceneModel();
    // The heartbeat reply (0, 10): the server's time (seconds since the
    // server clock's base) becomes the game clock's, and the latency probe
    // that waited for it is complete.
    void checkOnlineResponse(const ProtocolArgs& args);
    // (0, 64): the account was signed in elsewhere; leaves the game.
    void reloginEvent(const ProtocolArgs& args);
    // Entering a scene, (0, 13): the entry proper is doEnterScene (dungeon
    // id, scene id, map x, map y, enter type, whether the hero's running
    // actions are kept).
    void enterScene(const ProtocolArgs& args);
    void doEnterScene(int fubenId, int sceneId, int x, int y, int enterType, bool keepActions);

    static constexpr float kConnectTimeoutSeconds = 60.0f;

private:
    GameSceneModel() = default;
    void onConnectTimeout();

    void onGameTick(float dt);

    bool online_ = true;
    Callback connectTimeout_;
    Timer gameticktimer_;
    double elapsed_ = 0.0;
    double totalSeconds_ = 0.0;
    double noPacket_ = 0.0;
};
