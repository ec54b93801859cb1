// A creature of the scene: the base of the players, monsters, NPCs, pets and
// children. The actor keeps the action queue advanced by its frame tick, the
// target, the model-load hook and the animations (Actor.cpp), the property
// table and setters (ActorProperty.cpp), the queue glue, dead states and
// destruction (ActorStates.cpp). Its parts (actor/) own their state and offer
// their operations; callers reach a part through its accessor, and what kinds
// redefine or most callers use stays here and forwards. Positions are map
// pixels (y down, as the server sends them) or scene pixels (y up). The
// registry owns actors; every timer, callback and tween an actor or a part
// starts ends with destroy(), deferred functions hold the actor weakly.
// Game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/utils/Value.h"
#include "gamecore/entity/ActorTypes.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/actor/ActorLife.h"
#include "gamecore/entity/actor/ActorParts.h"
#include "gamecore/entity/actor/ActorStats.h"
#include "gamecore/entity/actor/ActorTicks.h"
#include "gamecore/struct/UserSkill.h"

namespace engine {
class Sprite;
}  // namespace engine

class ActionBase;
class CsbFile;
class HPBar;
class StaticMonsterModel;

class Actor : public Entity {
public:
    using HPChange = ::HPChange;
    using PropertyValue = ActorPropertyValue;
    using PropertySetter = ActorPropertySetter;
    using PropertyRow = ActorPropertyRow;

    Actor(std::int64_t handle, int entityType);
    ~Actor() override;
    Actor* asActor() override { return this; }
    const Actor* asActor() const override { return this; }

    // The parts (actor/, ActorParts): the movement, HP bar and facing made
    // by the constructor, the others made on first use (asking for one
    // makes it: most actors of a crowd never fight, talk or carry effects).
    ActorMovement& movement() const { return parts_.movement(); }
    // The same as movement().canMoveBySpeed().
    bool canMoveBySpeed() const { return !cannotMoveBySpeed_; }
    ActorSkills& skills() const { return parts_.skills(); }
    ActorHurt& hurt() const { return parts_.hurt(); }
    ActorBuffs& buffs() const { return parts_.buffs(); }
    ActorHpBar& hpBarPart() const { return parts_.hpBar(); }
    ActorTouch& touch() const { return parts_.touch(); }
    ActorBubble& bubble() const { return parts_.bubble(); }
    ActorEffects& effects() const { return parts_.effects(); }
    ActorFacing& facing() const { return parts_.facing(); }
    // How many of the parts made on first use (the combat values too) exist.
    int partsMadeOnUse() const { return parts_.madeOnUse(); }
    // The combat values the server sends, made on first write (a figure
    // that was never sent any reads them all unset).
    ActorStats& stats() { return parts_.stats(); }
    const ActorStats& stats() const { return parts_.stats(); }
    ActorLife& life() { return life_; }
    const ActorLife& life() const { return life_; }

    // Starts the tick, allows the HP bar (shown for players).
    void onCreateFinish() override;
    // Advances the action queue (which also holds the AI) unless gone or lying dead.
    virtual void tick(float dt);
    bool isTicking() const { return tickPlace_.slot != ActorTicks::Place::kNone; }
    ActionManager& getActionManager() { return parts_.actionManager(); }
    const ActionManager& getActionManager() const { return parts_.actionManager(); }

    // Shows, hides or schedules the HP bar (ActorHpBar).
    void setHpBarVisible(bool visible);
    const std::shared_ptr<HPBar>& getHpBar() const;
    bool isModelLoadFinish() const { return model_ != nullptr; }
    // Attached effects go, the arrival step runs; hp 0 starts dying.
    void onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model) override;
    virtual void setTarget(const std::shared_ptr<Entity>& target) { target_ = target; }
    virtual std::shared_ptr<Entity> getTarget() const { return target_.lock(); }
    // An entity went away or died (the hero and companions drop it as target).
    virtual void onEntityDie(const Entity* entity) {}

    // Skills (ActorSkills): the id's hook builds them for some kinds; the
    // tables are kept, not copied (the hero's are the skill model's).
    void setID(std::int32_t id) override;
    virtual void initSkill() {}
    virtual void setSkills(SkillTablePtr skills, SkillTablePtr normalAttackSkills = nullptr);
    void setSkills(SkillTable skills, SkillTable normalAttackSkills = {});
    const SkillTable& getSkills() const;
    // Queues a jump (jump type none or 1) or a dash (2, 3: with the monster show).
    virtual void jumpTo(float mapX, float mapY, int moveType, bool invincible,
                        std::vector<engine::Vec2> middlePoints = {}, float delay = 0.0f,
                        std::optional<int> jumpType = std::nullopt);
    void startMotionBlur();
    void endMotionBlur();
    // Destroys every attached effect (ActorEffects).
    virtual void removeAllEffect();
    // Clears the skill's hit records and the model's frame-event function.
    virtual void onSkillDone(int skillId);

    static const std::vector<PropertyRow>& GAMEOBJECT_PROPERTYS();
    // The row of a row number (wire index + 1), or none.
    static const PropertyRow* propertyRow(int rowNumber);
    static const PropertyRow* rowIn(const std::vector<PropertyRow>& table, int rowNumber);
    virtual void onPropertyChange(int rowNumber, PropertyValue value, PropertySetter setter);

    virtual void setModelID(int modelId);
    virtual int getModelID() const { return modelId_; }
    // Builds the body model of this kind (nothing here).
    virtual void createModel(int modelId, bool immediately = false) {}
    void setIconId(std::int32_t id) { iconId_ = id; }
    std::optional<std::int32_t> getIconId() const { return iconId_; }
    // Facing: eight directions and maybe four (ActorFacing).
    void setDir(int dir, std::optional<int> dir4 = std::nullopt);
    int getDirStr() const;  // the animation suffix
    virtual void setLevel(int level) { level_ = level; }
    std::optional<int> getLevel() const { return level_; }
    // Negative values become 0; a player coming back from 0 revives.
    virtual void setHp(std::int64_t hp);
    const std::optional<std::int64_t>& getHp() const { return hp_; }
    virtual void setMaxHp(std::int64_t maxHp) { maxHp_ = maxHp; }
    const std::optional<std::int64_t>& getMaxHp() const { return maxHp_; }
    // Milliseconds for two tiles in, pixels per second out (ActorMovement).
    void setMoveSpeed(std::int32_t value);
    std::optional<int> getMoveSpeed() const;
    // Combat values (ActorStats); the hero shows the virtual ones rising.
    virtual void setAttack(std::int32_t v) { stats().setAttack(v); }
    virtual void setDefence(std::int32_t v) { stats().setDefence(v); }
    virtual void setCriticalStrikesRate(std::int32_t v) { stats().setCriticalStrikesRate(v); }
    virtual void setDodgeRate(std::int32_t v) { stats().setDodgeRate(v); }
    virtual void setSunderArmorRate(std::int32_t v) { stats().setSunderArmorRate(v); }
    virtual void setHit(std::int32_t v) { stats().setHit(v); }
    virtual void setTenacity(std::int32_t v) { stats().setTenacity(v); }
    void setAttackAppend(std::int32_t v) { stats().setAttackAppend(v); }
    void setHpRenew(std::int32_t v) { stats().setHpRenew(v); }
    void setAttackSpeed(std::int32_t v) { stats().setAttackSpeed(v); }
    void setAttackReduction(std::int32_t v) { stats().setAttackReduction(v); }
    virtual void setFubenCamp(int camp) { fubenCamp_ = camp; }
    std::optional<int> getFubenCamp() const override { return fubenCamp_; }
    // A new id other than 0 builds the curse-seal model (of kinds with one).
    void setZhouYinModelId(std::int32_t id);
    std::optional<std::int32_t> getZhouYinModelId() const { return zhouYinModelId_; }
    virtual void createZhouYinModel(std::int32_t id) {}
    // Dropped at actor level; player figures keep them.
    virtual void setBaoJiFixedDamageAdd(std::int32_t value) {}
    virtual void setFixedDamageDec(std::int32_t value) {}
    // The HP bar to (hp, maxHp) animated, or to the actor's own.
    virtual void updateHPBar(std::optional<std::int64_t> hp = std::nullopt,
                             std::optional<std::int64_t> maxHp = std::nullopt);
    // Dead state READY (ActorLife); a pending HP bar is cancelled.
    virtual void startDead();
    // The scene position and model height (a skill's aim).
    TargetInfo getPosInfo() const;
    bool isMoving() const;
    // Moves (ActorMovement): "run" then the move; a plain move; a root tween.
    virtual void start_move(float mapX, float mapY, std::optional<float> seconds = std::nullopt);
    void move(float mapX, float mapY, std::optional<float> seconds = std::nullopt);
    void moveTo(float x, float y, float seconds);
    // Seconds between two map points at the move speed.
    float getMoveTime(float x1, float y1, float x2, float y2) const;
    // A destroyed actor takes no queue; a queue restarts a stopped tick.
    void add_action_queue(std::vector<std::shared_ptr<ActionBase>> queue);
    bool isIdle() const;
    bool canAddAction() const;
    // The actor's stopMove, the root's tweens, then the queue's stopAllActions.
    void stopAllActions();
    // Alive, loaded, not idle: fails the current action, stops the tweens, "idle".
    virtual void idle();
    // The queue's idle step without AI; false when used otherwise.
    virtual bool onIdle() {
        idle();
        return true;
    }
    virtual void updateIdleTime(float seconds) {}
    // The state word as the server sends it (bits of ACTOR_STATE).
    virtual void setState(std::uint32_t state) { state_ = state; }
    std::uint32_t getState() const { return state_; }
    bool isDead() const override { return life_.isDead(); }
    // The end of the dead animation; lying dead (a hero with hp comes back).
    void onLie();
    void die();
    // A speech bubble for 3 s (ActorBubble).
    void talk(std::string_view text);
    // A hit the server counts; the scene's messages show it.
    virtual void serverHurt(const std::shared_ptr<Entity>& /*attacker*/, int /*skillId*/, int /*time*/,
                            int /*attackCount*/, int /*critCount*/) {}
    void resetModel();                                              // the body's and weapon's plain look
    void setAttri(std::string_view field, Value value) override {}  // nothing by name
    // Timers, actions, effects, model, the parts, then the entity.
    void destroy() override;
    bool isExist() const { return isExist_; }
    // Starts showing a skill (needs a loaded body model).
    void useSkill(const UserSkill& skill, int actionIndex, std::optional<engine::Vec2> movePos = std::nullopt,
                  std::function<void()> lastFrame = {}, std::optional<TargetInfo> target = std::nullopt,
                  std::optional<float> hueShift = std::nullopt);
    virtual void doAttack(int index = 1);
    // Plays "<name>_<direction>" with a loaded model; false when refused.
    virtual bool doAction(std::string_view name);
    const std::string& getDoingAction() const { return doingAction_; }
    void setDoingAction(std::string action) { doingAction_ = std::move(action); }
    void doModelAction(std::string_view name) override;
    std::string currentModelAction() const override;
    void rootStopAllActions();
    void pause(float seconds);  // hit-stop
    bool canMove() const;
    virtual bool canHitBack() const;
    virtual void stopMove();
    virtual void resetPos(float mapX, float mapY, bool keepActions = false);
    bool isUsingSkill() const;
    virtual void setUsingSkillId(std::optional<int> skillId);
    // Hurt and the HP logic (ActorHurt), buffs (ActorBuffs).
    virtual void onHurt(const HurtInfo& hurt);
    void doHPLogic(const HPChange& change);
    virtual void setBuff(BuffRecord record);
    // A held buff's record replaced, keeping its effect (else as setBuff).
    virtual void updateBuff(BuffRecord record);
    virtual void removeBuff(const BuffRecord& record);
    // Drops a current skill action (after a model reload).
    void resetCurAction();

    // Player figures' parts (the wing: any layout file, an attachment).
    virtual std::shared_ptr<CsbFileAction> getWeaponModel() const { return nullptr; }
    virtual std::shared_ptr<CsbFile> getWingModel() const { return nullptr; }
    virtual std::shared_ptr<CsbFileAction> getFootapertureModel() const { return nullptr; }
    virtual std::shared_ptr<CsbFileAction> getMountModel() const { return nullptr; }
    virtual std::shared_ptr<CsbFileAction> getMountMaskModel() const { return nullptr; }
    virtual std::shared_ptr<CsbFileAction> getFlyingMountModel() const { return nullptr; }
    virtual std::optional<float> getWeaponModelScale() const { return std::nullopt; }
    virtual std::optional<float> getWingOriginScaleX() const { return std::nullopt; }
    virtual std::optional<float> getMountModelScale() const { return std::nullopt; }
    // Kinds drawn as one still image: the image, and its stand-in model.
    virtual const std::shared_ptr<engine::Sprite>& getDisplaySprite() const;
    virtual bool isStaticMonster() const { return false; }
    virtual const std::shared_ptr<StaticMonsterModel>& getStaticModel() const;
    // Hides or shows the actor's nodes (the registry's caps).
    virtual void setHideAll(bool hide);
    virtual bool isHide() const { return isHideAll_; }
    virtual bool getCanAttack() const { return canAttack_; }
    void setCanAttack(bool canAttack) { canAttack_ = canAttack; }
    // Monsters that target searches skip.
    virtual bool isDenyAttackedByActor() const { return false; }
    // Whether this actor may attack the candidate (only the hero chooses).
    virtual bool canAttackTarget(const Entity* candidate) const { return false; }
    // COLLISION_GROUP: a set one, else FRIEND for players, ENEMY for monsters.
    virtual int getCollisionGroup() const;
    // A new group takes the actor's place in the registry's grid anew.
    void setCollisionGroup(std::optional<int> group);

protected:
    std::shared_ptr<Actor> sharedActor();
    std::weak_ptr<Actor> weakActor();
    void startTick();
    std::optional<std::int64_t> hp_;
    std::optional<std::int64_t> maxHp_;
    std::optional<int> level_;
    std::optional<int> fubenCamp_;
    std::uint32_t state_ = 0;
    bool canAttack_ = true;
    bool isHideAll_ = false;
    bool isExist_ = true;
    std::string doingAction_ = "idle";
    std::weak_ptr<Entity> target_;
    std::optional<int> collisionGroup_;

private:
    friend class ActorBuffs;
    friend class ActorHurt;
    friend class ActorMovement;
    friend class ActorSkills;
    friend class ActorTicks;
    void stopTick();
    // What the frame tick reads first lies together, among the first lines
    // the tick list asks for ahead of the tick.
    ActorLife life_;
    ActorParts parts_{*this};
    // The movement's move speed is 0 or less (ActorMovement keeps it): a
    // walk asks at every step, and reads this line rather than the movement.
    bool cannotMoveBySpeed_ = false;
    // The actor's place in the list of ticking actors.
    ActorTicks::Place tickPlace_;
    std::optional<std::int32_t> iconId_;
    std::optional<std::int32_t> zhouYinModelId_;
    Callback liecb_;
};
