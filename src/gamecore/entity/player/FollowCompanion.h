// A look that accompanies a player figure on the map without being an entity:
// the magic treasure, the sword sheath and the spirit vessel. Each owns one
// loaded layout animation, placed on the scene's entity layer (so it lives in
// layer coordinates, not inside its master's node), and keeps it near its
// master with its own think timer. The master shows, hides and destroys it.
//
// Following, every 0.2 s while the companion exists (hidden or not):
//  - farther than 120 px from the master's position: a tween to the master
//    point at the master's walk speed, each step replacing the running one;
//  - otherwise, while the master has a target: nothing (it stays put while
//    the master fights);
//  - otherwise, with no tween of its own running and more than 10 px from the
//    master point: a settling tween at the kind's settle speed.
// The master point is the master's layer position plus the kind's offsets,
// scaled by the master's model size.
//
// The master is held weakly and looked up in the registry at every step: a
// companion never keeps a figure alive, and one whose master is gone, no
// longer registered under its handle or cannot walk (speed 0 or unknown)
// does nothing. Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "common/helpers/Timer.h"
#include "engine/base/Types.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"

class Avatar;

class FollowCompanion {
public:
    static constexpr float kThinkInterval = 0.2f;
    // Beyond this distance to the master's own position the companion catches up.
    static constexpr float kCatchUpDistance = 120.0f;
    // Beyond this distance to the master point an idle companion settles.
    static constexpr float kSettleDistance = 10.0f;

    // What tells the three kinds apart. The master point is
    // (x + W * xByWidth + xOffset, y + H + yOffset) for the master's layer
    // position (x, y) and model size W x H.
    struct Kind {
        const char* startAnimation;
        float xByWidth;
        float xOffset;
        float yOffset;
        // The creation place lies this many widths further along x.
        float startShiftByWidth;
        // Pixels per second of the settling move.
        float settleSpeed;
    };

    virtual ~FollowCompanion();
    FollowCompanion(const FollowCompanion&) = delete;
    FollowCompanion& operator=(const FollowCompanion&) = delete;

    // One follow step (the think timer calls it).
    void think(float dt);
    // The point the companion settles at; (0, 0) while the master is gone,
    // unregistered or has no root.
    engine::Vec2 getMasterPos() const;
    // A tween to the master point at that speed (pixels per second), replacing
    // a running one; nothing for a speed that is not above 0.
    void moveToMaster(float speed);
    // Puts the model on the master point at once (a running tween stops).
    void teleportToMaster();

    // The master while it is alive and registered under its handle.
    std::shared_ptr<Avatar> getMasterEntity() const;
    // The master object while it lives, registered or not.
    std::shared_ptr<Avatar> getMaster() const { return master_.lock(); }

    void setVisible(bool visible) {
        if (model_) model_->setVisible(visible);
    }
    bool isVisible() const { return model_ && model_->isVisible(); }
    // True while the model exists.
    bool isValid() const { return model_ != nullptr; }
    bool isRemoved() const { return model_ == nullptr; }
    bool isMoving() const { return isMoving_; }
    bool isThinking() const { return !thinkTimer_.isIdle(); }
    // Stops following and takes the model off the layer (back into the
    // layout cache); a second call does nothing.
    virtual void destroy();
    void remove() { destroy(); }
    const std::shared_ptr<CsbFileAction>& getModel() const { return model_; }
    const Kind& getKind() const { return kind_; }

protected:
    FollowCompanion(std::shared_ptr<CsbFileAction> model, std::weak_ptr<Avatar> master, const Kind& kind);

    // True while the companion must not move (the treasure's attack window).
    virtual bool isBusy() const { return false; }
    // The model goes: the base stops the timer and removes the model.
    void removeModel();

    std::shared_ptr<CsbFileAction> model_;

private:
    std::optional<engine::Vec2> masterPoint(const Avatar& master) const;

    std::weak_ptr<Avatar> master_;
    Kind kind_;
    Timer thinkTimer_;
    bool isMoving_ = false;
};
