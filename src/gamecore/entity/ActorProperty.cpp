// Actor properties: the property table of non-player entities, the setters
// with their display rules (hit points, model and curse-seal ids; the move
// speed is the movement part's, the facing ActorFacing's), the HP-bar update,
// the death start and the aim info.
#include "common/Log.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/EntityWatch.h"
#include "gamecore/entity/actor/ActorFacing.h"
#include "gamecore/entity/actor/ActorHpBar.h"

namespace {

// Each row calls the actor-level setter, whatever the kind redefines.
const std::vector<Actor::PropertyRow>& rows() {
    // The position in this list is the row number, counted from 1: "id" is row 1 and "hp" row 8.
    // Inserting or moving a row shifts the numbers after it, so the order must match what callers
    // of propertyRow use. The table is built on the first call and shared by the actors, which is
    // why each setter takes the actor as an argument.
    static const std::vector<Actor::PropertyRow> table = {
        {"id", "int", [](Actor& a, Actor::PropertyValue v) { a.Actor::setID(v); }},
        {"x", "int", [](Actor& a, Actor::PropertyValue v) { a.setMapX(static_cast<float>(v)); }},
        {"y", "int", [](Actor& a, Actor::PropertyValue v) { a.setMapY(static_cast<float>(v)); }},
        {"modelId", "int", [](Actor& a, Actor::PropertyValue v) { a.Actor::setModelID(v); }},
        {"iconId", "int", [](Actor& a, Actor::PropertyValue v) { a.setIconId(v); }},
        {"dir", "int", [](Actor& a, Actor::PropertyValue v) { a.setDir(v); }},
        {"level", "int", [](Actor& a, Actor::PropertyValue v) { a.Actor::setLevel(v); }},
        {"hp", "int", [](Actor& a, Actor::PropertyValue v) { a.Actor::setHp(v); }},
        {"moveSpeed", "int", [](Actor& a, Actor::PropertyValue v) { a.setMoveSpeed(v); }},
        {"maxHp", "int", [](Actor& a, Actor::PropertyValue v) { a.Actor::setMaxHp(v); }},
        {"attack", "int", [](Actor& a, Actor::PropertyValue v) { a.Actor::setAttack(v); }},
        {"defence", "int", [](Actor& a, Actor::PropertyValue v) { a.Actor::setDefence(v); }},
        {"criticalStrikesRate", "int", [](Actor& a, Actor::PropertyValue v) { a.Actor::setCriticalStrikesRate(v); }},
        {"dodgeRate", "int", [](Actor& a, Actor::PropertyValue v) { a.Actor::setDodgeRate(v); }},
        {"sunderArmorRate", "int", [](Actor& a, Actor::PropertyValue v) { a.Actor::setSunderArmorRate(v); }},
        {"attackAppend", "int", [](Actor& a, Actor::PropertyValue v) { a.setAttackAppend(v); }},
        {"hpRenew", "int", [](Actor& a, Actor::PropertyValue v) { a.setHpRenew(v); }},
        {"attackSpeed", "int", [](Actor& a, Actor::PropertyValue v) { a.setAttackSpeed(v); }},
        {"hit", "int", [](Actor& a, Actor::PropertyValue v) { a.Actor::setHit(v); }},
        {"tenacity", "int", [](Actor& a, Actor::PropertyValue v) { a.Actor::setTenacity(v); }},
        {"attackReduction", "int", [](Actor& a, Actor::PropertyValue v) { a.setAttackReduction(v); }},
        {"status", "int", [](Actor& a, Actor::PropertyValue v) { a.Actor::setState(static_cast<std::uint32_t>(v)); }},
        {"fubenCamp", "int", [](Actor& a, Actor::PropertyValue v) { a.Actor::setFubenCamp(v); }},
        {"baoJiFixedDamageAdd", "int", [](Actor& a, Actor::PropertyValue v) { a.Actor::setBaoJiFixedDamageAdd(v); }},
        {"fixedDamageDec", "int", [](Actor& a, Actor::PropertyValue v) { a.Actor::setFixedDamageDec(v); }},
        {"zhouYinModel", "int", [](Actor& a, Actor::PropertyValue v) { a.setZhouYinModelId(v); }},
    };
    return table;
}

}  // namespace

// ---- the property table ----

const std::vector<Actor::PropertyRow>& Actor::GAMEOBJECT_PROPERTYS() {
    return rows();
}

// The returned pointer leads into the static table, so it stays valid after the call; null means
// no such row.
const Actor::PropertyRow* Actor::propertyRow(int rowNumber) {
    return rowIn(rows(), rowNumber);
}

const Actor::PropertyRow* Actor::rowIn(const std::vector<PropertyRow>& table, int rowNumber) {
    // Row 1 is index 0, and with 26 rows both 0 and 27 give null. Zero must be refused here, since
    // taking one from it would wrap to a huge index in the access below.
    if (rowNumber < 1 || static_cast<std::size_t>(rowNumber) > table.size()) return nullptr;
    return &table[static_cast<std::size_t>(rowNumber - 1)];
}

// A row without a setter is ignored. The row number plays no part at this level.
void Actor::onPropertyChange(int /*rowNumber*/, PropertyValue value, PropertySetter setter) {
    if (setter) setter(*this, value);
}

// ---- setters with rules ----

void Actor::setModelID(int modelId) {
    // Compared before modelId_ is overwritten, as the old value is gone afterwards. Id 0 is stored
    // without building a model, and a repeated id doesn't rebuild the one in place.
    const bool changed = modelId != 0 && modelId != modelId_;
    modelId_ = modelId;
    if (changed) createModel(modelId);
}

void Actor::setZhouYinModelId(std::int32_t id) {
    // The stored id is optional, so the first nonzero id counts as a change even though there is
    // nothing to compare it with. Id 0 is stored but builds nothing.
    const bool changed = id != 0 && (!zhouYinModelId_ || *zhouYinModelId_ != id);
    zhouYinModelId_ = id;
    if (changed) createZhouYinModel(id);
}

void Actor::setHp(std::int64_t hp) {
    // Hit points are kept at zero or above, so a value of -50 is stored and reported as 0.
    if (hp < 0) hp = 0;
    // The old value is saved because the test below needs it after hp_ has changed. On the first
    // update it is empty, so a freshly created player doesn't go through the revival steps.
    const auto previous = hp_;
    hp_ = hp;
    if (EntityManager::isPlayer(this) && previous && *previous <= 0) {
        parts_.hpBar().reset(hp, maxHp_.value_or(0));
        // The dead state must be cleared before idle(), which returns at once for a dead actor and
        // would leave the death pose on screen.
        life_.setDeadState(DEAD_STATE::DEADSTATE_NONE);
        idle();
    }
    if (!EntityManager::isMirror(*this) && !EntityManager::isMonster(this)) {
        // The watcher is optional and gets the clamped value. Mirrors and monsters are left out.
        if (auto* watch = EntityWatch::port.get()) watch->playerHp(getHandle(), hp);
    }
}

// ---- facing ----

int Actor::getDirStr() const {
    return parts_.facing().getDirStr();
}

// dir is the eight-way facing and dir4 the four-way one. Callers with just dir, such as the
// property table and resetPos, pass no dir4, and the facing part is told so by an empty value.
void Actor::setDir(int dir, std::optional<int> dir4) {
    dir_ = dir;
    parts_.facing().setDir4(dir4);
}

// ---- HP bar, death start, aim ----

void Actor::updateHPBar(std::optional<std::int64_t> hp, std::optional<std::int64_t> maxHp) {
    parts_.hpBar().update(hp, maxHp);
}

void Actor::startDead() {
    life_.startDead();
    parts_.hpBar().cancelPending();
}

// A snapshot for aiming: later moves of the actor don't change it. Without a position it points at
// (0, 0).
TargetInfo Actor::getPosInfo() const {
    const engine::Vec2 pos = getPos().value_or(engine::Vec2{});
    return TargetInfo{pos.x, pos.y, getEntityModelSize().height, getHandle()};
}

void Actor::setCollisionGroup(std::optional<int> group) {
    // Stored before groupChanged() runs, so code that asks for the group from there gets the new
    // value. An empty value goes back to the default for the entity type.
    collisionGroup_ = group;
    groupChanged();
}

int Actor::getCollisionGroup() const {
    // An explicit group beats the type. A monster is ENEMY by default, but one set to FRIEND stays
    // FRIEND until the override is emptied. Types not listed below belong to no group.
    if (collisionGroup_) return *collisionGroup_;
    switch (getEntityType()) {
        case EntityConfig::TYPE_PLAYER_AVATAR:
        case EntityConfig::TYPE_AVATAR:
        case EntityConfig::TYPE_MIRROR:
        case EntityConfig::TYPE_PLAYER_PET:
        case EntityConfig::TYPE_PET:
        case EntityConfig::TYPE_PLAYER_CHILD:
        case EntityConfig::TYPE_CHILD:
            return COLLISION_GROUP::FRIEND;
        case EntityConfig::TYPE_MONSTER:
            return COLLISION_GROUP::ENEMY;
        default:
            return COLLISION_GROUP::NONE;
    }
}
