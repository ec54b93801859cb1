/*
 * Builds a child figure from separately loaded layers and keeps them on one animation. An id
 * setter starts that layer's load, and the completion swaps the layer in through replaceLayer. The
 * weapon, mount and mask then join the animation named by doingAction_ and the current direction.
 * The body loads through CompanionFigure and comes back as onBodyInstalled. Layers may arrive in
 * differing order, so the animation calls skip those not there yet.
 */
#include "gamecore/entity/player/Child.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/ai/childAI/ChildAI.h"
#include "gamecore/entity/actor/ActorFacing.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/CompanionMove.h"
#include "outside/MountsConfig.h"

namespace {

void removeLayer(std::shared_ptr<CsbFileAction>& layer) {
    if (!layer) return;
    layer->remove();
    layer.reset();
}

// Takes the loaded layer in place of the previous one, drawn at z.
void replaceLayer(std::shared_ptr<CsbFileAction>& layer, const std::shared_ptr<CsbFileAction>& loaded, int z) {
    // The same object may be handed in again and must then stay; loaded must not be null.
    if (layer && layer != loaded) layer->remove();
    layer = loaded;
    layer->setLocalZOrder(z);
}

}  // namespace

std::string Child::layerPath(std::string_view folder, std::string_view id) {
    return fmt::format("frame_res/csb/player/{}/{}/act_all.csb", folder, id);
}

std::string Child::layerPath(std::string_view folder, int id) {
    return layerPath(folder, std::to_string(id));
}

// With doingAction_ "walk" and direction 3 the name is "walk_3".
std::string Child::currentAnimation() const {
    return doingAction_ + "_" + std::to_string(getDirStr());
}

bool Child::isLayerLoadPending() const {
    if (isModelLoadPending()) return true;
    for (const LayerLoad* l : {&weaponLoad_, &mountLoad_, &maskLoad_, &zhouYinLoad_}) {
        if (l->isPending() || l->isLoading()) return true;
    }
    return false;
}

// ---- ids ----

void Child::setModelID(int modelId) {
    if (!takeModelId(modelId)) return;
    createModel(modelId);
    // The mount id is the same for each body, so once it is stored a new body id leaves the mount
    // alone.
    setMountModelId(kMountModelId);
}

void Child::createModel(int modelId, bool /*immediately*/) {
    // The body waits for the model root; the other layers are loaded regardless.
    loadBody(kLayerLoadDelay, layerPath("zinv", modelId));
    setWeaponModelId(modelId);
}

void Child::loadLayer(LayerLoad& load, const std::string& path,
                      void (Child::*done)(const std::shared_ptr<CsbFileAction>&)) {
    // The path is copied into the closure because callers pass temporaries; the load is held by
    // reference, as it is a member of this child. The model root is read when the delay ends, not
    // when the id arrives.
    load.start(kLayerLoadDelay, weakSelf(), [this, &load, path, done] {
        load.load(getModelRoot().get(), path, weakSelf(),
                  [this, done](const std::shared_ptr<CsbFileAction>& m) { (this->*done)(m); });
    });
}

void Child::setWeaponModelId(int id) {
    // Decided before the id is overwritten. From 5, setting 5 loads nothing and setting 0 only
    // stores 0, so a later 5 loads again.
    const bool load = id > 0 && id != weaponModelId_;
    weaponModelId_ = id;
    if (load) loadLayer(weaponLoad_, layerPath("zinv_weapon", id), &Child::onWeaponLoaded);
}

void Child::setMountModelId(int id) {
    if (id <= 0 || id == mountModelId_) return;
    // Stored when the load starts, so repeating the id during the delay does not restart the wait.
    mountModelId_ = id;
    loadLayer(mountLoad_, layerPath("zinv_mount", id), &Child::onMountLoaded);
}

void Child::createZhouYinModel(std::int32_t id) {
    if (id <= 0 || id == zhouYinLayerId_) return;
    zhouYinLayerId_ = id;
    loadLayer(zhouYinLoad_, layerPath("zinv_halo", id), &Child::onZhouYinLoaded);
}

// ---- completions ----

void Child::onBodyInstalled() {
    // This replaces the base version, so the facing has to be updated here too.
    resetAction(currentAnimation());
    facing().updateScaleX();
}

void Child::onWeaponLoaded(const std::shared_ptr<CsbFileAction>& model) {
    replaceLayer(weaponModel_, model, kWeaponZ);
    // Restarts the body along with the late weapon, so that both begin the animation together.
    resetAction(currentAnimation());
    facing().updateScaleX();
}

void Child::onMountLoaded(const std::shared_ptr<CsbFileAction>& model) {
    // The old mount's mask goes, and one still loading is cancelled so that it cannot land on the
    // new mount.
    removeLayer(mountMaskModel_);
    maskLoad_.cancel();
    replaceLayer(mountModel_, model, kMountZ);
    doMountAction(currentAnimation());
    facing().updateScaleX();
    if (MountsConfig::getChildMountNeedMask(mountModelId_)) {
        // The mount waits unseen for the layer that covers the rider's legs.
        model->setVisible(false);
        // Mount 1000 gives the mask id "1000_1". There is no second delay, as the mount has
        // already waited.
        maskLoad_.load(getModelRoot().get(), layerPath("zinv_mount", fmt::format("{}_1", mountModelId_)), weakSelf(),
                       [this](const std::shared_ptr<CsbFileAction>& m) { onMountMaskLoaded(m); });
    }
}

void Child::onMountMaskLoaded(const std::shared_ptr<CsbFileAction>& model) {
    if (!getModelRoot()) {
        model->remove();
        return;
    }
    replaceLayer(mountMaskModel_, model, kMountMaskZ);
    doMountMaskAction(currentAnimation());
    facing().updateScaleX();
    if (mountModel_) mountModel_->setVisible(true);
}

void Child::onZhouYinLoaded(const std::shared_ptr<CsbFileAction>& model) {
    replaceLayer(zhouYinModel_, model, kHaloZ);
    // The halo keeps this one animation; doAction and resetAction leave it alone.
    model->playByName("show_0", true);
}

// ---- animations ----

bool Child::doAction(std::string_view name) {
    if (!model_) return false;
    // Layers that arrive later read the stored action through currentAnimation().
    doingAction_ = std::string(name);
    const std::string animation = currentAnimation();
    doModelAction(animation);
    doMountAction(animation);
    if (mountMaskModel_) mountMaskModel_->playByName(animation);
    doWeaponAction(animation);
    return true;
}

void Child::resetAction(std::string_view animation) {
    doMountAction(animation);
    if (mountMaskModel_) mountMaskModel_->playByName(animation);
    if (model_) model_->resetAction(animation);
    if (weaponModel_) weaponModel_->resetAction(animation);
}

void Child::doWeaponAction(std::string_view animation) {
    if (weaponModel_) weaponModel_->playByName(animation);
}

void Child::doMountAction(std::string_view animation) {
    if (mountModel_) mountModel_->playByName(animation);
}

void Child::doMountMaskAction(std::string_view animation) {
    if (!mountMaskModel_) return;
    mountMaskModel_->resetAction(animation);
    if (mountModel_) mountModel_->resetAction(animation);
}

// ---- destruction ----

void Child::destroy() {
    // Loads are cancelled first, so that no completion puts a layer back after its removal. The
    // base cancels the body's load.
    for (LayerLoad* l : {&weaponLoad_, &mountLoad_, &maskLoad_, &zhouYinLoad_}) l->cancel();
    for (auto* layer : {&weaponModel_, &mountModel_, &mountMaskModel_, &zhouYinModel_}) removeLayer(*layer);
    CompanionFigure::destroy();
}

// ---- the hero's own child ----

PlayerChild::PlayerChild(std::int64_t handle, int entityType) : HeroCompanion(handle, entityType) {
    // No shared pointer owns the child during construction, so weak_from_this() is still empty
    // when the AI receives it.
    useAI(std::make_shared<ChildAI>(*this));
}
