// A creature of the scene: the base of the players, monsters, NPCs, pets and
// children. It adds to the entity the fields the registry, its searches and
// the head labels read: hit points, the dead state, whether it can be hit,
// the state word, the current target, the dungeon camp, the current action
// and the direction suffix of its animations, the hide flag of the display
// caps and the head mark the server announces.
//
// The action queue, skills, HP bar, hurt logic and property setters come with
// the actor subsystem and fill in the rest of this class.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gamecore/entity/Entity.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/protocol/Value.h"

class Actor : public Entity {
public:
    // A head mark over the actor: kind 0 an image id, 1 a text.
    struct HeadMark {
        int readType = 0;
        Value titleType;
    };

    Actor(std::int64_t handle, int entityType);

    Actor* asActor() override { return this; }
    const Actor* asActor() const override { return this; }

    // ---- life ----

    bool isDead() const override { return deadState_ != DEAD_STATE::DEADSTATE_NONE; }
    int getDeadState() const { return deadState_; }
    void setDeadState(int state) { deadState_ = state; }
    // Actors keep their values in typed fields: nothing is stored by name.
    void setAttri(std::string_view field, Value value) override {}
    void destroy() override;
    bool isExist() const { return isExist_; }

    // ---- values ----

    // None until the server has set them.
    const std::optional<std::int64_t>& getHp() const { return hp_; }
    void setHp(std::int64_t hp) { hp_ = hp; }
    const std::optional<std::int64_t>& getMaxHp() const { return maxHp_; }
    void setMaxHp(std::int64_t maxHp) { maxHp_ = maxHp; }
    std::optional<int> getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    // The state word as the server sends it (bits of ACTOR_STATE).
    std::uint32_t getState() const { return state_; }
    void setState(std::uint32_t state) { state_ = state; }
    void setDir(int dir) { dir_ = dir; }
    std::optional<int> getFubenCamp() const override { return fubenCamp_; }
    void setFubenCamp(int camp) { fubenCamp_ = camp; }

    // ---- attack ----

    // Whether the actor may be attacked at all.
    virtual bool getCanAttack() const { return canAttack_; }
    void setCanAttack(bool canAttack) { canAttack_ = canAttack; }
    // Monsters that actors may not attack; target searches skip them.
    virtual bool isDenyAttackedByActor() const { return false; }
    // Whether this actor may attack the candidate (the hero decides; other
    // actors attack nobody of their own choice).
    virtual bool canAttackTarget(const Entity* candidate) const { return false; }
    virtual void setTarget(const std::shared_ptr<Entity>& target) { target_ = target; }
    virtual std::shared_ptr<Entity> getTarget() const { return target_.lock(); }

    // ---- display ----

    // Hides or shows the actor's nodes (the registry's display caps).
    virtual void setHideAll(bool hide);
    virtual bool isHide() const { return isHideAll_; }
    const std::string& getDoingAction() const { return doingAction_; }
    void setDoingAction(std::string action) { doingAction_ = std::move(action); }
    int getResDirStr() const { return resDirStr_; }
    void setResDirStr(int suffix) { resDirStr_ = suffix; }
    std::string currentModelAction() const override;
    void doModelAction(std::string_view name) override;

    // ---- head marks ----

    void addTitle(int readType, Value titleType);
    void removeTitle();
    const std::optional<HeadMark>& getHeadMark() const { return headMark_; }

protected:
    std::optional<std::int64_t> hp_;
    std::optional<std::int64_t> maxHp_;
    std::optional<int> level_;
    std::optional<int> fubenCamp_;
    std::uint32_t state_ = 0;
    int deadState_ = DEAD_STATE::DEADSTATE_NONE;
    bool canAttack_ = true;
    bool isHideAll_ = false;
    bool isExist_ = true;
    std::string doingAction_ = "idle";
    int resDirStr_ = RES_DIR_DEF::RIGHT_UP;
    std::weak_ptr<Entity> target_;
    std::optional<HeadMark> headMark_;
};
