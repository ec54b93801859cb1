// The body, the weapon and the wing of a player figure, with the figure's
// forwarders to them.
#include "gamecore/entity/player/AvatarWear.h"

#include <fmt/format.h>

#include <utility>

#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorFacing.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/AvatarCompanions.h"
#include "gamecore/entity/player/AvatarLoads.h"
#include "gamecore/entity/player/AvatarMounts.h"
#include "gamecore/entity/player/AvatarTransformation.h"
#include "gamecore/entity/player/PlayerAvatar.h"

namespace {

// Loads and holds the weapon and wing of a figure, starts the loading of its body and plays the
// animations of the worn parts. A setter stores the id and schedules a load on the part's own
// timer; the completion replaces the old model, then restores its scale, animation and visibility.
// modelVisible_ is kept so that parts arriving later obey an earlier hide. The wing is shown only
// with certain actions, through a delayed fade-in that delayShowWing_ guards.
constexpr int kWeaponZ = 2;

bool hideExterior() {
    return hidesExterior();
}

}  // namespace

// ---- setters ----

void AvatarWear::createModel(int modelId) {
    Avatar& a = figure_;
    const std::string path = Avatar::partPath("human", modelId);
    // Captures nothing and receives the figure as an argument, so a late completion relies on no
    // pointer stored here.
    constexpr AvatarLoads::Done done = [](Avatar& f, const std::shared_ptr<CsbFileAction>& m, std::optional<int> id) {
        f.onModelLoadFinishCB(m, id);
    };
    // The hero's own body loads without the delay other figures get. The timer is cancelled first,
    // so a load scheduled earlier does not follow this one.
    if (EntityManager::instance().isPlayerAvatar(&a)) {
        modelLoadTimer_.cancel();
        if (a.isValid()) a.loads().load(AvatarLoads::Part::Body, a.getModelRoot().get(), path, done, false, modelId);
        return;
    }
    a.loads().startPending(modelLoadTimer_, Avatar::kBodyLoadDelay, AvatarLoads::Part::Body, path, done);
}

void AvatarWear::setWeaponModelId(int id) {
    // Replaced before the comparison, so with a hidden identity repeated calls compare equal and
    // load once, and the stored id is the hidden weapon's, not the requested one.
    if (Avatar::needHideIdentity()) id = Avatar::kHiddenWeaponModel;
    // With 7 stored, another 7 loads nothing and 9 schedules a load; 0 is only stored and leaves
    // the present model in place.
    if (id > 0 && id != weaponModelId_) {
        figure_.loads().startPending(
            weaponLoadTimer_, Avatar::kWeaponLoadDelay, AvatarLoads::Part::Weapon, Avatar::partPath("weapon", id),
            [](Avatar& f, const std::shared_ptr<CsbFileAction>& m, std::optional<int>) { f.wear().onWeaponLoaded(m); });
    }
    weaponModelId_ = id;
}

void AvatarWear::setWingModelId(int id) {
    // The new id is stored before the comparison, so the old one has to be kept aside.
    const int previous = wingModelId_;
    wingModelId_ = id;
    if (id > 0 && id != previous) {
        figure_.loads().startPending(
            wingLoadTimer_, Avatar::kWingLoadDelay, AvatarLoads::Part::Wing, Avatar::partPath("wing", id),
            [](Avatar& f, const std::shared_ptr<CsbFileAction>& m, std::optional<int>) { f.wear().onWingLoaded(m); });
    }
}

// Only takes over the pointer and notes the scale, 1 if absent. Unlike onWeaponLoaded it neither
// removes the earlier model nor applies the scale.
void AvatarWear::setWeaponModel(std::shared_ptr<CsbFileAction> model, std::optional<float> scale) {
    weaponModel_ = std::move(model);
    weaponModelScale_ = scale.value_or(1.0f);
}

void AvatarWear::setWingModel(std::shared_ptr<CsbFileAction> model, std::optional<float> originScaleX) {
    wingModel_ = std::move(model);
    originScaleX_ = originScaleX.value_or(1.0f);
}

// ---- completions ----

void AvatarWear::onWeaponLoaded(const std::shared_ptr<CsbFileAction>& model) {
    Avatar& a = figure_;
    // The comparison keeps a model that is delivered again from being removed.
    if (weaponModel_ && weaponModel_ != model) weaponModel_->remove();
    weaponModel_ = model;
    a.resetAction(a.getDoingAction());
    weaponModelScale_ = AvatarLoads::upstepScale(UPSTEP_TYPE::WEAPON, weaponModelId_);
    model->setScale(weaponModelScale_);
    model->setLocalZOrder(kWeaponZ);
    // Must follow setScale, which has just overwritten the horizontal scale.
    a.facing().updateScaleX();
    // Only hides: a visible figure leaves the new weapon's visibility as it is.
    if (!modelVisible_) model->setVisible(false);
}

void AvatarWear::onWingLoaded(const std::shared_ptr<CsbFileAction>& model) {
    Avatar& a = figure_;
    // Without a body the loaded wing is not kept, and the earlier one stays.
    if (!a.getModelRoot()) return;
    if (wingModel_ && wingModel_ != model) wingModel_->remove();
    wingModel_ = model;
    originScaleX_ = AvatarLoads::upstepScale(UPSTEP_TYPE::WING, wingModelId_);
    model->setScale(originScaleX_);
    // With a mount model the wing follows the mount's direction, otherwise the figure's: "run" in
    // direction 3 plays "run_3".
    const int dir = a.mounts().mountModel() ? a.facing().getMountDir() : a.getDirStr();
    const std::string action = a.getDoingActionName();
    a.doWingAction(action, fmt::format("{}_{}", action, dir));
    a.facing().updateScaleX();
    if (!modelVisible_ || hideExterior()) model->setVisible(false);
    // Has the last word on the wing, adding the transformation and the masked look to the checks
    // above.
    a.checkGodState();
}

// ---- visibility and animation ----

void AvatarWear::setModelVisible(bool visible) {
    modelVisible_ = visible;
    // Body, weapon and wing may each be missing at this point, for instance before their load has
    // ended.
    for (const auto& part : {figure_.getModel(), weaponModel_, wingModel_}) {
        if (part) part->setVisible(visible);
    }
    figure_.mounts().setVisible(visible);
    figure_.companions().setVisible(visible);
}

void AvatarWear::doWeaponAction(std::string_view name) {
    if (weaponModel_) weaponModel_->playByName(name);
}

void AvatarWear::doWingAction(std::string_view action, std::string_view name) {
    if (!wingModel_) return;
    if (EntityConfig::isWingAction(action)) {
        // A set delayShowWing_ means the fade-in was already requested, so repeated wing actions
        // do not restart the delay. It stays set after firing until an action without wings clears
        // it.
        if (!hideExterior() && !wingModel_->isFadeIn() && figure_.getTransformId() <= 0 && !delayShowWing_) {
            delayShowWing_ = std::make_unique<Callback>();
            std::weak_ptr<Avatar> weak = figure_.sharedAvatar();
            delayShowWing_->start(static_cast<float>(EntityConfig::DELAY_SHOW_WING), [weak](float) {
                auto self = weak.lock();
                if (self && self->wear().wingModel_) self->wear().wingModel_->fadeIn(Avatar::kWingFadeSeconds);
            });
        }
        // The animation starts at once, even while the fade-in is still waiting.
        wingModel_->playByName(name);
        return;
    }
    // Clearing the pointer allows the next wing action to request a fade-in again. The check below
    // keeps repeated calls from restarting the fade-out.
    delayShowWing_.reset();
    if (!wingModel_->isFadeOut()) wingModel_->fadeOut(Avatar::kWingFadeSeconds);
}

void AvatarWear::resetWeaponAction(std::string_view action, bool isMount) {
    if (!weaponModel_) return;
    // "idle" in direction 2 becomes "idle_2"; on a mount the mount's direction is used.
    weaponModel_->resetAction(
        fmt::format("{}_{}", action, isMount ? figure_.facing().getMountDir() : figure_.getDirStr()));
}

void AvatarWear::destroy() {
    // Timers go first, so that no scheduled load starts for parts that are being removed.
    for (auto* timer : {&wingLoadTimer_, &weaponLoadTimer_, &modelLoadTimer_}) timer->cancel();
    delayShowWing_.reset();
    // Iterates over the addresses of the fields, since a reset on copies would leave the fields
    // holding their models.
    for (auto* part : {&weaponModel_, &wingModel_}) {
        if (*part) (*part)->remove();
        part->reset();
    }
}

// ---- the figure's operations of its body, weapon and wing ----

void Avatar::createModel(int modelId, bool /*immediately*/) {
    // The second argument has no effect; whether the load is immediate depends on the figure being
    // the hero.
    wear_->createModel(modelId);
}

void Avatar::setWeaponModelId(int id) {
    wear_->setWeaponModelId(id);
}

int Avatar::getWeaponModelId() const {
    return wear_->weaponModelId();
}

void Avatar::setWingModelId(int id) {
    wear_->setWingModelId(id);
}

int Avatar::getWingModelId() const {
    return wear_->wingModelId();
}

// Hands out the same model as getWingModelAction, only under its base type, and is null until a
// wing is set.
std::shared_ptr<CsbFile> Avatar::getWingModel() const {
    return wear_->wingModel();
}

std::shared_ptr<CsbFileAction> Avatar::getWingModelAction() const {
    return wear_->wingModel();
}

std::shared_ptr<CsbFileAction> Avatar::getWeaponModel() const {
    return wear_->weaponModel();
}

std::optional<float> Avatar::getWeaponModelScale() const {
    return wear_->weaponModelScale();
}

std::optional<float> Avatar::getWingOriginScaleX() const {
    return wear_->originScaleX();
}

bool Avatar::isModelLoadPending() const {
    return wear_->isModelLoadPending();
}

void Avatar::doWeaponAction(std::string_view name) {
    wear_->doWeaponAction(name);
}

// The action decides whether the wing shows or fades out, and the name selects the animation; the
// ride jump passes the same text for both.
void Avatar::doWingAction(std::string_view action, std::string_view name) {
    wear_->doWingAction(action, name);
}

