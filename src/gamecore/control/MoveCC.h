// The movement controller: the movement requests of the player's own figures
// (system 1) and the three answers the server gives to them.
//
// The server decides every movement. The client starts walking at once and
// reports each leg (1, 1); a stop is a leg whose start is its target. Jumps
// and dashes wait for the server: the hero asks for the protected travel
// state (1, 9), then for the jump (1, 6) or the dash (1, 5); the server's
// consent arrives as the entity teleport message of system 0, and its
// refusals arrive here, where they stop the hero and give control back.
//
// Coordinates: (1, 1), (1, 4) and (1, 5) carry map pixels (origin top-left,
// y down); (1, 2), (1, 6) and (1, 13) carry logic tiles of 32 map pixels.
//
// State: only the callback of the last protected-state request. It is called
// once, by the first answer that follows its request; a later answer without
// a new request finds none, so a repeated or late answer cannot send a second
// jump. A newer request replaces a callback still waiting.
//
// Requests go out through PacketDispatcher::send_protocol: nothing is sent
// while there is no socket. Every answer concerns the hero and is ignored
// while there is none. Game thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "gamecore/model/ModelSingleton.h"

class MoveCC : public ModelSingleton<MoveCC> {
public:
    // Told whether the protected state was granted.
    using InvincibleCallback = std::function<void(bool granted)>;

    // Protected-state answers: 1 granted, 3 granted with the hero freed and
    // stopped first; anything else refused.
    static constexpr int kInvincibleGranted = 1;
    static constexpr int kInvincibleGrantedAfterStop = 3;
    // The kind a transport point's request carries: -1, which its one-byte
    // field holds as 255.
    static constexpr int kTransportPointKind = -1;

    // (1, 1): a leg from (sx, sy) to (dx, dy), map pixels.
    void sendMoveInfo(float sx, float sy, float dx, float dy);
    // (1, 1) with the point as start and target: a stop there.
    void sendStopMove(float x, float y);
    // (1, 2): the teleport point at tile (x, y), of the kind given.
    void reqTeleport(int x, int y, int type);
    // (1, 4): the hero's pet or child starts a leg from (x, y) to (tx, ty),
    // map pixels.
    void babyMove(std::int64_t handle, float x, float y, float tx, float ty);
    // (1, 5): a dash to the map point (x, y).
    void reqRapid(float x, float y);
    // (1, 6): a jump in the scene to tile (tx, ty); moveType is a MoveType
    // (jump point or jump skill), passed unchanged.
    void reqJump(int sceneId, int tx, int ty, int moveType);
    // Keeps the callback for the answer, then sends (1, 9).
    void reqInvincible(InvincibleCallback callback);
    // (1, 7): the protected state ends.
    void reqStopInvincible();
    // (1, 13): the world map's teleport to tile (x, y) of the scene.
    void reqWorldMapTeleport(int sceneId, int x, int y, int type);

    // Registers the answers (1, 9), (1, 5) and (1, 6), in that order.
    void registerProtocol();

    // (1, 9): the protected-state answer. Anything but 1 frees the hero's
    // control and stops all its actions; then the waiting callback, if any,
    // is called (true for 1 and 3) and dropped.
    void repInvincible(int result);
    // (1, 5): the dash answer. Not 0: the hero stops all its actions; its
    // control lock stays as it is.
    void onRapidResult(int result);
    // (1, 6): the jump answer. Not 0: the hero stops all its actions and
    // gets control back. 0 changes nothing: the jump itself comes as the
    // teleport message.
    void onJumpResult(int result);

    // Whether a protected-state request waits for its answer.
    bool hasInvincibleCallback() const { return static_cast<bool>(invincibleCB_); }
    // Drops a waiting callback, as at start.
    void reset() { invincibleCB_ = nullptr; }

private:
    friend ModelSingleton;
    MoveCC() = default;

    InvincibleCallback invincibleCB_;
};
