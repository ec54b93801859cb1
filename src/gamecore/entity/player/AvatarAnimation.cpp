// Player figure animation: how an action becomes the timeline names of the
// body, weapon, wing and mounts, play versus restart, the wing rule, moving
// and turning on the spot, and the end of a skill.
#include <fmt/format.h>

#include "gamecore/action/ActionManager.h"
#include "gamecore/action/Actions.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/Avatar.h"

namespace {

constexpr std::string_view kMountPrefix = "mount_";

bool isJumpAction(std::string_view action) {
    return action.find("jump") != std::string_view::npos;
}

std::string timeline(std::string_view name, int dir) {
    return fmt::format("{}_{}", name, dir);
}

}  // namespace

bool Avatar::doAction(std::string_view action) {
    doingAction_ = std::string(action);
    if (doingRideAction_) return true;
    std::string name = doingAction_;
    int dir = resDirStr_;
    if (isRiding() && !isJumpAction(action)) {
        doMountAction(action);
        name = std::string(kMountPrefix) + name;
        dir = getMountDir();
    }
    const std::string line = name == "attack6" ? std::string("attack6_1") : timeline(name, dir);
    doModelAction(line);
    doWeaponAction(line);
    doWingAction(name, line);
    return true;
}

void Avatar::resetAction(std::string_view action) {
    if (doingRideAction_ || isJumping()) return;
    bool mount = false;
    if (isRiding()) {
        doMountAction(action);
        mount = !isJumpAction(action);
    }
    const std::string name = mount ? std::string(kMountPrefix) + std::string(action) : std::string(action);
    resetModelAction(name, mount);
    resetWeaponAction(name, mount);
}

std::string Avatar::getDoingActionName() const {
    return isRiding() ? std::string(kMountPrefix) + doingAction_ : doingAction_;
}

void Avatar::doWeaponAction(std::string_view name) {
    if (weaponModel_) weaponModel_->playByName(name);
}

void Avatar::doWingAction(std::string_view action, std::string_view name) {
    if (!wingModel_) return;
    if (EntityConfig::isWingAction(action)) {
        if (!hidesExterior() && !wingModel_->isFadeIn() && getTransformId() <= 0 &&
            !delayShowWing_) {
            delayShowWing_ = std::make_unique<Callback>();
            std::weak_ptr<Avatar> weak = sharedAvatar();
            delayShowWing_->start(static_cast<float>(EntityConfig::DELAY_SHOW_WING), [weak](float) {
                auto self = weak.lock();
                if (self && self->wingModel_) self->wingModel_->fadeIn(kWingFadeSeconds);
            });
        }
        wingModel_->playByName(name);
        return;
    }
    delayShowWing_.reset();
    if (!wingModel_->isFadeOut()) wingModel_->fadeOut(kWingFadeSeconds);
}

void Avatar::resetModelAction(std::string_view action, bool isMount) {
    if (!model_ || action.empty()) return;
    model_->resetAction(timeline(action, isMount ? getMountDir() : resDirStr_));
}

void Avatar::resetWeaponAction(std::string_view action, bool isMount) {
    if (!weaponModel_) return;
    weaponModel_->resetAction(timeline(action, isMount ? getMountDir() : resDirStr_));
}

void Avatar::doMountAction(std::string_view action) {
    const std::string line = timeline(action, getMountDir());
    if (mountModel_) mountModel_->playByName(line);
    if (mountMaskModel_) mountMaskModel_->playByName(line);
}

void Avatar::doMountMaskAction(std::string_view action) {
    const std::string line = timeline(action, getMountDir());
    if (mountModel_) mountModel_->resetAction(line);
    if (mountMaskModel_) mountMaskModel_->playByName(line);
}

void Avatar::doFlyingMountAction(std::string_view action) {
    if (flyingMountModel_) flyingMountModel_->resetAction(timeline(action, RES_DIR_DEF::SHOW));
}

void Avatar::start_move(float mapX, float mapY, std::optional<float> seconds) {
    if (isModelLoadFinish()) {
        face_to(mapX, mapY);
        doAction(isFlying() ? "idle" : "run");
    }
    move(mapX, mapY, seconds);
}

void Avatar::doRunActionNotMove(int joystickDir) {
    if (isRiding()) return;
    setDir(joystickDir - 1);
    if (isModelLoadFinish()) doAction(isFlying() ? "idle" : "run");
}

void Avatar::onSkillDone(int skillId) {
    if (model_) model_->resetModel();
    if (weaponModel_ && getTransformId() <= 0) weaponModel_->resetModel();
    Actor::onSkillDone(skillId);
}

void Avatar::resetPos(float mapX, float mapY, bool keepActions) {
    Actor::resetPos(mapX, mapY, keepActions);
    if (model_) model_->resetModel();
    if (weaponModel_) weaponModel_->resetModel();
}

bool Avatar::isJumping() const {
    const auto& manager = getActionManager();
    auto action = manager.getCurrAction();
    if (!action) action = manager.getWaitingAction();
    return std::dynamic_pointer_cast<ActionJump>(action) != nullptr;
}

void Avatar::show() {
    for (const auto* part : {&model_, &weaponModel_, &wingModel_}) {
        if (*part) (*part)->playByName("show_nodir");
    }
}
