// What the client hit detector (ContactManager) needs of the entities it
// pairs. A hurtable entity can be hit; an attack entity is a short-lived box
// that carries a skill's hit area for its caster. Positions are layer pixels
// of the entities' root nodes. Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Types.h"

class AttackEntity;
class HurtEntity;

class ContactEntity {
public:
    virtual ~ContactEntity() = default;
    virtual std::int64_t getHandle() const = 0;
    // The root node's position; none without a root.
    virtual std::optional<engine::Vec2> getRootPosition() const = 0;
};

class HurtEntity : public virtual ContactEntity {
public:
    virtual bool hasModel() const = 0;
    virtual bool getCanAttack() const = 0;
    virtual int getCollisionGroup() const = 0;
    virtual engine::Rect getHurtRect() const = 0;
    // An attack box touches the entity.
    virtual void onHurt(AttackEntity& attack) = 0;
    // An attack box that hit the entity is gone.
    virtual void onHurtEnd(AttackEntity& attack) = 0;
};

class AttackEntity : public virtual ContactEntity {
public:
    // The root position of the box's caster; none without one.
    virtual std::optional<engine::Vec2> getCasterRootPosition() const = 0;
    // The depth band: how far (in y) from the caster a hurtable entity may
    // stand and still be hit.
    virtual float attackRectZ() const = 0;
    virtual engine::Rect getAttactRect() const = 0;
    virtual int getCollisionGroup() const = 0;
    virtual void onAttack(HurtEntity& hurt) = 0;
    // An attack of a multi-hit skill times its further hits itself.
    virtual bool getIsComboSkill() const = 0;
    virtual bool isAttackingTarget(std::int64_t handle) const = 0;
    // The handles of the entities it hit.
    virtual std::vector<std::int64_t> hitEntityList() const = 0;
};
