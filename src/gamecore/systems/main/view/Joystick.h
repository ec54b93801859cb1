// The virtual joystick of the main HUD, as far as the rest of the client
// drives it: a touch that takes the pad, the stick moved towards a point (the
// desktop movement keys hand it fixed points) and the pad let go; and the
// direction arithmetic of the pad, which the actors' facing shares.
//
// For now the pad is not drawn: this stand-in keeps what the pad would show
// and counts what it was asked, so its callers and their tests can see it;
// it walks the hero only from the idle re-apply. The HUD's feature
// completes it.
// Angles are measured clockwise from straight up, in [0, 360).
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/base/Types.h"

class PlayerAvatar;

class Joystick {
public:
    // The pad grows by this much while it is held.
    static constexpr float kDragScale = 1.5f;

    // ---- direction arithmetic ----

    // The bearing of the vector in degrees, none for a zero vector. It is
    // taken as computed: a point meant to lie on a sector's edge but placed
    // in float coordinates lands on one side of it.
    static std::optional<double> angleOf(engine::Vec2 from, engine::Vec2 to);
    // (8-way code 1 to 8 clockwise from up, coarse code 0, 2, 4, 6 or 8) of a
    // bearing, taken modulo 360: 8-way = (ceil((angle - 22.5) / 45) mod 8) + 1,
    // so each sector holds its clockwise edge (22.5 is up, just above it up
    // right); coarse = ceil(angle / 90) x 2, 0 for straight up.
    static std::pair<int, int> getDirByDeg(double degrees);
    // getDirByDeg of the vector's bearing; none for a zero vector.
    static std::optional<std::pair<int, int>> getDir(engine::Vec2 from, engine::Vec2 to);
    // 2 below 90 degrees, 4 below 180, 6 below 270, else 8; none when the
    // vector has a zero x or a zero y.
    static std::optional<int> getDirBy4Dir(engine::Vec2 from, engine::Vec2 to);

    // ---- the pad ----

    // The pad is taken: the game frame rate, the enlarged pad moved to the
    // point when one is given, the dragging look.
    void onTouchBegan(std::optional<engine::Vec2> point = std::nullopt);
    // Moves the stick towards the point (in the pad's space); `keyboard`
    // when a desktop key drives it.
    void move_center_img(engine::Vec2 point, bool keyboard);
    // The pad back at rest; the driven hero stops when it can be steered.
    void stop_player();
    // The hero has nothing to do: while the pad is held the stick is applied
    // again at its last point and the answer is true; otherwise false. When
    // the stick points away from the pad's centre and the driven hero can be
    // steered and is not jumping, the hero turns that way and walks towards
    // the point kWalkStep scene pixels off in the stick's direction (one of
    // eight), as a stick walk.
    bool onPlayerIdle();
    static constexpr float kWalkStep = 300.0f;
    // The pad's centre at rest, in the pad's space (the desktop keys' points
    // lie straight up, down, left and right of it); a touch that took the
    // pad centres it under the finger.
    static constexpr engine::Vec2 kRestCentre{117.0f, 106.0f};
    // The hero stopped walking: the pad forgets the direction it last
    // ordered (none is kept yet), so the next push orders a walk again.
    void onPlayerStopMove() { ++playerStops_; }

    // The hero the pad drives (held weakly: the registry owns it).
    void set_player(const std::shared_ptr<PlayerAvatar>& hero) { player_ = hero; }
    std::shared_ptr<PlayerAvatar> getPlayer() const { return player_.lock(); }

    // What the pad shows.
    bool isDragging() const { return dragging_; }
    float padScale() const { return dragging_ ? kDragScale : 1.0f; }
    std::optional<engine::Vec2> padPosition() const { return padPosition_; }
    std::optional<engine::Vec2> stickPoint() const { return stickPoint_; }
    bool lastMoveByKeyboard() const { return byKeyboard_; }
    // How often each operation was asked.
    int touchBegins() const { return touchBegins_; }
    int moves() const { return moves_; }
    int stops() const { return stops_; }
    int idleAsks() const { return idleAsks_; }
    int playerStops() const { return playerStops_; }

private:
    void walkPlayer(engine::Vec2 point);

    std::weak_ptr<PlayerAvatar> player_;
    bool dragging_ = false;
    bool byKeyboard_ = false;
    std::optional<engine::Vec2> padPosition_;
    std::optional<engine::Vec2> stickPoint_;
    int touchBegins_ = 0;
    int moves_ = 0;
    int stops_ = 0;
    int idleAsks_ = 0;
    int playerStops_ = 0;
};
