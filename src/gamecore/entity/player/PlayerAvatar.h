// The hero (type -1), the one figure the player steers. Here: its creation
// finish (the skill-effect textures preloaded against the loading bar, the
// camera set on it), whether the player may steer it, the auto normal
// attack, its legs and stops told to the server, the ride precondition,
// whom it may attack, its target with the selection circle, its skill
// cooldowns counted down every frame, its guide arrow and the body and
// weapon ids it remembers across the masked look.
// Its parts (Hero*.h beside this header) own the control lock, the idle
// command queue, the AI switch, the jumps, the currencies, the experience,
// the reserves, the feature-open words, the bag cells, the kept effects,
// the god-skill show and the shows of changed values.
// The sources: PlayerAvatar.cpp (control, buffs, idle commands, targets),
// PlayerAvatarLife.cpp (creation finish, destruction), PlayerAvatarMove.cpp
// (movement requests, the move end, riding), PlayerAvatarCombat.cpp
// (cooldowns, attack rules, the hurt warning, the attack pose) and
// PlayerAvatarProps.cpp (the property rows and the figure's setters).
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/HeroAISwitch.h"
#include "gamecore/entity/player/HeroCells.h"
#include "gamecore/entity/player/HeroChangeShow.h"
#include "gamecore/entity/player/HeroCommands.h"
#include "gamecore/entity/player/HeroControl.h"
#include "gamecore/entity/player/HeroExperience.h"
#include "gamecore/entity/player/HeroGodShow.h"
#include "gamecore/entity/player/HeroJumps.h"
#include "gamecore/entity/player/HeroKeptEffects.h"
#include "gamecore/entity/player/HeroOpenWords.h"
#include "gamecore/entity/player/HeroPurse.h"
#include "gamecore/entity/player/HeroReserves.h"

namespace engine {
class Node;
}
class CsbFileEffect;

class PlayerAvatar : public Avatar {
public:
    PlayerAvatar(std::int64_t handle, int entityType);

    // The player may steer the hero: its control flag is set and no
    // stop-control buff holds it.
    bool getCanControl() const { return control_.canControl(); }
    // The control lock (HeroControl). Taking control (false) also
    // (re)starts the release: 10 s after the latest lock the flag is set
    // again by itself, for an operation whose end never comes. Giving it
    // back (true) cancels a pending release. After destroy() no release
    // runs any more.
    void setCanControl(bool canControl) { control_.setCanControl(canControl); }
    // The dungeon stage of the hero's AIs; accepted and not kept (the AIs
    // take their default stage).
    void setFubenStage(std::optional<int>) {}
    // A pending release runs at once (control back now); otherwise nothing.
    void cancelResumeControlCB() { control_.releaseNow(); }
    // The entity is gone or dead: the hero drops it as its target (and the
    // HUD's boss bar when that target was a boss).
    void onEntityDie(const Entity* entity) override;

    // ======== combat (PlayerAvatarCombat.cpp) ========

    // The skill list arrived: both lists are kept, then every skill still
    // cooling down restarts its HUD animation with the time left and the
    // share of its full cooldown left, in whole percent.
    void setSkills(SkillTablePtr skills, SkillTablePtr normalAttackSkills = nullptr) override;
    using Actor::setSkills;
    // The skill in use (the actor's rule: an own skill starts its full
    // cooldown); a transformation skill starts its full cooldown too.
    void setUsingSkillId(std::optional<int> skillId) override;
    // The server reports a skill of the hero: the HUD animates an own
    // skill's cooldown with the time it has left, a transformation skill's
    // with its full cooldown.
    void playSkillCD(int skillId);
    // Every frame: own skills, transformation skills and the jump skill count
    // down by the seconds, never below 0.
    void updateSkillCD(double dt);
    // The server reports a skill of the hero: a transformation skill shows
    // its start (HeroGodShow); then any skill's sound for the hero's sex
    // plays once, when its file ships.
    void useGodSkillId(int skillId);
    // Whom the hero may attack, the first rule that applies deciding: never
    // none, itself, teleports, NPCs, entities without a state word or whose
    // state forbids attacks or marks them dead, collect monsters; always a
    // mirror of another camp or of camp 0; a player (or a mirror of the
    // hero's own camp) from level 50 by its name colour, unless either side
    // stands in a safe area; a monster unless it refuses actors' attacks,
    // shares the hero's non-zero camp or belongs to the territory of the
    // hero's sect; anything else.
    bool canAttackTarget(const Entity* candidate) const override;
    static constexpr int kLeastPlayerAttackLevel = 50;
    // A hit on the hero: the warning first, then the actor's hurt handling.
    // A peaceful hero out of battle that a player, a pet or a child hits sees
    // a toast and a red frame over the screen (2.9 s); further hits meanwhile
    // add nothing.
    void onHurt(const HurtInfo& hurt) override;
    static constexpr int kHurtWarningTag = 877444;
    static constexpr int kHurtWarningZOrder = 99999;
    static constexpr const char* kHurtWarningText = "你正在被其他玩家攻击！！！";
    // The attack pose: the mount and its mask hide, then "attack<index>".
    void doAttack(int index = 1) override;
    // The skill id of the normal attack of the combo index (from 1), or none.
    std::optional<int> getNormalAttackSkillID(int index) const;

    // ======== parts ========

    // The control lock (HeroControl), the idle command queue
    // (HeroCommands), the AI switch (HeroAISwitch), the collisions and jumps
    // (HeroJumps), the currencies (HeroPurse), the
    // experience (HeroExperience), the reserves and plain values
    // (HeroReserves), the feature-open words (HeroOpenWords) and the bag
    // cells (HeroCells), which the hero's property rows write into, and the
    // effects it keeps across model reloads (HeroKeptEffects).
    HeroControl& control() { return control_; }
    const HeroControl& control() const { return control_; }
    HeroCommands& commands() { return commands_; }
    const HeroCommands& commands() const { return commands_; }
    HeroAISwitch& aiSwitch() { return aiSwitch_; }
    const HeroAISwitch& aiSwitch() const { return aiSwitch_; }
    HeroJumps& jumps() { return jumps_; }
    const HeroJumps& jumps() const { return jumps_; }
    HeroPurse& purse() { return purse_; }
    const HeroPurse& purse() const { return purse_; }
    HeroExperience& experience() { return experience_; }
    const HeroExperience& experience() const { return experience_; }
    HeroReserves& reserves() { return reserves_; }
    const HeroReserves& reserves() const { return reserves_; }
    HeroOpenWords& openWords() { return openWords_; }
    const HeroOpenWords& openWords() const { return openWords_; }
    HeroCells& cells() { return cells_; }
    const HeroCells& cells() const { return cells_; }
    HeroKeptEffects& keptEffects() { return keptEffects_; }
    const HeroKeptEffects& keptEffects() const { return keptEffects_; }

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
    // The actor's tick, then the cooldowns count down (updateSkillCD).
    void tick(float dt) override;
    // The actor's buff operations, then the stop-control flag: set while a
    // held buff's level is a stop-control level.
    void setBuff(BuffRecord record) override;
    // A buff's new level or time (its effect kept, Actor::updateBuff); the
    // stop-control lock is then worked out again from every held buff, so a
    // level that no longer stops the hero frees it.
    void updateBuff(BuffRecord record) override;
    void removeBuff(const BuffRecord& record) override;
    void setStopControlBuff(bool stopped) { control_.setStopControl(stopped); }
    bool getStopControlBuff() const { return control_.isStopControl(); }

    // A new body model: the kept effects bound to the old one ("selfEffect")
    // are destroyed and forgotten, then the figure installs it (a stale or
    // late load is removed by the figure).
    void onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model, std::optional<int> modelId) override;
    using Avatar::onModelLoadFinishCB;
    // Outside dungeons the hero's death ends the HUD's auto fight; then the
    // figure starts dying.
    void startDead() override;

    // Also forgets (and destroys) the kept effects.
    void removeAllEffect() override;

    // ---- the idle command queue ----

    // Commands wait, first in first out, until the hero has nothing to do;
    // one runs per idle step (one that queues actions makes the hero busy,
    // so the next waits). Callers usually stop the hero, clear the queue and
    // add one command.
    void addCommandQueue(std::function<void()> command) { commands_.add(std::move(command)); }
    void clearCommand() { commands_.clear(); }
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

    // Auto fight on and off (HeroAISwitch).
    void startAutoFight() { aiSwitch_.setAI(HeroAISwitch::HERO_AUTO_FIGHT); }
    void endAutoFight() { aiSwitch_.setAI(std::nullopt); }
    bool isAutoFight() const { return aiSwitch_.isAutoFight(); }

    // ======== properties (PlayerAvatarProps.cpp) ========

    // The hero's property rows in the server's order
    // (gamecore/struct/PlayerPropertyRows.h); each setter calls the hero's
    // own (or the figure's) and does nothing on another entity.
    static const std::vector<PropertyRow>& PLAYER_AVATAR_PROPERTYS();
    static const PropertyRow* heroPropertyRow(int rowNumber);

    // The figure's setters with the hero's side effects.
    // A level-up plays its effects and sound and notifies the features; the
    // first level rebuilds the HUD's skill panel instead.
    void setLevel(int level) override;
    // The head bar, then the store (with the revive rule), then the HUD.
    void setHp(std::int64_t hp) override;
    // A changed maximum floats its change over the hero (HeroChangeShow).
    void setMaxHp(std::int64_t maxHp) override;
    // The seven combat attributes float their change ("+" for a rise); the
    // first value is stored silently, an unchanged one changes nothing.
    void setAttack(std::int32_t v) override;
    void setDefence(std::int32_t v) override;
    void setCriticalStrikesRate(std::int32_t v) override;
    void setDodgeRate(std::int32_t v) override;
    void setSunderArmorRate(std::int32_t v) override;
    void setHit(std::int32_t v) override;
    void setTenacity(std::int32_t v) override;
    // The change effect (after 10 s of play, |change| > 5) and the tower tip.
    void setFightValue(std::int64_t value) override;
    // The figure's setter, then the HUD.
    void setVIP(int vip) override;
    void setSex(int sex) override;
    void setIconID(int id) override;
    // Stored; a change recolours every other player's name. The pk mode
    // also shows on the HUD every time.
    void setPKMode(int mode) override;
    void setTeamId(std::int64_t id) override;
    void setGuildName(std::string name) override;
    void setFubenCamp(int camp) override;

private:
    void preloadEffects();

    std::optional<int> oldModelId_;
    std::optional<int> oldWeaponModelId_;
    std::shared_ptr<engine::Node> arrowImage_;

    HeroControl control_;
    HeroCommands commands_;
    HeroAISwitch aiSwitch_{*this};
    HeroJumps jumps_{*this};
    HeroPurse purse_{*this};
    HeroExperience experience_{*this};
    HeroReserves reserves_;
    HeroOpenWords openWords_;
    HeroCells cells_;
    HeroKeptEffects keptEffects_;
    HeroGodShow godShow_{*this};
    HeroChangeShow changeShow_{*this};
};
