// The hero (type -1). For now: whether the player may steer it (the control
// lock with its automatic release and the stop-control flag of its buffs),
// its legs and stops told to the server, whom it may attack, its target with
// the selection circle, its skill cooldowns counted down every frame, the
// effects it keeps across model reloads for reuse, its guide arrow, the
// body and weapon ids it remembers across the masked look, what it does
// when an entity it knows goes away and its idle command queue. The collect check and the hero's
// property table come with the hero class.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/helpers/Callback.h"
#include "gamecore/entity/player/Avatar.h"

namespace engine {
class Node;
}

class PlayerAvatar : public Avatar {
public:
    PlayerAvatar(std::int64_t handle, int entityType);

    // The player may steer the hero: its control flag is set and no
    // stop-control buff holds it.
    bool getCanControl() const { return canControl_ && !stopControl_; }
    // The control lock. Taking control (false) also (re)starts the release:
    // 10 s after the latest lock the flag is set again by itself, for an
    // operation whose end never comes. Giving it back (true) cancels a
    // pending release. After destroy() no release runs any more.
    void setCanControl(bool canControl);
    // The hero may change its mount state: alive, controllable, idle or
    // walking, and not in the middle of a ride transition.
    bool canRide() const;
    // The dungeon stage of the hero's AIs; accepted and not kept (the AIs
    // take their default stage).
    void setFubenStage(std::optional<int>) {}
    // A pending release runs at once (control back now); otherwise nothing.
    void cancelResumeControlCB();
    bool isResumeControlPending() const { return resumeControlCB_ && !resumeControlCB_->isIdle(); }
    static constexpr float kResumeControlSeconds = 10.0f;
    void setStopControl(bool stopped) { stopControl_ = stopped; }
    bool isStopControl() const { return stopControl_; }
    // False for none, the hero itself, teleports, NPCs, collect monsters and
    // entities whose state word forbids attacks or marks them dead.
    bool canAttackTarget(const Entity* candidate) const override;
    // The entity is gone or dead: the hero drops it as its target (and the
    // HUD's boss bar when that target was a boss).
    void onEntityDie(const Entity* entity) override;
    // Whether the hero stands at a collect monster (the collect panel).
    void checkCollisionWithCollectMonster() {}

    // A walking leg: the server is told it goes from the hero's position to
    // the map point (1, 1), then the figure walks there.
    void start_move(float mapX, float mapY, std::optional<float> seconds = std::nullopt) override;
    // Only while the hero walks (the "run" animation, or "idle" on a flying
    // mount; before the body model is shown, while a walk runs): the server
    // is told the hero stops where it stands, then the walk stops. Otherwise
    // nothing happens.
    void stopMove() override;
    // Drops the control release, then the actor's teardown.
    void destroy() override;

    // The masked look's ids (body 10000, weapon 1001) are not remembered.
    static constexpr int kMaskBodyModel = 10000;
    static constexpr int kMaskWeaponModel = 1001;
    void setModelID(int id) override;
    void setWeaponModelId(int id) override;
    const std::optional<int>& getOldModelId() const { return oldModelId_; }
    const std::optional<int>& getOldWeaponModelId() const { return oldWeaponModelId_; }
    // The circle moves from the old target to a new one, whose HP bar shows;
    // then the target is recorded.
    void setTarget(const std::shared_ptr<Entity>& target) override;
    // The actor's tick, then every skill's cooldown (and every
    // transformation skill's) counts down to 0.
    void tick(float dt) override;
    // The actor's buff operations, then the stop-control flag: set while a
    // held buff's level is a stop-control level.
    void setBuff(BuffRecord record) override;
    void removeBuff(const BuffRecord& record) override;

    // Effects kept per effect id across model reloads, reused when shown again.
    std::shared_ptr<AttachedEffect> findKeptEffect(int effectId) const;
    void keepEffect(int effectId, std::shared_ptr<AttachedEffect> effect);
    // Also forgets (and destroys) the kept effects.
    void removeAllEffect() override;

    // ---- the idle command queue ----

    // Commands wait, first in first out, until the hero has nothing to do;
    // one runs per idle step (one that queues actions makes the hero busy,
    // so the next waits). Callers usually stop the hero, clear the queue and
    // add one command.
    void addCommandQueue(std::function<void()> command);
    void clearCommand() { commandQueues_.clear(); }
    std::size_t commandCount() const { return commandQueues_.size(); }
    // The hero's idle step: the first command runs, then the hero takes its
    // idle pose.
    bool onIdle() override;

    // The guide arrow over the hero, none when the guide shows none.
    const std::shared_ptr<engine::Node>& getArrowImage() const { return arrowImage_; }
    void setArrowImage(std::shared_ptr<engine::Node> arrow) { arrowImage_ = std::move(arrow); }

private:
    void updateStopControl();

    std::optional<int> oldModelId_;
    std::optional<int> oldWeaponModelId_;
    bool canControl_ = true;
    // The automatic release of the control lock; gone after destroy().
    std::unique_ptr<Callback> resumeControlCB_;
    bool stopControl_ = false;
    std::map<int, std::shared_ptr<AttachedEffect>> keptEffects_;
    std::shared_ptr<engine::Node> arrowImage_;
    std::vector<std::function<void()>> commandQueues_;
};
