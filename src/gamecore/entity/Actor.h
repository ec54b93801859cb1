// A creature of the scene: the base of the players, monsters, NPCs, pets and
// children. Beyond the entity it has an action queue advanced every frame by
// its own timer, skills with cooldowns, a current target with a selection
// circle, the combat properties the server sends, an HP bar over the head
// whose creation may be delayed, a touch area, effects attached to its body,
// the records of whom its skills hit, buffs, head marks and a speech bubble.
//
// The actor is made of parts, each holding its own state and a reference
// back to its actor (src/gamecore/entity/actor/):
//   ActorMovement  facing to a point, moves and tweens, the move speed,
//                  jumps and dashes;
//   ActorSkills    the skill table and cooldowns, the skill in use, the hit
//                  records and the cast with its frame events, the hit-stop;
//   ActorHurt      hurt presentation, HP logic with the floating-label
//                  queue, hit reactions, the chaos-damage number;
//   ActorBuffs     buffs, head marks, translucency.
// The class itself keeps the core (frame tick, HP bar, model-load hook,
// touch area, target, attached effects, animations by name; Actor.cpp), the
// properties and facing (ActorProperty.cpp) and the states (queue glue, dead
// states, idling, speech bubble, destruction; ActorStates.cpp).
// The operations of the parts stay on Actor as forwarders (defined beside
// each part), so callers never name a part; an operation that kinds redefine
// stays virtual here and forwards into the part that holds its base
// behaviour. The parts are friends of Actor and work on its state directly.
// A later feature adds to its part (and a forwarder here when callers need
// it).
//
// Positions: map pixels (y down, as the server sends them) or scene pixels
// (y up); operations named after map coordinates convert first.
//
// Lifetime: the registry owns actors (shared pointers). Every timer, callback
// and tween an actor or one of its parts starts is owned by it or its nodes
// and ends with destroy(); deferred functions hold the actor weakly.
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "gamecore/struct/UserSkill.h"
#include "gamecore/entity/ActorTypes.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/EntityEnums.h"
#include "common/utils/Value.h"

namespace engine {
class Button;
class ImageView;
class Label;
class Node;
class Sprite;
}  // namespace engine

class ActionBase;
class ActionManager;
class ActorBuffs;
class ActorHurt;
class ActorMovement;
class ActorSkills;
class AttachedEffect;
class CsbFile;
class HPBar;
class StaticMonsterModel;

class Actor : public Entity {
public:
    // A head mark over the actor as last announced: kind 0 an image id, 1 a text.
    struct HeadMark {
        int readType = 0;
        Value titleType;
    };

    // Whom one of this actor's skills hit, and where the server put it.
    struct HitRecord {
        std::weak_ptr<Actor> entity;
        engine::Vec2 movePos;  // map pixels
    };

    // The HP logic of a hit or an HP change.
    using HPChange = ::HPChange;

    // A property value as read from the wire: int and uint rows arrive whole,
    // double rows (unsigned 64 bits) keep their bits in the signed value.
    using PropertyValue = std::int64_t;
    using PropertySetter = void (*)(Actor& actor, PropertyValue value);
    // A row of a property table: the property name, its wire type and setter.
    struct PropertyRow {
        const char* name;
        const char* type;
        PropertySetter setter;
    };

    // Hurt bits of a skill result.
    static constexpr std::uint16_t HURT_CRITICAL = 1;
    static constexpr std::uint16_t HURT_DEAD = 2;
    static constexpr std::uint16_t HURT_HITFLY = 4;
    static constexpr std::uint16_t HURT_HITBACK = 8;
    static constexpr std::uint16_t HURT_DODGE = 16;
    static constexpr std::uint16_t HURT_BREAK = 32;
    static constexpr std::uint16_t HURT_DOUBLE = 128;
    static constexpr std::uint16_t HURT_COMBO = 256;

    // The HP bar over the head.
    static constexpr float kHpBarWidth = 84.0f;
    static constexpr float kHpBarHeight = 8.0f;
    // Delay of a wanted HP bar when the hero is above the level threshold.
    static constexpr float kHpBarDelaySeconds = 3.0f;
    // Floating combat labels leave the queue one per this many seconds.
    static constexpr float kBattleLabelInterval = 0.1f;
    // Pixels per move-speed unit: the speed is the milliseconds for two tiles.
    static constexpr float kTwoTiles = 64.0f;

    Actor(std::int64_t handle, int entityType);
    ~Actor() override;

    Actor* asActor() override { return this; }
    const Actor* asActor() const override { return this; }

    // The level threshold above which other actors' HP bars come late: the
    // entity-size table's hpBarDelayShowLevel (MonsterConfig), 50 without one.
    static int hpBarDelayShowLevel();

    // ======== core ========

    // Starts the frame tick, allows the HP bar, shows it for players, then
    // the entity's creation finish.
    void onCreateFinish() override;
    // One frame: advances the action queue unless the actor is gone or lies dead.
    virtual void tick(float dt);
    bool isTicking() const { return !tickTimer_.isIdle(); }
    // The action queue (which also holds the actor's AI).
    ActionManager& getActionManager() { return *actionManager_; }
    const ActionManager& getActionManager() const { return *actionManager_; }

    // Shows, hides or schedules the HP bar (nothing before the creation finish).
    void setHpBarVisible(bool visible);
    // The end of a delayed HP-bar creation.
    void onHPBarCreated();
    const std::shared_ptr<HPBar>& getHpBar() const { return hpBar_; }
    bool isHpBarCreatePending() const { return !hpBarCreateTimer_.isIdle(); }

    bool isModelLoadFinish() const { return model_ != nullptr; }
    // The body model has loaded: attached effects go, the entity's arrival
    // step runs, an actor with hp 0 starts dying and plays "dead".
    void onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model) override;
    // Creates the touch area over the body once; a touch that ends on it
    // calls the function. Needs the body model (or the still-image model of
    // the kinds drawn as one).
    void registerClickEvent(std::function<void()> fn);
    const std::shared_ptr<engine::Button>& getClickButton() const { return clickbtn_; }

    // ---- target ----

    virtual void setTarget(const std::shared_ptr<Entity>& target) { target_ = target; }
    virtual std::shared_ptr<Entity> getTarget() const { return target_.lock(); }
    void addSelectEffect();
    void removeSelectEffect();
    const std::shared_ptr<engine::Sprite>& getSelectSprite() const { return selectSpr_; }
    // An entity this actor knows went away or died (the hero and its
    // companions drop it as their target).
    virtual void onEntityDie(const Entity* entity) {}

    // ---- skills (ActorSkills) ----

    void setID(std::int32_t id) override;
    // A hook for the kinds that build their skills from their id; empty.
    virtual void initSkill() {}
    // The actor keeps the tables it is given (the hero gets the skill
    // model's own, so cooldowns run on the model's records); none stands for
    // an empty table.
    virtual void setSkills(SkillTablePtr skills, SkillTablePtr normalAttackSkills = nullptr);
    // The same with tables of the actor's own.
    void setSkills(SkillTable skills, SkillTable normalAttackSkills = {});
    const SkillTable& getSkills() const;
    SkillTable& getSkills();
    const SkillTable& getNormalAttackSkills() const;
    UserSkill* getSkillById(int skillId);
    // The cooldown check, with the transformation rule.
    bool canUseSkillById(int skillId) const;
    // The first ready skill in the use order (none while transformed).
    const UserSkill* getCanUseSkill() const;

    // ---- jumps, dashes (ActorMovement), motion blur ----

    // Queues a jump (jump type none or 1) or a dash (2, 3: with the monster show).
    virtual void jumpTo(float mapX, float mapY, int moveType, bool invincible,
                        std::vector<engine::Vec2> middlePoints = {}, float delay = 0.0f,
                        std::optional<int> jumpType = std::nullopt);
    // Moves the body of a jump (kind 1) or a dash (kind 2) to a scene point.
    void doJumpMove(int kind, float x, float y, float seconds);
    void startMotionBlur();
    void endMotionBlur();

    // ---- attached effects ----

    // Stores the effect under the key, or forgets the key for none.
    void setEffect(const std::string& key, std::shared_ptr<AttachedEffect> effect);
    std::shared_ptr<AttachedEffect> getEffect(const std::string& key) const;
    std::size_t effectCount() const { return effects_.size(); }
    virtual void removeAllEffect();

    // ---- hit records (ActorSkills) ----

    void setAttackingTarget(int skillId, const std::shared_ptr<Actor>& hit, engine::Vec2 mapPos);
    const std::map<std::int64_t, HitRecord>* getAttackingTargets(int skillId) const;
    // Clears the skill's hit records and the body model's frame-event function.
    virtual void onSkillDone(int skillId);

    // ======== properties ========

    static const std::vector<PropertyRow>& GAMEOBJECT_PROPERTYS();
    // The row of a row number (wire index + 1), or none.
    static const PropertyRow* propertyRow(int rowNumber);
    // The row of a row number in any property table, or none.
    static const PropertyRow* rowIn(const std::vector<PropertyRow>& table, int rowNumber);
    // Calls the setter with the value when there is one.
    virtual void onPropertyChange(int rowNumber, PropertyValue value, PropertySetter setter);

    virtual void setModelID(int modelId);
    virtual int getModelID() const { return modelId_; }
    // Builds the body model of this kind (each kind its own; nothing here).
    virtual void createModel(int modelId, bool immediately = false) {}
    void setIconId(std::int32_t id) { iconId_ = id; }
    std::optional<std::int32_t> getIconId() const { return iconId_; }

    // Facing in eight directions and an optional four-direction facing;
    // flips the model parts and picks the animation direction suffixes.
    void setDir(int dir, std::optional<int> dir4 = std::nullopt);
    std::optional<int> getDir4() const { return dir4_; }
    void updateScaleX();
    int getDirStr() const { return resDirStr_; }
    int getResDir4Str() const { return resDir4Str_; }
    int getMountDir() const;

    virtual void setLevel(int level) { level_ = level; }
    std::optional<int> getLevel() const { return level_; }
    // Negative values become 0; a player coming back from 0 revives.
    virtual void setHp(std::int64_t hp);
    const std::optional<std::int64_t>& getHp() const { return hp_; }
    virtual void setMaxHp(std::int64_t maxHp) { maxHp_ = maxHp; }
    const std::optional<std::int64_t>& getMaxHp() const { return maxHp_; }
    void setMaxMp(std::int32_t v) { maxMp_ = v; }
    std::optional<std::int32_t> getMaxMp() const { return maxMp_; }
    // Milliseconds for two tiles; 0 or less (or a value that gives under one
    // pixel a second) makes an actor that cannot move. Re-times a running
    // walk (ActorMovement).
    void setMoveSpeed(std::int32_t value);
    // Pixels per second actually used (0 for an actor that cannot move,
    // none while unset).
    std::optional<int> getMoveSpeed() const;
    std::optional<double> getMoveSpeedExact() const;
    // The move-speed value as last set (milliseconds for two tiles).
    std::optional<std::int32_t> getMoveSpeedValue() const;
    bool canMoveBySpeed() const;

    virtual void setAttack(std::int32_t v) { attack_ = v; }
    std::optional<std::int32_t> getAttack() const { return attack_; }
    virtual void setDefence(std::int32_t v) { defence_ = v; }
    std::optional<std::int32_t> getDefence() const { return defence_; }
    virtual void setCriticalStrikesRate(std::int32_t v) { criticalStrikesRate_ = v; }
    std::optional<std::int32_t> getCriticalStrikesRate() const { return criticalStrikesRate_; }
    virtual void setDodgeRate(std::int32_t v) { dodgeRate_ = v; }
    std::optional<std::int32_t> getDodgeRate() const { return dodgeRate_; }
    virtual void setSunderArmorRate(std::int32_t v) { sunderArmorRate_ = v; }
    std::optional<std::int32_t> getSunderArmorRate() const { return sunderArmorRate_; }
    virtual void setHit(std::int32_t v) { hit_ = v; }
    std::optional<std::int32_t> getHit() const { return hit_; }
    virtual void setTenacity(std::int32_t v) { tenacity_ = v; }
    std::optional<std::int32_t> getTenacity() const { return tenacity_; }
    void setHitPower(std::int32_t v) { hitPower_ = v; }
    std::optional<std::int32_t> getHitPower() const { return hitPower_; }
    void setTenacityPower(std::int32_t v) { tenacityPower_ = v; }
    std::optional<std::int32_t> getTenacityPower() const { return tenacityPower_; }
    void setAttackReduction(std::int32_t v) { attackReduction_ = v; }
    std::optional<std::int32_t> getAttackReduction() const { return attackReduction_; }
    void setAttackAppend(std::int32_t v) { attackAppend_ = v; }
    std::optional<std::int32_t> getAttackAppend() const { return attackAppend_; }
    void setHpRenew(std::int32_t v) { hpRenew_ = v; }
    std::optional<std::int32_t> getHpRenew() const { return hpRenew_; }
    void setMpRenew(std::int32_t v) { mpRenew_ = v; }
    std::optional<std::int32_t> getMpRenew() const { return mpRenew_; }
    void setAttackSpeed(std::int32_t v) { attackSpeed_ = v; }
    std::optional<std::int32_t> getAttackSpeed() const { return attackSpeed_; }
    void setStatus(std::int32_t v) { status_ = v; }
    std::optional<std::int32_t> getStatus() const { return status_; }
    void setAttackMetal(std::int32_t v) { attackMetal_ = v; }
    std::optional<std::int32_t> getAttackMetal() const { return attackMetal_; }
    void setAttackWood(std::int32_t v) { attackWood_ = v; }
    std::optional<std::int32_t> getAttackWood() const { return attackWood_; }
    void setAttackWater(std::int32_t v) { attackWater_ = v; }
    std::optional<std::int32_t> getAttackWater() const { return attackWater_; }
    void setAttackFire(std::int32_t v) { attackFire_ = v; }
    std::optional<std::int32_t> getAttackFire() const { return attackFire_; }
    void setAttackEarth(std::int32_t v) { attackEarth_ = v; }
    std::optional<std::int32_t> getAttackEarth() const { return attackEarth_; }
    virtual void setFubenCamp(int camp) { fubenCamp_ = camp; }
    std::optional<int> getFubenCamp() const override { return fubenCamp_; }
    void setLingdiGuildId(std::int32_t id) { lingdiGuildId_ = id; }
    std::optional<std::int32_t> getLingdiGuildId() const { return lingdiGuildId_; }
    // Stores the id; a new id other than 0 builds the curse-seal model of
    // the kinds that have one.
    void setZhouYinModelId(std::int32_t id);
    std::optional<std::int32_t> getZhouYinModelId() const { return zhouYinModelId_; }
    virtual void createZhouYinModel(std::int32_t id) {}
    // Dropped at actor level; player figures keep them.
    virtual void setBaoJiFixedDamageAdd(std::int32_t value) {}
    virtual void setFixedDamageDec(std::int32_t value) {}

    // The HP bar to (hp, maxHp): animated with both values given, else set
    // to the actor's own.
    virtual void updateHPBar(std::optional<std::int64_t> hp = std::nullopt,
                             std::optional<std::int64_t> maxHp = std::nullopt);
    // Dead state READY; a pending HP-bar creation is cancelled.
    virtual void startDead();
    // The scene position and model height (the aim of a skill at this actor).
    TargetInfo getPosInfo() const;
    // The action manager reports a move-family action.
    bool isMoving() const;

    // ======== movement (ActorMovement), queue and states ========

    // Turns to a map point (eight and four directions).
    void face_to(float mapX, float mapY);
    // Turns and plays "run" (with a loaded model), then moves.
    virtual void start_move(float mapX, float mapY, std::optional<float> seconds = std::nullopt);
    // Straight move to a map point without an animation change.
    void move(float mapX, float mapY, std::optional<float> seconds = std::nullopt);
    // Tweens of the root node in scene coordinates.
    void moveTo(float x, float y, float seconds);
    void EaseMoveTo(float x, float y, float seconds, std::string_view easing, float rate = 2.0f);
    // Seconds between two map points at the move speed (0 for an actor that
    // cannot move).
    float getMoveTime(float x1, float y1, float x2, float y2) const;
    std::optional<engine::Vec2> getCurrTarget() const;

    // The action queue's operations (ActionManager); a destroyed actor
    // takes no queue, and a queue restarts a stopped frame tick.
    void add_action_queue(std::vector<std::shared_ptr<ActionBase>> queue);
    void clean_waiting_queue();
    std::shared_ptr<ActionBase> getCurrentAction() const;
    void setCurrentSecondAction(std::shared_ptr<ActionBase> action);
    bool currentActionSkillCanBreak() const;
    bool isIdle() const;
    bool canAddAction() const;
    // The actor's stopMove, the root's tweens, then the queue's stopAllActions.
    void stopAllActions();
    // With a loaded body, alive and not yet playing "idle": fails the current
    // action (which leaves the queue at once, the waiting ones staying),
    // stops the root's tweens and plays "idle".
    virtual void idle();
    // The idle step of the action queue when no AI took over: idle() here.
    // False when the step was used otherwise (the idle time then does not grow).
    virtual bool onIdle() {
        idle();
        return true;
    }
    // How long the actor has been idle, after each idle step (nothing here).
    virtual void updateIdleTime(float seconds) {}

    // The state word as the server sends it (bits of ACTOR_STATE).
    virtual void setState(std::uint32_t state) { state_ = state; }
    std::uint32_t getState() const { return state_; }
    void setPhysicsState(int state) { physicsState_ = state; }
    int getPhysicsState() const { return physicsState_; }

    bool isDead() const override { return deadState_ != DEAD_STATE::DEADSTATE_NONE; }
    bool isDeadFinish() const { return deadState_ == DEAD_STATE::DEADSTATE_DONE; }
    int getDeadState() const { return deadState_; }
    void setDeadState(int state) { deadState_ = state; }
    // The end of the dead animation.
    void onLie();
    // Lying dead (the hero with hp above 0 comes back at once).
    void die();
    // A speech bubble over the head for 3 s.
    void talk(std::string_view text);
    // A hit the server reports with the skill's attack and critical counts.
    // It shows nothing of its own: hurt, damage numbers and death come with
    // the scene's messages.
    virtual void serverHurt(const std::shared_ptr<Entity>& /*attacker*/, int /*skillId*/, int /*time*/,
                            int /*attackCount*/, int /*critCount*/) {}
    const std::shared_ptr<engine::ImageView>& getTalkPanel() const { return talkPanel_; }
    // The bubble's content size for a text of that many bytes.
    static engine::Size talkContentSize(std::size_t bytes);
    // The body's and the weapon's plain look.
    void resetModel();
    // Actors keep their values in typed fields: nothing is stored by name.
    void setAttri(std::string_view field, Value value) override {}
    // Tears the actor down: timers, actions, effects, model, pending hurts,
    // labels, bubble, bars, then the entity.
    void destroy() override;
    bool isExist() const { return isExist_; }

    // ======== skill use (ActorSkills) and animations ========

    // Starts showing a skill (needs a loaded body model).
    void useSkill(const UserSkill& skill, int actionIndex, std::optional<engine::Vec2> movePos = std::nullopt,
                  std::function<void()> lastFrame = {}, std::optional<TargetInfo> target = std::nullopt,
                  std::optional<float> hueShift = std::nullopt);
    virtual void doAttack(int index = 1);
    // Plays "<name>_<direction>" with a loaded model and records the name;
    // false when the kind refuses actions.
    virtual bool doAction(std::string_view name);
    const std::string& getDoingAction() const { return doingAction_; }
    void setDoingAction(std::string action) { doingAction_ = std::move(action); }
    void doModelAction(std::string_view name) override;
    std::string currentModelAction() const override;
    void rootStopAllActions();
    // Hit-stop: pauses the models for the time.
    void pause(float seconds);
    void pauseMove() { rootStopAllActions(); }
    bool canMove() const;
    virtual bool canHitBack() const;
    virtual void stopMove();
    void stopMoveAction();
    virtual void resetPos(float mapX, float mapY, bool keepActions = false);
    bool isUsingSkill() const;
    std::optional<int> getUsingSkillId() const;
    virtual void setUsingSkillId(std::optional<int> skillId);
    // The self-move counter of the cast being shown (from 1).
    int getSelfMoveIndex() const;

    // ======== hurt and HP (ActorHurt) ========

    virtual void onHurt(const HurtInfo& hurt);
    // The HP logic of a hit or an HP change: brightening, HP bar, label.
    void doHPLogic(const HPChange& change);
    bool isJitter() const;
    void doHitFly(engine::Vec2 attackerScenePos);
    void doDeadAction();
    void doHitBack(engine::Vec2 mapPos, float distance, bool dead, float seconds);
    void doHitFloat(engine::Vec2 mapPos, float seconds);
    void doHeavyHit(std::int64_t attackerHandle, float seconds);
    std::size_t pendingHurtCount() const;
    std::size_t queuedLabelCount() const;
    bool isLabelTimerRunning() const;
    void showHundunHurtFlowText(const std::shared_ptr<Actor>& attacker, std::optional<engine::Vec2> attackerPos,
                                std::int64_t amount);

    // ======== buffs, head marks, translucency (ActorBuffs) ========

    virtual void setBuff(BuffRecord record);
    // A held buff's new level, time or values: the record replaces the held
    // one and keeps its looping effect (the later removal destroys it). A buff
    // not held is set as by setBuff.
    virtual void updateBuff(BuffRecord record);
    virtual void removeBuff(const BuffRecord& record);
    void removeAllBuff();
    const std::map<int, BuffRecord>& getBuff() const;
    const std::shared_ptr<engine::ImageView>& getReleaseButton() const;

    void addTitle(int readType, Value titleType);
    void removeTitle(int readType, const Value& titleType = Value());
    // Forgets every head mark.
    void removeTitle();
    const std::optional<HeadMark>& getHeadMark() const;
    const std::shared_ptr<engine::Sprite>& getTitleSprite() const;
    const std::shared_ptr<engine::Label>& getTitleLabel() const;

    void translucent();
    void unTranslucent();
    bool isTranslucent() const;
    void checkTranslucent(float x, float y);
    // The action manager drops a current skill action (after a model reload).
    void resetCurAction();

    // ======== parts of player figures and the display caps ========

    virtual std::shared_ptr<CsbFileAction> getWeaponModel() const { return nullptr; }
    // Any layout file (players carry the wing as an attachment).
    virtual std::shared_ptr<CsbFile> getWingModel() const { return nullptr; }
    virtual std::shared_ptr<CsbFileAction> getFootapertureModel() const { return nullptr; }
    virtual std::shared_ptr<CsbFileAction> getMountModel() const { return nullptr; }
    virtual std::shared_ptr<CsbFileAction> getMountMaskModel() const { return nullptr; }
    virtual std::shared_ptr<CsbFileAction> getFlyingMountModel() const { return nullptr; }
    virtual std::optional<float> getWeaponModelScale() const { return std::nullopt; }
    virtual std::optional<float> getWingOriginScaleX() const { return std::nullopt; }
    virtual std::optional<float> getMountModelScale() const { return std::nullopt; }
    // The still image of the kinds drawn as one (still-image monsters,
    // display monsters); none here.
    virtual const std::shared_ptr<engine::Sprite>& getDisplaySprite() const;
    // Kinds drawn as one still image stand a still-image model where the body
    // model stands: the touch area takes its size and hits brighten it. None
    // here.
    virtual bool isStaticMonster() const { return false; }
    virtual const std::shared_ptr<StaticMonsterModel>& getStaticModel() const;

    // Hides or shows the actor's nodes (the registry's display caps).
    virtual void setHideAll(bool hide);
    virtual bool isHide() const { return isHideAll_; }
    // Whether the actor may be attacked at all.
    virtual bool getCanAttack() const { return canAttack_; }
    void setCanAttack(bool canAttack) { canAttack_ = canAttack; }
    // Monsters that actors may not attack; target searches skip them.
    virtual bool isDenyAttackedByActor() const { return false; }
    // Whether this actor may attack the candidate (the hero decides; other
    // actors attack nobody of their own choice).
    virtual bool canAttackTarget(const Entity* candidate) const { return false; }
    int getResDirStr() const { return resDirStr_; }
    void setResDirStr(int suffix) { resDirStr_ = suffix; }
    // The side of the fight the actor is on (COLLISION_GROUP): a set group,
    // else by kind: the players with their pets and children FRIEND, the
    // monsters ENEMY, anything else NONE.
    virtual int getCollisionGroup() const;
    void setCollisionGroup(std::optional<int> group) { collisionGroup_ = group; }

protected:
    // The actor as a shared pointer (none when it was not made shared).
    std::shared_ptr<Actor> sharedActor();
    std::weak_ptr<Actor> weakActor();
    void startTick();

    std::optional<std::int64_t> hp_;
    std::optional<std::int64_t> maxHp_;
    std::optional<int> level_;
    std::optional<int> fubenCamp_;
    std::uint32_t state_ = 0;
    int deadState_ = DEAD_STATE::DEADSTATE_NONE;
    int physicsState_ = PHYSICS_STATE::NONE;
    bool canAttack_ = true;
    bool isHideAll_ = false;
    bool isExist_ = true;
    std::string doingAction_ = "idle";
    int resDirStr_ = RES_DIR_DEF::RIGHT_UP;
    int resDir4Str_ = RES_DIR_DEF::RIGHT_UP;
    std::optional<int> dir4_;
    std::weak_ptr<Entity> target_;
    std::optional<int> collisionGroup_;

private:
    friend class ActorBuffs;
    friend class ActorHurt;
    friend class ActorMovement;
    friend class ActorSkills;

    void onTickTimer(float dt);

    std::unique_ptr<ActionManager> actionManager_;
    Timer tickTimer_;
    std::optional<std::int32_t> iconId_;
    std::optional<std::int32_t> maxMp_;
    std::optional<std::int32_t> attack_;
    std::optional<std::int32_t> defence_;
    std::optional<std::int32_t> criticalStrikesRate_;
    std::optional<std::int32_t> dodgeRate_;
    std::optional<std::int32_t> sunderArmorRate_;
    std::optional<std::int32_t> hit_;
    std::optional<std::int32_t> tenacity_;
    std::optional<std::int32_t> hitPower_;
    std::optional<std::int32_t> tenacityPower_;
    std::optional<std::int32_t> attackReduction_;
    std::optional<std::int32_t> attackAppend_;
    std::optional<std::int32_t> hpRenew_;
    std::optional<std::int32_t> mpRenew_;
    std::optional<std::int32_t> attackSpeed_;
    std::optional<std::int32_t> status_;
    std::optional<std::int32_t> attackMetal_;
    std::optional<std::int32_t> attackWood_;
    std::optional<std::int32_t> attackWater_;
    std::optional<std::int32_t> attackFire_;
    std::optional<std::int32_t> attackEarth_;
    std::optional<std::int32_t> lingdiGuildId_;
    std::optional<std::int32_t> zhouYinModelId_;

    // HP bar.
    bool needHPBar_ = false;
    std::shared_ptr<HPBar> hpBar_;
    std::optional<bool> hpBarVisible_;
    Callback hpBarCreateTimer_;

    std::shared_ptr<engine::Button> clickbtn_;
    std::shared_ptr<engine::Sprite> selectSpr_;
    std::map<std::string, std::shared_ptr<AttachedEffect>> effects_;

    // States.
    Callback liecb_;
    std::shared_ptr<engine::ImageView> talkPanel_;
    Callback talkRemoveCb_;

    // The parts; made by the constructor, each with this actor as its own.
    std::unique_ptr<ActorMovement> movement_;
    std::unique_ptr<ActorSkills> skills_;
    std::unique_ptr<ActorHurt> hurt_;
    std::unique_ptr<ActorBuffs> buffs_;
};
