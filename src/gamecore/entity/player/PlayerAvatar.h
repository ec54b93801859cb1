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
// PlayerAvatarLife.cpp (creation finish, effect cache, destruction),
// PlayerAvatarMove.cpp (movement requests, the move end, riding) and
// PlayerAvatarJump.cpp (jump points, teleports and collect monsters where
// it stands, jumps, the jump skill and the dash request) and
// PlayerAvatarCombat.cpp (cooldowns, attack rules, the hurt warning, the
// attack pose).
// Game thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "gamecore/ai/AI.h"
#include "gamecore/scene/JumpPoint.h"
#include "gamecore/scene/SceneConfig.h"
#include "gamecore/entity/player/Avatar.h"

namespace engine {
class Node;
}
class CsbFileEffect;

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
    // The server reports a skill of the hero: a transformation skill (an
    // event-table entry marked as a god skill) plays its start effects once
    // on the hero and its shakes shake the camera (after their delay, when
    // the screen-shake setting is on when they are due); then any skill's
    // sound for the hero's sex plays once, when its file ships.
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
    static constexpr const char* kHurtWarningImage = "nopack/hurt.png";
    static constexpr const char* kHurtWarningText = "你正在被其他玩家攻击！！！";
    // The frame's picture size, which the screen size scales.
    static constexpr float kHurtWarningWidth = 600.0f;
    static constexpr float kHurtWarningHeight = 386.0f;
    // The attack pose: the mount and its mask hide, then "attack<index>".
    void doAttack(int index = 1) override;
    // The skill id of the normal attack of the combo index (from 1), or none.
    std::optional<int> getNormalAttackSkillID(int index) const;

    // ======== collisions and jumps (PlayerAvatarJump.cpp) ========

    // The jump point whose trigger box the hero is in and for which a jump
    // was prepared (or refused): a copy of its box and landing tile, so it
    // outlives the map object, which goes with its map.
    struct HeldJumpPoint {
        int id = 0;
        JumpPointData data;
    };
    // The server's consent to a dash, waiting for the dash action.
    struct CanStartJumpInfo {
        bool flag = true;
        float tx = 0.0f;  // map pixels
        float ty = 0.0f;
    };

    // A teleport is in range within this many map pixels on both axes
    // (strictly: 3 tiles less 5 pixels); a collect monster within this many
    // layer pixels (inclusive); the jump skill reaches this far.
    static constexpr float kTeleportRange = 91.0f;
    static constexpr float kCollectRange = 90.0f;
    static constexpr float kSkillJumpDistance = 350.0f;
    // A skill jump must land farther than a tile from the hero on an axis.
    static constexpr float kSkillJumpMinOffset = 32.0f;
    static constexpr double JUMP_SANJIE_CD = 1.0;
    static constexpr float kCollisionPollInterval = 0.05f;
    static constexpr const char* kNoJumpDirectionNotice = "请调整跳跃方向，现在所面对方向无法跳跃";
    static constexpr const char* kJumpCoolingNotice = "跳跃cd冷却中";

    // The hero walked or landed: a jump point's box entered prepares its
    // jump (once per entry into the box); leaving the held box and standing
    // in another starts that one.
    void checkCollisionWithJumpPoint();
    // The first teleport of the scene in range sends (1, 2) once per entry
    // into its range.
    void checkCollisionWithTransport();
    // The nearest collect monster in range shows the quests' collect panel;
    // none in range hides it.
    void checkCollisionWithCollectMonster();
    // A 0.05 s poll of the collect-monster and jump-point checks (no caller
    // starts it); destroy stops it.
    void checkCollision();
    void stopCheckCollision();
    bool isCollisionPolling() const { return collisionTimer_ && !collisionTimer_->isIdle(); }

    const std::optional<HeldJumpPoint>& getHeldJumpPoint() const { return jumpPoint_; }
    const std::optional<SceneTeleport>& getHeldTeleport() const { return teleport_; }
    const std::weak_ptr<Entity>& getCurrentMonster() const { return currentMonster_; }

    // Prepares a jump: with control free the hero (optionally) stops
    // walking, locks its control and asks for the protected state (1, 9),
    // whose answer calls the callback; without control the callback gets
    // false at once and nothing is sent.
    using JumpReadyCallback = std::function<void(bool granted)>;
    void readyToJump(JumpReadyCallback callback, bool stopFirst);
    // The skill jump in the hero's facing: the callback that sends it, or
    // none when no walkable point lies more than a tile ahead (up to 350
    // pixels). The callback sends (1, 6) with the landing tile and starts
    // the cooldown (10 s, 1 s in the three-realms scene).
    std::function<void()> skillJumpCB();
    // The angle (radians, from up towards the right, within (-pi, pi]) of a
    // facing 0 to 7.
    static double jumpAngleOfDirection(int dir);
    void setJumpSkillTimeStamp(double cooldown);
    // Whether the jump skill may be used now (see PlayerAvatarJump.cpp).
    bool canUseJumpSkill() const;
    double getSkillJumpCD() const { return skillJumpCD_; }
    const std::optional<double>& getJumpSkillStamp() const { return jumpSkillStamp_; }
    // The space key and the HUD's jump button: the skill jump when the hero
    // may take it (the button also asks canUseJumpSkill).
    void trySkillJump(bool fromButton);

    // The dash towards a live target: aims `distance` layer pixels short of
    // it (a walkable point nearer the hero when that tile is blocked or the
    // hero's own) and sends (1, 5); false (nothing sent) for a dead target.
    bool approachJump(const std::shared_ptr<Entity>& target, float distance);
    void setCanStartJump(std::optional<CanStartJumpInfo> info) { canStartJumpInfo_ = info; }
    const std::optional<CanStartJumpInfo>& canStartJump() const { return canStartJumpInfo_; }
    // Run after every landing of the hero's jumps and dashes while set.
    void setJumpCallback(std::function<void()> callback) { jumpCallback_ = std::move(callback); }
    const std::function<void()>& getJumpCallback() const { return jumpCallback_; }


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

    // ======== the AI switch and auto fight (PlayerAvatarAI.cpp) ========

    // The hero's AIs by type, made with the hero: auto fight and follow.
    static constexpr int HERO_AUTO_FIGHT = 1;
    static constexpr int HERO_FOLLOW = 2;
    // Unattended auto fight drops to the HUD frame rate after this long.
    static constexpr double kAutoFightIdleSeconds = 300.0;

    // Attaches the AI of the type, or none: the window manager's auto-fight
    // flag, the frame rate (auto fight's, else the game's) and the
    // unattended countdown follow; the running AI leaves (exit), the new
    // one enters with the dungeon stage none and the action manager asks it
    // on the hero's idle frames. An unknown type attaches nothing.
    void setAI(std::optional<int> type);
    void startAutoFight() { setAI(HERO_AUTO_FIGHT); }
    void endAutoFight() { setAI(std::nullopt); }
    // Ends auto fight when it runs, else starts it (replacing a follow).
    void toggleAutoFight();
    bool isAutoFight() const { return aiType_ == HERO_AUTO_FIGHT; }
    const std::optional<int>& getAIType() const { return aiType_; }
    // The running AI, or none.
    const std::shared_ptr<HeroAI>& getAI() const { return ai_; }
    // The AI of the hero's list for the type, or none.
    std::shared_ptr<HeroAI> getHeroAI(int type) const;
    // A HUD touch during auto fight: the auto-fight frame rate again and the
    // unattended countdown restarts. Nothing otherwise.
    void recodeTouchTime();
    // Wall-clock seconds when the unattended countdown began; none when no
    // countdown runs.
    const std::optional<double>& getBeginAutoFight() const { return beginAutoFight_; }
    // In every frame tick: an unattended auto fight past its time drops to
    // the HUD frame rate, once per countdown.
    void checkAutoFightFrameRate();

    // ======== properties and currencies (PlayerAvatarProps.cpp) ========

    // The hero's property rows in the server's order
    // (gamecore/struct/PlayerPropertyRows.h); each setter calls the hero's
    // own (or the figure's) and does nothing on another entity.
    static const std::vector<PropertyRow>& PLAYER_AVATAR_PROPERTYS();
    static const PropertyRow* heroPropertyRow(int rowNumber);

    // Money types: the number every cost table and window uses.
    static constexpr int kMoneyBindCoin = 0;
    static constexpr int kMoneyNoBindCoin = 1;
    static constexpr int kMoneyBindYuanBao = 2;
    static constexpr int kMoneyNoBindYuanBao = 3;
    static constexpr int kMoneyGuildContribution = 4;
    static constexpr int kMoneyZhanGong = 5;
    static constexpr int kMoneyRenown = 7;
    static constexpr int kMoneyJingPo = 9;
    static constexpr int kMoneyHonor = 16;
    // The amount of a money type; none for a type without an amount and
    // before the amount's first value.
    std::optional<std::int64_t> getMoneyByType(int type) const;
    // Whether the amount of the type covers the cost. Not enough: with tips
    // (true) yuanbao opens the recharge offer and bound money and bound
    // yuanbao show their toast; with tips absent only yuanbao opens the
    // offer; with false nothing shows. A type without an amount, or one not
    // known yet, is never enough and shows nothing.
    bool checkMoneyEnough(int type, std::int64_t amount, std::optional<bool> showTips = std::nullopt) const;
    // The recharge offer: a popup leading to "rechargeWin".
    static void showRechargeOffer();

    // Currencies. The unbound yuanbao toasts a gain ("你获得%d元宝"; the
    // first value toasts itself) and above 10 has the operational events
    // re-check their red dot.
    void setBindCoin(std::int64_t v) { bindCoin_ = v; }
    std::optional<std::int64_t> getBindCoin() const { return bindCoin_; }
    void setNoBindCoin(std::int64_t v) { noBindCoin_ = v; }
    std::optional<std::int64_t> getNoBindCoin() const { return noBindCoin_; }
    void setBindYuanBao(std::int64_t v);
    std::optional<std::int64_t> getBindYuanBao() const { return bindYuanBao_; }
    void setNoBindYuanBao(std::int64_t v);
    std::optional<std::int64_t> getNoBindYuanBao() const { return noBindYuanBao_; }
    void setRenown(std::int64_t v) { renown_ = v; }
    std::optional<std::int64_t> getRenown() const { return renown_; }
    void setZhanGong(std::int64_t v) { zhanGong_ = v; }
    std::optional<std::int64_t> getZhanGong() const { return zhanGong_; }
    void setHonor(std::int64_t v) { honor_ = v; }
    std::optional<std::int64_t> getHonor() const { return honor_; }
    void setGlory(std::int64_t v) { glory_ = v; }
    std::optional<std::int64_t> getGlory() const { return glory_; }
    // The realm's experience; the menu re-checks the realm's red dot.
    void setLiLian(std::int64_t v);
    std::optional<std::int64_t> getLiLian() const { return liLian_; }
    void setGuildExp(std::int64_t v) { guildExp_ = v; }
    std::optional<std::int64_t> getGuildExp() const { return guildExp_; }

    // Reserves and plain values.
    void setHpStore(std::int64_t v) { hpStore_ = v; }
    std::optional<std::int64_t> getHpStore() const { return hpStore_; }
    void setMpStore(std::int64_t v) { mpStore_ = v; }
    std::optional<std::int64_t> getMpStore() const { return mpStore_; }
    void setHunli(std::int64_t v) { hunli_ = v; }
    std::optional<std::int64_t> getHunli() const { return hunli_; }
    void setLingQiPoint(std::int64_t v) { lingQiPoint_ = v; }
    std::int64_t getLingQiPoint() const { return lingQiPoint_; }
    // Reported as "skillPoint", the hero table's name.
    void setSkillPoint(std::int64_t v) { skillpoint_ = v; }
    std::optional<std::int64_t> getSkillPoint() const { return skillpoint_; }
    void setShengBingFight(std::int64_t v) { shengbingFight_ = v; }
    std::optional<std::int64_t> getShengBingFight() const { return shengbingFight_; }
    void setbingCoinPower(std::int64_t v) { bingCoinPower_ = v; }
    std::optional<std::int64_t> getbingCoinPower() const { return bingCoinPower_; }
    // The low 16 bits are the head-ornament effect.
    void setFashionEffect(std::int64_t v) { fashionEffect_ = v; }
    std::optional<std::int64_t> getFashionEffect() const { return fashionEffect_; }
    void setFootEffect(std::int64_t v) { footEffect_ = v; }
    std::optional<std::int64_t> getFootEffect() const { return footEffect_; }
    void setjingyanlunModel(std::int64_t v) { jingyanlunModel_ = v; }
    std::optional<std::int64_t> getjingyanlunModel() const { return jingyanlunModel_; }
    // Anger, 0 to 100; the HUD shows it.
    void setAngerValue(std::int64_t v);
    std::int64_t getAngerValue() const { return angerValue_; }

    // ---- anger skill (the treasure's cast) ----
    static constexpr std::int64_t kFullAnger = 100;
    // The treasure skill may be cast: the anger is full.
    bool canUseAngerSkill() const { return angerValue_ >= kFullAnger; }
    // ---- end of anger skill ----
    // Seconds (since 1970) of the character's creation.
    void setCreateTime(std::int64_t seconds) { createTime_ = seconds; }
    std::optional<std::int64_t> getCreateTime() const { return createTime_; }

    // Experience: low and high 32-bit words; exp = high * 2^32 + low, formed
    // when the high word arrives (a low word alone changes nothing yet).
    void setExpL(std::int64_t v) { expL_ = static_cast<std::uint32_t>(v); }
    void setExpH(std::int64_t v);
    void setMaxExpL(std::int64_t v) { maxExpL_ = static_cast<std::uint32_t>(v); }
    void setMaxExpH(std::int64_t v);
    std::optional<std::uint64_t> getExp() const { return exp_; }
    std::optional<std::uint64_t> getMaxExp() const { return maxExp_; }
    // True from a level value to the end of the message that brought it.
    void setLevelChange(bool changed) { levelChange_ = changed; }
    bool getLevelChange() const { return levelChange_; }

    // Feature-open words (features 0 to 31 and 32 to 63), handed to the
    // feature gating with the previous word; an unchanged word is ignored.
    void setSystemOpenL(std::int64_t v);
    void setSystemOpenH(std::int64_t v);
    std::optional<std::uint32_t> getSystemOpenL() const { return systemOpenL_; }
    std::optional<std::uint32_t> getSystemOpenH() const { return systemOpenH_; }

    // Cell counts of the bag and the warehouse.
    void setBagVolumn(std::int64_t v) { bagVolumn_ = v; }
    std::optional<std::int64_t> getBgVolumn() const { return bagVolumn_; }
    void setStoreVolumn(std::int64_t v) { storeVolumn_ = v; }
    std::optional<std::int64_t> getStoreVolumn() const { return storeVolumn_; }
    void setBagGridCountEquip(std::int64_t v) { bagGrid_[0] = v; }
    void setBagGridCountUpStep(std::int64_t v) { bagGrid_[1] = v; }
    void setBagGridCountMater(std::int64_t v) { bagGrid_[2] = v; }
    void setBagGridCountResevs(std::int64_t v) { bagGrid_[3] = v; }
    std::int64_t getBagGridCountEquip() const { return bagGrid_[0].value_or(0); }
    std::int64_t getBagGridCountUpStep() const { return bagGrid_[1].value_or(0); }
    std::int64_t getBagGridCountMater() const { return bagGrid_[2].value_or(0); }
    std::int64_t getBagGridCountResevs() const { return bagGrid_[3].value_or(0); }
    void setStoreGridCountEquip(std::int64_t v) { storeGrid_[0] = v; }
    void setStoreGridCountUpStep(std::int64_t v) { storeGrid_[1] = v; }
    void setStoreGridCountMater(std::int64_t v) { storeGrid_[2] = v; }
    void setStoreGridCountResevs(std::int64_t v) { storeGrid_[3] = v; }
    std::int64_t getStoreGridCountEquip() const { return storeGrid_[0].value_or(0); }
    std::int64_t getStoreGridCountUpStep() const { return storeGrid_[1].value_or(0); }
    std::int64_t getStoreGridCountMater() const { return storeGrid_[2].value_or(0); }
    std::int64_t getStoreGridCountResevs() const { return storeGrid_[3].value_or(0); }

    // The figure's setters with the hero's side effects.
    // A level-up plays its effects and sound and notifies the features; the
    // first level rebuilds the HUD's skill panel instead.
    void setLevel(int level) override;
    // The head bar, then the store (with the revive rule), then the HUD.
    void setHp(std::int64_t hp) override;
    // A changed maximum floats its change over the hero.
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

    // Seconds of play after which a fight-value change shows its effect,
    // and the least change that shows it.
    static constexpr double kFightEffectAfterSeconds = 10.0;
    static constexpr std::int64_t kFightEffectMinChange = 5;
    // The least fight-value rise that may start the tower tip.
    static constexpr std::int64_t kTowerTipMinRise = 100;

private:
    // Combat: the shakes of transformation skills waiting for their delay
    // (finished ones are dropped as new ones come).
    std::vector<std::unique_ptr<Callback>> godShakes_;
    // Its start effects while they play (removed ones are dropped likewise).
    std::vector<std::shared_ptr<CsbFileEffect>> godEffects_;

    void playGodShow(int skillId);

    // The AI switch.
    static std::vector<std::shared_ptr<HeroAI>> makeHeroAIs(PlayerAvatar& hero);
    std::vector<std::shared_ptr<HeroAI>> heroAIs_;
    std::shared_ptr<HeroAI> ai_;
    std::optional<int> aiType_;
    std::optional<double> beginAutoFight_;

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

    // Collisions and jumps.
    std::optional<HeldJumpPoint> jumpPoint_;
    std::optional<SceneTeleport> teleport_;
    std::weak_ptr<Entity> currentMonster_;
    std::function<void()> jumpCallback_;
    std::optional<CanStartJumpInfo> canStartJumpInfo_;
    double skillJumpCD_ = 0.0;
    std::optional<double> jumpSkillStamp_;
    double specialJumpCd_ = 0.0;
    std::unique_ptr<Timer> collisionTimer_;

    // A combat attribute's change: floats it (a stored value only) and says
    // whether the setter goes on.
    bool flowAttributeChange(const char* prefix, std::optional<std::int32_t> old, std::int32_t v);
    void applyFeatureWord(std::optional<std::uint32_t>& word, std::int64_t v, int first, int last);
    void startTowerTip();

    // Properties and currencies.
    std::optional<std::int64_t> bindCoin_;
    std::optional<std::int64_t> noBindCoin_;
    std::optional<std::int64_t> bindYuanBao_;
    std::optional<std::int64_t> noBindYuanBao_;
    std::optional<std::int64_t> renown_;
    std::optional<std::int64_t> zhanGong_;
    std::optional<std::int64_t> honor_;
    std::optional<std::int64_t> glory_;
    std::optional<std::int64_t> liLian_;
    std::optional<std::int64_t> guildExp_;
    std::optional<std::int64_t> hpStore_;
    std::optional<std::int64_t> mpStore_;
    std::optional<std::int64_t> hunli_;
    std::int64_t lingQiPoint_ = 0;
    std::optional<std::int64_t> skillpoint_;
    std::optional<std::int64_t> shengbingFight_;
    std::optional<std::int64_t> bingCoinPower_;
    std::optional<std::int64_t> fashionEffect_;
    std::optional<std::int64_t> footEffect_;
    std::optional<std::int64_t> jingyanlunModel_;
    std::int64_t angerValue_ = 0;
    std::optional<std::int64_t> createTime_;
    std::optional<std::uint32_t> expL_;
    std::optional<std::uint32_t> expH_;
    std::optional<std::uint64_t> exp_;
    std::optional<std::uint32_t> maxExpL_;
    std::optional<std::uint32_t> maxExpH_;
    std::optional<std::uint64_t> maxExp_;
    bool levelChange_ = false;
    std::optional<std::uint32_t> systemOpenL_;
    std::optional<std::uint32_t> systemOpenH_;
    std::optional<std::int64_t> bagVolumn_;
    std::optional<std::int64_t> storeVolumn_;
    std::optional<std::int64_t> bagGrid_[4];
    std::optional<std::int64_t> storeGrid_[4];
};
