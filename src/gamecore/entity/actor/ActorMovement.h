// The movement part of an actor: turning to a point, straight moves and the
// tweens of the root node, the move speed (which re-times a running walk),
// the stops of moves and tweens, the position reset, and the body moves of
// jumps and dashes. Owned by its actor; the actor's operations of the same
// names forward here (start_move, stopMove, resetPos and jumpTo, which kinds
// redefine, into the base behaviour below).
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Types.h"

class Actor;

class ActorMovement {
public:
    explicit ActorMovement(Actor& actor) : actor_(actor) {}
    ActorMovement(const ActorMovement&) = delete;
    ActorMovement& operator=(const ActorMovement&) = delete;

    // ---- facing and moves ----

    // Turns to a map point (eight and four directions); a point on the
    // actor keeps the facing.
    void face_to(float mapX, float mapY);
    // The base of Actor::start_move: turns and plays "run" with a loaded
    // model, then moves.
    void start_move(float mapX, float mapY, std::optional<float> seconds);
    // Straight move to a map point at the move speed (or in the seconds).
    void move(float mapX, float mapY, std::optional<float> seconds);
    // Tweens of the root node in scene coordinates; each stops the root's
    // running tweens first.
    void moveTo(float x, float y, float seconds);
    void EaseMoveTo(float x, float y, float seconds, std::string_view easing, float rate);
    float getMoveTime(float x1, float y1, float x2, float y2) const;
    // Scene target of the current straight move.
    std::optional<engine::Vec2> getCurrTarget() const { return currTarget_; }

    // ---- move speed ----

    void setMoveSpeed(std::int32_t value);
    std::optional<int> getMoveSpeed() const { return rootMoveSpeed_; }
    std::optional<std::int32_t> getMoveSpeedValue() const { return moveSpeedValue_; }
    std::optional<double> getMoveSpeedExact() const { return moveSpeed_; }
    bool canMoveBySpeed() const { return !rootMoveSpeed_ || *rootMoveSpeed_ > 0; }

    // ---- stops and resets ----

    // Every tween on the root node stops.
    void rootStopAllActions();
    // The base of Actor::stopMove: the root's tweens, then the action
    // manager's move.
    void stopMove();
    // The base of Actor::resetPos.
    void resetPos(float mapX, float mapY, bool keepActions);

    // ---- jumps and dashes ----

    // The base of Actor::jumpTo: queues a jump or a dash.
    void jumpTo(float mapX, float mapY, int moveType, bool invincible, std::vector<engine::Vec2> middlePoints,
                float delay, std::optional<int> jumpType);
    void doJumpMove(int kind, float x, float y, float seconds);

private:
    Actor& actor_;
    // Scene target of the current straight move.
    std::optional<engine::Vec2> currTarget_;
    // Pixels per second, exact and as used (0: cannot move; none: unset).
    std::optional<double> moveSpeed_;
    std::optional<int> rootMoveSpeed_;
    std::optional<std::int32_t> moveSpeedValue_;
};
