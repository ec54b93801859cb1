// The walks to a fight: the hero walks to a map point but stops as soon as a
// suitable target comes within 480 pixels, takes it as its target and turns
// to it; the callback queued behind (the start of the fight) then runs.
//
//   ActionMoveToKillMonster  0  breakable  "ActionMoveToKillMonster"  the nearest
//                                          living monster of one config id (any without one)
//   ActionMoveToKillTarget   0  breakable  "ActionMoveToKillTarget"   one entity by handle
//                                          (none without one: the walk goes all the way)
//
// In reach when the action starts: it ends at once. Otherwise it walks as a
// move, looking every 0.3 s; in reach, the walk stops and the action ends.
// A riding hero asks to change its mount on the way in (the flying mount
// when that feature is open, else off the mount) and ends 0.7 s later.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "gamecore/action/ActionMove.h"

class Entity;

class ActionMoveToKill : public ActionMove {
public:
    static constexpr float kSkillDistance = 192.0f;
    static constexpr float kStopDistance = 480.0f;
    static constexpr float kWatchSeconds = 0.3f;
    // Two ride jumps: the mount change.
    static constexpr float kMountChangeSeconds = 0.7f;

    bool isWatching() const { return !findTargetTimer_.isIdle(); }

protected:
    ActionMoveToKill(float tx, float ty, std::shared_ptr<Actor> player, const char* name);
    // The target looked for and its distance in layer pixels, or none.
    virtual std::pair<std::shared_ptr<Entity>, double> lookFor() const = 0;
    // Whether the target found is in reach.
    static bool inReach(const std::pair<std::shared_ptr<Entity>, double>& found);

    void _on_ready() override;
    void _on_end() override;
    void _on_fail() override;
    // Starts the target watch.
    void killMonster();
    // Asks for the mount change of a riding hero; false for anyone else.
    bool changeMountOfRidingHero();
    void takeTarget(const std::shared_ptr<Entity>& target);
    // The monster variant also gives itself the mount change as its duration.
    virtual void onMountChangeAtReady() {}

    Timer findTargetTimer_;
    Callback delayCallback_;
};

class ActionMoveToKillMonster : public ActionMoveToKill {
public:
    ActionMoveToKillMonster(float tx, float ty, std::shared_ptr<Actor> player, std::optional<std::int32_t> monsterId);
    std::optional<std::int32_t> getMonsterId() const { return monsterId_; }

protected:
    std::pair<std::shared_ptr<Entity>, double> lookFor() const override;
    void onMountChangeAtReady() override;

private:
    std::optional<std::int32_t> monsterId_;
};

class ActionMoveToKillTarget : public ActionMoveToKill {
public:
    ActionMoveToKillTarget(float tx, float ty, std::shared_ptr<Actor> player,
                           std::optional<std::int64_t> targetHandle);
    std::optional<std::int64_t> getTargetHandle() const { return targetHandle_; }

protected:
    std::pair<std::shared_ptr<Entity>, double> lookFor() const override;

private:
    std::optional<std::int64_t> targetHandle_;
};
