// The mount, its mask and the flying mount of a player figure, with the
// figure's forwarders to them.
#include "gamecore/entity/player/AvatarMounts.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorFacing.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/AvatarLoads.h"
#include "gamecore/entity/player/AvatarRiding.h"
#include "gamecore/entity/player/AvatarWear.h"
#include "outside/MountsConfig.h"

namespace {

// Keeps the ground mount with its mask, the flying mount, and the height at which the body stands
// on each. The ground mount loads after a delay and its completion may start the mask's load,
// while the flying mount loads without delay. Since the figure may have changed state during a
// load, each completion brings its model up to date with the current facing, action and height.
// The later calls for animation, fades and visibility skip models that are not there.
constexpr int kMountZ = -5;
constexpr int kMaskZ = 5;
constexpr int kFlyingMountZ = -1;
constexpr float kMountFadeSeconds = 0.5f;

std::string timeline(std::string_view name, int dir) {
    // For example, the action "idle" in direction 3 gives "idle_3".
    return fmt::format("{}_{}", name, dir);
}

}  // namespace

// ---- setters ----

void AvatarMounts::setMountModelId(int id) {
    if (id <= 0) return;
    // Read before the check for an unchanged id, so a repeated call still refreshes the height.
    // Without a table row the previous height stays.
    if (const auto offset = MountsConfig::getMountOffset(id)) mountBottomY_ = *offset;
    if (id == mountModelId_) return;
    // Stored before the load starts, because onMountLoaded takes the scale and the need for a mask
    // from this id.
    mountModelId_ = id;
    figure_.loads().startPending(
        mountLoadTimer_, Avatar::kMountLoadDelay, AvatarLoads::Part::Mount, Avatar::partPath("mount", id),
        [](Avatar& f, const std::shared_ptr<CsbFileAction>& m, std::optional<int>) { f.mounts().onMountLoaded(m); });
}

void AvatarMounts::setFaqiModelId(int id) {
    if (id <= 0) return;
    if (const auto offset = MountsConfig::getFlyingMountOffset(id)) flyingBottomY_ = *offset;
    if (id == flyingMountId_) return;
    flyingMountId_ = id;
    if (figure_.isValid()) {
        figure_.loads().load(AvatarLoads::Part::FlyingMount, figure_.getRoot().get(), Avatar::partPath("flyingmount", id),
                         [](Avatar& f, const std::shared_ptr<CsbFileAction>& m, std::optional<int>) {
                             f.mounts().onFlyingMountLoaded(m);
                         });
    }
}

// ---- completions ----

void AvatarMounts::onMountLoaded(const std::shared_ptr<CsbFileAction>& model) {
    Avatar& a = figure_;
    if (!a.getModelRoot()) return;
    // The comparison keeps a model that is handed in again from being removed just before it is
    // used.
    if (mountModel_ && mountModel_ != model) mountModel_->remove();
    // The mask belongs to the former mount, so it goes even if the new mount needs none.
    if (mountMaskModel_) {
        mountMaskModel_->remove();
        mountMaskModel_.reset();
    }
    // Kept in a member because the mask arrives later and must take the same scale as its mount.
    mountModelScale_ = AvatarLoads::upstepScale(UPSTEP_TYPE::MOUNT, mountModelId_);
    model->setScale(mountModelScale_);
    mountModel_ = model;
    model->setLocalZOrder(kMountZ);
    a.facing().updateScaleX();
    // While a ride action runs, the action and the body's height are left alone, so that a model
    // arriving in the middle does not disturb them.
    if (!a.isDoingRideAction()) {
        doMountAction(a.getDoingAction());
        updateMountOffset();
    }
    if (a.isFlying()) model->setVisible(false);
    if (MountsConfig::getNeedMask(mountModelId_)) {
        // A mount that needs a mask stays hidden until the mask has loaded; onMaskLoaded then
        // shows it unless the figure is flying.
        model->setVisible(false);
        a.loads().load(
            AvatarLoads::Part::Mask, a.getRoot().get(),
            fmt::format("frame_res/csb/player/mount/{}_1/act_all.csb", mountModelId_),
            [](Avatar& f, const std::shared_ptr<CsbFileAction>& m, std::optional<int>) { f.mounts().onMaskLoaded(m); });
    }
    if (!a.wear().modelVisible()) model->setVisible(false);
}

void AvatarMounts::onMaskLoaded(const std::shared_ptr<CsbFileAction>& model) {
    Avatar& a = figure_;
    if (!a.getModelRoot()) return;
    if (mountMaskModel_ && mountMaskModel_ != model) mountMaskModel_->remove();
    mountMaskModel_ = model;
    model->setLocalZOrder(kMaskZ);
    model->setScale(mountModelScale_);
    a.facing().updateScaleX();
    if (!a.isDoingRideAction()) {
        // The mount has been on its timeline since its own load, so this variant sets it anew as
        // the mask begins, giving both the same line at the same moment.
        doMountMaskAction(a.getDoingAction());
        updateMountOffset();
    }
    if (a.isFlying()) {
        model->setVisible(false);
    } else if (mountModel_) {
        mountModel_->setVisible(true);
    }
    if (!a.wear().modelVisible()) model->setVisible(false);
}

void AvatarMounts::onFlyingMountLoaded(const std::shared_ptr<CsbFileAction>& model) {
    Avatar& a = figure_;
    if (!a.getModelRoot()) return;
    if (flyingMountModel_ && flyingMountModel_ != model) flyingMountModel_->remove();
    flyingMountModel_ = model;
    model->setLocalZOrder(kFlyingMountZ);
    // The same height that updateMountOffset gives the body in flight, so the figure and its
    // flying mount rise together. Until a table row is found it is the default from Avatar.
    model->setPosition(0.0f, static_cast<float>(flyingBottomY_));
    if (!a.isDoingRideAction()) updateMountOffset();
    doFlyingMountAction("idle");
    a.facing().updateScaleX();
    if (!a.wear().modelVisible()) model->setVisible(false);
}

// ---- animation, heights and fades ----

void AvatarMounts::doMountAction(std::string_view action) {
    const std::string line = timeline(action, figure_.facing().getMountDir());
    if (mountModel_) mountModel_->playByName(line);
    if (mountMaskModel_) mountMaskModel_->playByName(line);
}

void AvatarMounts::doMountMaskAction(std::string_view action) {
    const std::string line = timeline(action, figure_.facing().getMountDir());
    if (mountModel_) mountModel_->resetAction(line);
    if (mountMaskModel_) mountMaskModel_->playByName(line);
}

void AvatarMounts::doFlyingMountAction(std::string_view action) {
    // The direction is fixed to SHOW, so unlike the ground mount the timeline does not depend on
    // where the figure faces.
    if (flyingMountModel_) flyingMountModel_->resetAction(timeline(action, RES_DIR_DEF::SHOW));
}

void AvatarMounts::updateMountOffset() {
    const auto& body = figure_.getModelRoot();
    if (!body) return;
    // Riding is tested before flying, so it decides the height if both hold. With a mount row of
    // 40, say, the body stands at y = 40 while riding and returns to 0 once neither state holds.
    if (figure_.isRiding()) {
        if (mountModelId_ > 0) {
            // Read again because the id may have a row now; if not, the height stored last is
            // used.
            if (const auto offset = MountsConfig::getMountOffset(mountModelId_)) mountBottomY_ = *offset;
        }
        body->setPosition(0.0f, static_cast<float>(mountBottomY_));
    } else if (figure_.isFlying()) {
        if (flyingMountId_ > 0) {
            if (const auto offset = MountsConfig::getFlyingMountOffset(flyingMountId_)) flyingBottomY_ = *offset;
        }
        body->setPosition(0.0f, static_cast<float>(flyingBottomY_));
    } else {
        body->setPosition(0.0f, 0.0f);
    }
}

void AvatarMounts::mountFadeOut(float seconds) {
    if (mountModel_) mountModel_->fadeOut(seconds);
    if (mountMaskModel_) mountMaskModel_->fadeOut(seconds);
}

void AvatarMounts::mountFadeIn() {
    if (mountModel_) mountModel_->fadeIn(kMountFadeSeconds);
    if (mountMaskModel_) mountMaskModel_->fadeIn(kMountFadeSeconds);
}

void AvatarMounts::flyingmountFadeOut(float seconds) {
    if (flyingMountModel_) flyingMountModel_->fadeOut(seconds);
}

void AvatarMounts::flyingmountFadeIn(float seconds) {
    if (flyingMountModel_) flyingMountModel_->fadeIn(seconds);
}

void AvatarMounts::setMountBottomY() {
    // Applies the stored height as it is, without asking whether the figure rides and without
    // reading the table again, unlike updateMountOffset.
    if (const auto& body = figure_.getModelRoot()) body->setPosition(0.0f, static_cast<float>(mountBottomY_));
}

void AvatarMounts::setVisible(bool visible) {
    for (const auto* mount : {&mountModel_, &mountMaskModel_, &flyingMountModel_}) {
        if (*mount) (*mount)->setVisible(visible);
    }
}

void AvatarMounts::destroy() {
    // Stopped first, so that the delay cannot end later and start a load for a figure whose models
    // are gone. The ids and heights keep their values.
    mountLoadTimer_.cancel();
    for (auto* part : {&mountModel_, &mountMaskModel_, &flyingMountModel_}) {
        if (*part) (*part)->remove();
        part->reset();
    }
}

// ---- the figure's operations of its mounts ----

void Avatar::setMountModelId(int id) {
    mounts_->setMountModelId(id);
}

int Avatar::getMountModelId() const {
    return mounts_->mountModelId();
}

void Avatar::setFaqiModelId(int id) {
    mounts_->setFaqiModelId(id);
}

// Returned by value, so the caller's pointer keeps the object alive even after another mount has
// replaced it here.
std::shared_ptr<CsbFileAction> Avatar::getMountModel() const {
    return mounts_->mountModel();
}

std::shared_ptr<CsbFileAction> Avatar::getMountMaskModel() const {
    return mounts_->maskModel();
}

std::shared_ptr<CsbFileAction> Avatar::getFlyingMountModel() const {
    return mounts_->flyingMountModel();
}

// Gives the same model as getFlyingMountModel.
std::shared_ptr<CsbFileAction> Avatar::getFlyingMount() const {
    return mounts_->flyingMountModel();
}

// Holds a value on every call: 1 until the first mount has loaded, then the scale of the mount
// loaded last.
std::optional<float> Avatar::getMountModelScale() const {
    return mounts_->mountModelScale();
}

void Avatar::doMountAction(std::string_view action) {
    mounts_->doMountAction(action);
}

void Avatar::doMountMaskAction(std::string_view action) {
    mounts_->doMountMaskAction(action);
}

void Avatar::updateMountOffset() {
    mounts_->updateMountOffset();
}

void Avatar::mountFadeOut(std::optional<float> seconds) {
    // Without a duration the fade takes 0.5 s, the time mountFadeIn uses on every call.
    mounts_->mountFadeOut(seconds.value_or(kMountFadeSeconds));
}

void Avatar::mountFadeIn() {
    mounts_->mountFadeIn();
}

void Avatar::flyingmountFadeOut(std::optional<float> seconds) {
    mounts_->flyingmountFadeOut(seconds.value_or(kMountFadeSeconds));
}

void Avatar::flyingmountFadeIn(std::optional<float> seconds) {
    mounts_->flyingmountFadeIn(seconds.value_or(kMountFadeSeconds));
}
