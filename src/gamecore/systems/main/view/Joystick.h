// The virtual joystick of the main HUD: one object for the whole run
// (Joystick::instance()). The HUD hands it four widgets of its layout when
// the HUD is built (init) and the scene model gives it the hero; a finger
// dragged on the pad picks one of eight directions and gives the hero one
// long walk command toward a point far off that way. Commands are not
// repeated on a timer: the hero's action queue asks onPlayerIdle whenever the
// hero has nothing left to do, and a held, moved stick then takes charge.
//
// The same class offers the direction arithmetic the actors share (getDir,
// getDirBy4Dir, getDirByDeg). Bearings are measured from straight up
// (positive y) clockwise toward positive x, in degrees in [0, 360).
//
// Positions given to the pad (onTouchBegan, move_center_img) are in the
// coordinates of the pad's parent; the touch handler converts the finger's
// position into them. At most one walk command per MOVE_DELAY, timed on the
// monotonic clock (processor time would stand still while the process
// waits for its next frame, and drifts with the load).
//
// Game thread only.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/Types.h"
#include "engine/ui/Widget.h"

class PlayerAvatar;

class Joystick {
public:
    // The eight direction codes, clockwise from straight up; a code minus 1
    // is a facing of OBJECT_DIR.
    enum DIRECTION : int {
        TOP = 1,
        RIGHT_TOP = 2,
        RIGHT = 3,
        RIGHT_BOTTOM = 4,
        BOTTOM = 5,
        LEFT_BOTTOM = 6,
        LEFT = 7,
        LEFT_TOP = 8,
    };

    // Size of the pad; the marker travels at most RADIUS / 2 - 10 from the
    // pad's centre, in the pad's own coordinates.
    static constexpr float RADIUS = 180.0f;
    static constexpr float kMarkerTravel = RADIUS / 2.0f - 10.0f;
    // A walk target lies this many step offsets away from the hero.
    static constexpr float DISTANCE_MAX = 300.0f;
    // Least time between two walk commands, in seconds.
    static constexpr double MOVE_DELAY = 0.1;
    static constexpr std::uint8_t kRestOpacity = 111;
    static constexpr std::uint8_t kPressedOpacity = 255;
    static constexpr float kPressedScale = 1.5f;
    // The step offset of each direction code in scene pixels (y up); index 0 unused.
    static constexpr std::array<engine::Vec2, 9> DIRECTION_POS_OFFSET = {{
        {0, 0},
        {0, 32},
        {32, 32},
        {32, 0},
        {32, -32},
        {0, -32},
        {-32, -32},
        {-32, 0},
        {-32, 32},
    }};

    static Joystick& instance();

    // ---- direction arithmetic ----

    // The bearing of to - from in degrees, none for a zero vector. It is
    // taken as computed: a point meant to lie on a sector's edge but placed
    // in float coordinates lands on one side of it.
    static std::optional<double> angleOf(engine::Vec2 from, engine::Vec2 to);
    // (8-way code, coarse code) of a bearing, taken modulo 360:
    // 8-way = (ceil((bearing - 22.5) / 45) mod 8) + 1, so each sector holds
    // its clockwise edge (22.5 is TOP, just above it RIGHT_TOP);
    // coarse = ceil(bearing / 90) x 2: 2, 4, 6 or 8, and 0 for straight up.
    static std::pair<int, int> getDirByDeg(double degrees);
    // getDirByDeg of the bearing of to - from; none for equal points.
    static std::optional<std::pair<int, int>> getDir(engine::Vec2 from, engine::Vec2 to);
    // 2 below 90 degrees, 4 below 180, 6 below 270, else 8; none when the
    // difference has a zero x or a zero y.
    static std::optional<int> getDirBy4Dir(engine::Vec2 from, engine::Vec2 to);

    // ---- set-up ----

    // Takes the HUD's pad ("Joystic_BG"), its knob at rest ("JoytickCenter1")
    // and pressed ("JoytickCenter2") and the direction marker ("direction",
    // a child of the pad); installs the touch handler on the pad, reads its
    // rest position and centre and dims it. Run again whenever the HUD is
    // rebuilt: the new widgets replace the old ones, and the stick starts
    // released (a touch held on the old pad and the direction it walked are
    // over). Returns the joystick. A missing pad leaves the stick
    // without widgets (touches then change nothing).
    Joystick* init(const engine::WidgetPtr& bg, const engine::WidgetPtr& centerRest,
                   const engine::WidgetPtr& centerPressed, const engine::WidgetPtr& marker);
    // The hero the stick drives (held weakly: the registry owns it).
    void set_player(const std::shared_ptr<PlayerAvatar>& hero) { player_ = hero; }
    std::shared_ptr<PlayerAvatar> getPlayer() const { return player_.lock(); }

    // ---- the pad ----

    // Touch-down: the in-game frame rate, the pad enlarged and, when a
    // position is given, centred on it; the pressed look.
    void onTouchBegan(std::optional<engine::Vec2> point = std::nullopt);
    // The knob step: the direction of the point from the pad's centre; a new
    // direction walks the hero (at most once per MOVE_DELAY); the marker
    // follows the point inside the pad. `keyboard` (a desktop key drives
    // the stick) changes nothing.
    void move_center_img(engine::Vec2 point, bool keyboard = false);
    // Release: the pad back at rest, the direction forgotten, and the hero
    // stopped when it can be controlled.
    void stop_player();
    // The hero has nothing to do: while a finger holds the stick and has
    // moved on it, the knob step runs again at the finger's last position
    // and the answer is true (the stick is in charge of the hero);
    // otherwise false.
    bool onPlayerIdle();
    // The hero stopped: the direction is forgotten, so the next knob step
    // walks again even in the same direction.
    void onPlayerStopMove() { oldDirection_.reset(); }

    // ---- state, read-only ----

    bool isMoving() const { return isMoving_; }
    const std::optional<int>& getOldDirection() const { return oldDirection_; }
    double getLastMoveTime() const { return lastMoveTime_; }
    engine::Vec2 getRestPosition() const { return bgOrigin_; }
    engine::Vec2 getBgCenter() const { return bgCenter_; }
    engine::WidgetPtr getBg() const { return bg_.lock(); }

    // Everything back to the state before the first init.
    void reset();

private:
    Joystick() = default;

    void onTouch(engine::Widget* sender, engine::Widget::TouchEventType type);
    // A world (design-space) point in the coordinates of the pad's parent.
    engine::Vec2 toPadParentSpace(const engine::Widget& pad, engine::Vec2 world) const;
    // Issues the walk command of a direction when the hero may take it.
    void move_player(engine::Vec2 step, int code, double now);

    std::weak_ptr<engine::Widget> bg_;
    std::weak_ptr<engine::Widget> centerRest_;
    std::weak_ptr<engine::Widget> centerPressed_;
    std::weak_ptr<engine::Widget> marker_;
    engine::Vec2 bgOrigin_;
    engine::Vec2 bgCenter_;
    double lastMoveTime_ = 0.0;
    std::weak_ptr<PlayerAvatar> player_;
    bool isMoving_ = false;
    std::optional<engine::Vec2> lastPos_;
    std::optional<int> oldDirection_;
};
