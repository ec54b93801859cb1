// Player figure animation: how an action becomes the timeline names of the
// body, weapon, wing and mounts, play versus restart, moving and turning on
// the spot, and the end of a skill.
#include <fmt/format.h>

#include "gamecore/action/ActionManager.h"
#include "gamecore/action/Actions.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/actor/ActorFacing.h"
#include "gamecore/entity/actor/ActorMovement.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/AvatarLoads.h"
#include "gamecore/entity/player/AvatarWear.h"

namespace {

constexpr std::string_view kMountPrefix = "mount_";

// Matches "jump" anywhere in the name, so every variant containing it counts.
bool isJumpAction(std::string_view action) {
    return action.find("jump") != std::string_view::npos;
}

std::string timeline(std::string_view name, int dir) {
    return fmt::format("{}_{}", name, dir);
}

}  // namespace

bool Avatar::doAction(std::string_view action) {
    // Recorded before the early return, so getDoingActionName() reports the request even while a
    // ride transition keeps it from playing.
    doingAction_ = std::string(action);
    if (isDoingRideAction()) return true;
    std::string name = doingAction_;
    int dir = getDirStr();
    // Riding with "run" and mount direction 3, the mount gets "run" and the body and weapon get
    // "mount_run_3". A jump skips this block and keeps its plain name and the figure's own
    // direction.
    if (isRiding() && !isJumpAction(action)) {
        doMountAction(action);
        name = std::string(kMountPrefix) + name;
        dir = facing().getMountDir();
    }
    // The comparison sees the name after prefixing, so only an unmounted attack6 takes the fixed
    // timeline, whatever the facing.
    const std::string line = name == "attack6" ? std::string("attack6_1") : timeline(name, dir);
    doModelAction(line);
    doWeaponAction(line);
    doWingAction(name, line);
    return true;
}

void Avatar::resetAction(std::string_view action) {
    // A restart here would cut into the ride transition or the jump. Unlike doAction(), this
    // method leaves doingAction_ unchanged.
    if (isDoingRideAction() || isJumping()) return;
    bool mount = false;
    if (isRiding()) {
        doMountAction(action);
        mount = !isJumpAction(action);
    }
    const std::string name = mount ? std::string(kMountPrefix) + std::string(action) : std::string(action);
    resetModelAction(name, mount);
    wear_->resetWeaponAction(name, mount);
}

std::string Avatar::getDoingActionName() const {
    return isRiding() ? std::string(kMountPrefix) + doingAction_ : doingAction_;
}

void Avatar::resetModelAction(std::string_view action, bool isMount) {
    // An empty action would otherwise give a timeline name such as "_3".
    if (!model_ || action.empty()) return;
    model_->resetAction(timeline(action, isMount ? facing().getMountDir() : getDirStr()));
}

void Avatar::start_move(float mapX, float mapY, std::optional<float> seconds) {
    if (isModelLoadFinish()) {
        // Turning comes first because doAction() builds the direction into the timeline name. The
        // move below runs even without a loaded body, so the position does not wait for the model.
        movement().face_to(mapX, mapY);
        doAction(isFlying() ? "idle" : "run");
    }
    move(mapX, mapY, seconds);
}

void Avatar::doRunActionNotMove(int joystickDir) {
    if (isRiding()) return;
    // Joystick directions 1 to 8 become 0 to 7. The direction is set even when no model is loaded
    // to show it.
    setDir(joystickDir - 1);
    if (isModelLoadFinish()) doAction(isFlying() ? "idle" : "run");
}

void Avatar::onSkillDone(int skillId) {
    if (model_) model_->resetModel();
    // While a transform id above 0 is set, the weapon is left as it is. Both resets precede
    // Actor::onSkillDone(), so they cannot undo what it starts.
    if (const auto& weapon = wear_->weaponModel(); weapon && getTransformId() <= 0) weapon->resetModel();
    Actor::onSkillDone(skillId);
}

void Avatar::resetPos(float mapX, float mapY, bool keepActions) {
    Actor::resetPos(mapX, mapY, keepActions);
    if (model_) model_->resetModel();
    if (const auto& weapon = wear_->weaponModel()) weapon->resetModel();
}

bool Avatar::isJumping() const {
    const auto& manager = getActionManager();
    auto action = manager.getCurrAction();
    // The waiting action counts only when nothing is current: a jump queued behind a running move
    // gives false. With neither, the cast of null also gives false.
    if (!action) action = manager.getWaitingAction();
    return std::dynamic_pointer_cast<ActionJump>(action) != nullptr;
}

void Avatar::show() {
    // Holds addresses of the shared pointers to avoid copying them, so the part accessors must
    // return references. Unset parts are skipped below.
    const std::shared_ptr<CsbFileAction>* parts[] = {&model_, &wear_->weaponModel(), &wear_->wingModel()};
    for (const auto* part : parts) {
        // This name carries no direction, so it bypasses timeline(), and doingAction_ keeps its
        // value.
        if (*part) (*part)->playByName("show_nodir");
    }
}
