// The hero (type -1), the one figure the player steers. Here: its creation
// finish (the skill-effect textures preloaded against the loading bar, the
// camera set on it), whether the player may steer it (the control lock with
// its automatic release and the stop-control flag of its buffs), its idle
// command queue and the auto normal attack, its legs and stops told to the
// server, the ride precondition, whom it may attack, its target with the
// selection circle, its skill cooldowns counted down every frame, the
// effects it keeps across model reloads for reuse, its guide arrow and the
// body and weapon ids it remembers across the masked look.
// The sources: PlayerAvatar.cpp (control, buffs, idle commands, targets),
// PlayerAvatarLife.cpp (creation finish, effect cache, destruction) and
// PlayerAvatarMove.cpp (movement requests, the move end, riding).
// Game thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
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
    // Whether the hero touches a jump point or a teleporter where it stands
    // (the jumps and teleports come with the hero's collisions).
    void checkCollisionWithJumpPoint() {}
    void checkCollisionWithTransport() {}

    // ---- creation ----

    // The creation finish: the hero's skill-effect textures are preloaded
    // (the loading bar set to 100 minus their count, one percent more per
    // texture loaded; each effect id is asked once until the hero is
    // destroyed), then the actor's finish (frame tick, HP bar), the camera
    // follows the hero and the second wave of feature start-up runs.
    void onCreateFinish() override;
    // The effect ids whose textures were asked for since the last destroy.
    static const std::set<int>& preloadedEffectIds();

    // A walking leg: the server is told it goes from the hero's position to
    // the map point (1, 1), then the figure walks there (in the seconds when
    // given, else at its speed).
    void start_move(float mapX, float mapY, std::optional<float> seconds = std::nullopt) override;
    // Only while the hero walks (the "run" animation, or "idle" on a flying
    // mount; before the body model is shown, while a walk runs): the server
    // is told the hero stops where it stands, then the walk stops. Otherwise
    // nothing happens.
    void stopMove() override;
    // A walk has ended normally: the jump-point and teleporter checks run
    // where the hero stands and the map window drops its destination flag.
    void onMoveFinish();
    // The hero may change its mount state: alive, controllable, no ride
    // transition running, and idle or walking.
    bool canRide() const;
    // The scale of the hero's root node (1 without one).
    void setScale(float scale);
    float getScale() const;

    // Forgets the preloaded effect ids, drops the control release, then the
    // actor's teardown.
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
    // A buff's new level or time (its effect kept, Actor::updateBuff); the
    // stop-control lock is then worked out again from every held buff, so a
    // level that no longer stops the hero frees it.
    void updateBuff(BuffRecord record) override;
    void removeBuff(const BuffRecord& record) override;
    void setStopControlBuff(bool stopped) { stopControl_ = stopped; }
    bool getStopControlBuff() const { return stopControl_; }

    // A new body model: the kept effects bound to the old one ("selfEffect")
    // are destroyed and forgotten, then the figure installs it (a stale or
    // late load is removed by the figure).
    void onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model, std::optional<int> modelId) override;
    using Avatar::onModelLoadFinishCB;
    // Outside dungeons the hero's death ends the HUD's auto fight; then the
    // figure starts dying.
    void startDead() override;

    // Effects kept per effect id across model reloads, reused when shown
    // again. Keeping another effect under an id destroys the one it replaces.
    std::shared_ptr<AttachedEffect> findKeptEffect(int effectId) const;
    void keepEffect(int effectId, std::shared_ptr<AttachedEffect> effect);
    std::shared_ptr<AttachedEffect> getUnremoveEffect(int effectId) const { return findKeptEffect(effectId); }
    void setUnremoveEffect(int effectId, std::shared_ptr<AttachedEffect> effect) {
        keepEffect(effectId, std::move(effect));
    }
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
    // The hero's idle step. With the auto normal attack on, the next normal
    // attack is cast and the answer is false (the step is no idle time and
    // the commands wait). Otherwise the first command runs, then the hero
    // takes its idle pose, and the answer is true.
    bool onIdle() override;
    // The attack button held: one switch for the program, which outlives the
    // hero.
    static void setAutoNormalAttack(bool on);
    static bool isAutoNormalAttack();
    // Approaches the target and casts the hero's normal attack (the lowest
    // skill id of its normal-attack list); nothing without one.
    void useNormalAttackCombo();

    // The guide arrow over the hero, none when the guide shows none.
    const std::shared_ptr<engine::Node>& getArrowImage() const { return arrowImage_; }
    void setArrowImage(std::shared_ptr<engine::Node> arrow) { arrowImage_ = std::move(arrow); }

private:
    void updateStopControl();
    void preloadEffects();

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
