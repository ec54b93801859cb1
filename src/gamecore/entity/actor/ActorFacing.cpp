/*
 * Turns the actor's facing into a horizontal flip of its model parts and into the direction
 * suffixes, then orders the wing and places the weapon by the result. setDir4 stores its value and
 * runs the whole update; updateScaleX reads the entity's direction afresh, so it has to run again
 * after that direction changes. The suffix getters answer what the last update left.
 */
#include "gamecore/entity/actor/ActorFacing.h"

#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"

namespace {

// False for none and for values outside the eight directions, so a true answer also makes the
// value fit as a table index.
bool isDirection(std::optional<int> dir) {
    return dir && *dir >= OBJECT_DIR::UP && *dir <= OBJECT_DIR::UP_LEFT;
}

// The weapon's place on figures that are not male, by facing.
constexpr engine::Vec2 kWeaponOffsets[8] = {{-8, -1}, {-4, 3}, {1, 3}, {3, 1}, {3, 1}, {-4, 2}, {1, 3}, {5, 2}};

}  // namespace

void ActorFacing::setDir4(std::optional<int> dir4) {
    dir4_ = dir4;
    updateScaleX();
}

void ActorFacing::updateScaleX() {
    const std::optional<int> dir = actor_.getDir();
    if (actor_.getRoot() && isDirection(dir)) {
        // From DOWN_LEFT on the parts are mirrored. The sign multiplies a part's own scale: a
        // weapon scaled 0.8 gets -0.8.
        const float sign = *dir >= OBJECT_DIR::DOWN_LEFT ? -1.0f : 1.0f;
        if (const auto& model = actor_.getModel()) model->setScaleX(sign);
        if (auto weapon = actor_.getWeaponModel())
            weapon->setScaleX(sign * actor_.getWeaponModelScale().value_or(1.0f));
        if (auto wing = actor_.getWingModel()) wing->setScaleX(sign * actor_.getWingOriginScaleX().value_or(1.0f));
        if (auto foot = actor_.getFootapertureModel()) foot->setScaleX(sign);
        const float mountScale = actor_.getMountModelScale().value_or(1.0f);
        if (auto mount = actor_.getMountModel()) mount->setScaleX(sign * mountScale);
        if (auto mask = actor_.getMountMaskModel()) mask->setScaleX(sign * mountScale);
    }

    const bool playerTable =
        EntityManager::isPlayer(&actor_) || EntityManager::isPet(&actor_) || EntityManager::isChild(&actor_);
    const auto& table = playerTable ? PLAYER_RES_DIR : RES_DIR;
    resDirStr_ = isDirection(dir) ? table[static_cast<std::size_t>(*dir)] : RES_DIR_DEF::RIGHT_UP;
    resDir4Str_ = isDirection(dir4_) ? PLAYER_RES_DIR[static_cast<std::size_t>(*dir4_)] : RES_DIR_DEF::RIGHT_UP;

    if (auto wing = actor_.getWingModel()) {
        bool front = false;
        // A rider's wing goes by the four-direction suffix, so both suffixes must be set before
        // this point.
        if (actor_.isRiding()) {
            front = resDir4Str_ == RES_DIR_DEF::UP || resDir4Str_ == RES_DIR_DEF::RIGHT_UP ||
                    resDir4Str_ == RES_DIR_DEF::RIGHT;
        } else {
            // On foot LEFT also puts the wing in front, which it does not for riders.
            front = resDirStr_ == RES_DIR_DEF::UP || resDirStr_ == RES_DIR_DEF::RIGHT_UP ||
                    resDirStr_ == RES_DIR_DEF::RIGHT || resDirStr_ == RES_DIR_DEF::LEFT;
        }
        wing->setLocalZOrder(front ? 5 : -1);
    }

    if (isDirection(dir) && EntityManager::is_female(actor_)) {
        if (auto weapon = actor_.getWeaponModel()) {
            const engine::Vec2 at = kWeaponOffsets[*dir];
            weapon->setPosition(at.x, at.y);
        }
    }
}

int ActorFacing::getMountDir() const {
    // The four-direction suffix is the stored one; the fallback is looked up now, and in RES_DIR
    // even for a player.
    if (isDirection(dir4_)) return resDir4Str_;
    if (const auto dir = actor_.getDir(); isDirection(dir)) return RES_DIR[static_cast<std::size_t>(*dir)];
    return RES_DIR_DEF::RIGHT_UP;
}
