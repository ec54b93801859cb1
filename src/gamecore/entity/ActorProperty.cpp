// Actor properties: the property table of non-player entities, the setters
// with their display rules (hit points, model and curse-seal ids; the move
// speed is the movement part's), the facing with its model flips and
// direction suffixes, the HP-bar update, the death start and the aim info.
#include "common/Log.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/EntityWatch.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "outside/HPBar.h"

namespace {

bool isDirection(std::optional<int> dir) {
    return dir && *dir >= OBJECT_DIR::UP && *dir <= OBJECT_DIR::UP_LEFT;
}

// The weapon's place on figures that are not male, by facing.
constexpr engine::Vec2 kWeaponOffsets[8] = {{-8, -1}, {-4, 3}, {1, 3}, {3, 1}, {3, 1}, {-4, 2}, {1, 3}, {5, 2}};

// Each row calls the actor-level setter, whatever the kind redefines.
const std::vector<Actor::PropertyRow>& rows() {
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

const Actor::PropertyRow* Actor::propertyRow(int rowNumber) {
    return rowIn(rows(), rowNumber);
}

const Actor::PropertyRow* Actor::rowIn(const std::vector<PropertyRow>& table, int rowNumber) {
    if (rowNumber < 1 || static_cast<std::size_t>(rowNumber) > table.size()) return nullptr;
    return &table[static_cast<std::size_t>(rowNumber - 1)];
}

void Actor::onPropertyChange(int /*rowNumber*/, PropertyValue value, PropertySetter setter) {
    if (setter) setter(*this, value);
}

// ---- setters with rules ----

void Actor::setModelID(int modelId) {
    const bool changed = modelId != 0 && modelId != modelId_;
    modelId_ = modelId;
    if (changed) createModel(modelId);
}

void Actor::setZhouYinModelId(std::int32_t id) {
    const bool changed = id != 0 && (!zhouYinModelId_ || *zhouYinModelId_ != id);
    zhouYinModelId_ = id;
    if (changed) createZhouYinModel(id);
}

void Actor::setHp(std::int64_t hp) {
    if (hp < 0) hp = 0;
    const auto previous = hp_;
    hp_ = hp;
    if (EntityManager::isPlayer(this) && previous && *previous <= 0) {
        if (hpBar_) hpBar_->resetHP(hp, maxHp_.value_or(0));
        deadState_ = DEAD_STATE::DEADSTATE_NONE;
        idle();
    }
    if (!EntityManager::isMirror(*this) && !EntityManager::isMonster(this)) {
        if (auto* watch = EntityWatch::port.get()) watch->playerHp(getHandle(), hp);
    }
}

// ---- facing ----

void Actor::setDir(int dir, std::optional<int> dir4) {
    dir_ = dir;
    dir4_ = dir4;
    updateScaleX();
}

void Actor::updateScaleX() {
    const std::optional<int> dir = dir_;
    if (getRoot() && isDirection(dir)) {
        const float sign = *dir >= OBJECT_DIR::DOWN_LEFT ? -1.0f : 1.0f;
        if (model_) model_->setScaleX(sign);
        if (auto weapon = getWeaponModel()) weapon->setScaleX(sign * getWeaponModelScale().value_or(1.0f));
        if (auto wing = getWingModel()) wing->setScaleX(sign * getWingOriginScaleX().value_or(1.0f));
        if (auto foot = getFootapertureModel()) foot->setScaleX(sign);
        const float mountScale = getMountModelScale().value_or(1.0f);
        if (auto mount = getMountModel()) mount->setScaleX(sign * mountScale);
        if (auto mask = getMountMaskModel()) mask->setScaleX(sign * mountScale);
    }

    const bool playerTable =
        EntityManager::isPlayer(this) || EntityManager::isPet(this) || EntityManager::isChild(this);
    const auto& table = playerTable ? PLAYER_RES_DIR : RES_DIR;
    resDirStr_ = isDirection(dir) ? table[static_cast<std::size_t>(*dir)] : RES_DIR_DEF::RIGHT_UP;
    resDir4Str_ = isDirection(dir4_) ? PLAYER_RES_DIR[static_cast<std::size_t>(*dir4_)] : RES_DIR_DEF::RIGHT_UP;

    if (auto wing = getWingModel()) {
        bool front = false;
        if (isRiding()) {
            front = resDir4Str_ == RES_DIR_DEF::UP || resDir4Str_ == RES_DIR_DEF::RIGHT_UP ||
                    resDir4Str_ == RES_DIR_DEF::RIGHT;
        } else {
            front = resDirStr_ == RES_DIR_DEF::UP || resDirStr_ == RES_DIR_DEF::RIGHT_UP ||
                    resDirStr_ == RES_DIR_DEF::RIGHT || resDirStr_ == RES_DIR_DEF::LEFT;
        }
        wing->setLocalZOrder(front ? 5 : -1);
    }

    if (isDirection(dir) && EntityManager::is_female(*this)) {
        if (auto weapon = getWeaponModel()) {
            const engine::Vec2 at = kWeaponOffsets[*dir];
            weapon->setPosition(at.x, at.y);
        }
    }
}

int Actor::getMountDir() const {
    if (isDirection(dir4_)) return resDir4Str_;
    if (isDirection(dir_)) return RES_DIR[static_cast<std::size_t>(*dir_)];
    return RES_DIR_DEF::RIGHT_UP;
}

// ---- HP bar, death start, aim ----

void Actor::updateHPBar(std::optional<std::int64_t> hp, std::optional<std::int64_t> maxHp) {
    if (!hpBar_) return;
    if (hp && maxHp) {
        hpBar_->update_hp(*hp, *maxHp);
    } else {
        hpBar_->set_hp(hp_.value_or(0), maxHp_.value_or(0));
    }
}

void Actor::startDead() {
    // Only from alive: a dying or lying actor keeps its later state.
    if (deadState_ == DEAD_STATE::DEADSTATE_NONE) deadState_ = DEAD_STATE::DEADSTATE_READY;
    hpBarCreateTimer_.cancel();
}

TargetInfo Actor::getPosInfo() const {
    const engine::Vec2 pos = getPos().value_or(engine::Vec2{});
    return TargetInfo{pos.x, pos.y, getEntityModelSize().height, getHandle()};
}

int Actor::getCollisionGroup() const {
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
