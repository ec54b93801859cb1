// The actions that show a jump or a dash the server has granted (the
// entity teleport message brings the landing point): the leaping walk along
// the legs of a jump point, the straight dash, and the hero's flight on a
// flying sword at one jump point of the first scene.
//
//   ActionJump     3  not breakable  "ActionJump"
//   ActionRapid    3  not breakable  "ActionRapid"
//   ActionJumpFly  0  not breakable  (no name)
//
// A jump or dash of the hero in the protected travel state ends that state
// (1, 7) and gives control back when it ends, and also when it fails, so a
// failed jump never leaves the hero locked. Only the hero's protected state
// is the client's to end: another creature's jump never sends (1, 7).
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "common/helpers/Callback.h"
#include "engine/base/Types.h"
#include "gamecore/action/Action.h"

class CsbFile;

// The leaping walk: straight legs from the creature through the middle
// points to the target, each lasting its length / 600 s with a hop of
// min(300, 200 x its duration) pixels on the model root.
class ActionJump : public ActionBase {
public:
    // Layer pixels per second along a leg.
    static constexpr float kLegSpeed = 600.0f;
    // The hop: this many pixels per second of leg, at most kMaxHop.
    static constexpr float kHopPerSecond = 200.0f;
    static constexpr float kMaxHop = 300.0f;
    // The mount's fade at the start of the hero's jump-point jump.
    static constexpr float kMountFadeSeconds = 0.1f;

    struct Args {
        std::shared_ptr<Actor> entity;
        engine::Vec2 targetPos;  // layer pixels
        int jumpType = 0;        // a MoveType
        bool isInvincible = false;
        // Tiles {x, y} of the map, in order.
        std::vector<engine::Vec2> middlePoints;
    };
    struct Leg {
        engine::Vec2 start;
        engine::Vec2 end;
        float duration = 0.0f;
    };

    explicit ActionJump(Args args);
    // The same for the creature the queue is given to (legs from where it
    // stands when the jump starts).
    ActionJump(engine::Vec2 scenePos, int moveType, bool invincible, std::vector<engine::Vec2> middlePoints);

    int getMoveType() const { return args_.jumpType; }
    bool isInvincible() const { return args_.isInvincible; }
    const std::vector<Leg>& getLegs() const { return legs_; }
    // The middle points (map tiles) the jump was given.
    const std::vector<engine::Vec2>& getMiddlePoints() const { return args_.middlePoints; }
    float getLandingHeight() const { return landingHeight_; }
    static float hopHeight(float legSeconds);

    // The players' jump animation: one toggle for every jump of the client,
    // flipped by each use; the first use gives "jump2".
    static std::string_view nextJumpAnimation();

protected:
    void _on_ready() override;
    void _on_end() override { land(); }
    void _on_fail() override { land(); }

private:
    // The legs and the landing height from the creature's place now.
    void prepare(Actor& actor);
    void land();

    Args args_;
    std::vector<Leg> legs_;
    float landingHeight_ = 0.0f;
    bool prepared_ = false;
};

// The dash in one straight line: style 1 ("jump1", eased in, 800 px/s) or
// style 2 ("jump2", motion blur and an afterimage trail, 1900 px/s), unless a
// speed is given. Skill jumps and jump-point dashes always take style 2.
class ActionRapid : public ActionBase {
public:
    static constexpr float kStyle1Speed = 800.0f;
    static constexpr float kStyle2Speed = 1900.0f;
    // The speeds the jump command gives a jump-point dash, and that dash with
    // the monster show.
    static constexpr float kSpeed = 1900.0f;
    static constexpr float kShowSpeed = 1000.0f;
    // A flying mount's animation speed during the dash.
    static constexpr float kFlyingMountSpeed = 3.0f;

    struct Args {
        std::shared_ptr<Actor> entity;
        engine::Vec2 targetPos;  // layer pixels
        int jumpType = 0;        // a MoveType
        bool isInvincible = false;
        std::optional<float> speed;  // pixels per second
    };

    explicit ActionRapid(Args args);

    int getStyle() const { return style_; }
    int getMoveType() const { return args_.jumpType; }
    bool isInvincible() const { return args_.isInvincible; }
    std::optional<float> getSpeed() const { return args_.speed; }
    // The dash's time, known once it has started.
    std::optional<float> getSeconds() const { return seconds_; }

protected:
    void _on_ready() override;
    void _on_end() override;
    void _on_fail() override;

private:
    // Motion blur off, the protected state ended, the end callback and the
    // flying mount's speed back.
    void finish();

    Args args_;
    int style_ = 0;
    std::optional<float> seconds_;
    Callback endCb_;
};

// The hero's flight on the flying sword toward a target to its left: up
// along a curve, a glide on the sword, down along a curve onto the target
// (3.6 s from the moment the sword has loaded). A 7 s guard puts the hero on
// the target and ends the show whatever happens to the animation file.
class ActionJumpFly : public ActionBase {
public:
    static constexpr float kGuardSeconds = 7.0f;
    static constexpr const char* kSwordFile = "scene_effect/csd/feijian.csb";

    struct Args {
        std::shared_ptr<Actor> entity;
        engine::Vec2 targetPos;  // layer pixels
        int jumpType = 0;
        bool isInvincible = false;
        std::vector<engine::Vec2> middlePoints;
    };

    explicit ActionJumpFly(Args args);
    ~ActionJumpFly() override;

    float getDistance() const { return distance_; }
    const std::shared_ptr<CsbFile>& getSword() const { return sword_; }

protected:
    void _on_ready() override;
    void _on_end() override { guard_.cancel(); }
    void _on_fail() override { guard_.cancel(); }

private:
    void onSwordLoaded();
    void startFlight();

    engine::Vec2 target_;
    float distance_ = 0.0f;
    std::shared_ptr<CsbFile> sword_;
    Callback guard_;
    Callback flightStart_;
    Callback swordTurn_;
};
