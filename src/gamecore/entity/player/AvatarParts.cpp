// Player figure parts: the setters, the pending and asynchronous loads, the
// completions of every part, the visibility rules, death and destruction.
#include <fmt/format.h>

#include <algorithm>

#include "common/Log.h"
#include "engine/scene/Node.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/FigureLooks.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/companion/Jianqiao.h"
#include "gamecore/entity/companion/Lingqi.h"
#include "gamecore/entity/companion/Yingji.h"
#include "gamecore/entity/companion/Zhanqi.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "outside/MountsConfig.h"

namespace {

// Mount and mask hang under the same root: at -5 the mount is drawn behind its siblings and at 5
// the mask in front of them, so that one mount can surround the figure.
constexpr int kWeaponZ = 2;
constexpr int kMountZ = -5;
constexpr int kMaskZ = 5;
constexpr int kFlyingMountZ = -1;
constexpr int kZhanqiZ = 0;

// The scale of a worn part from the entity-size table, 1 without a row.
float upstepScale(int type, int modelId) {
    const auto& scales = MonsterConfig::getEntitySizeConfig().upstepScaleModel;
    auto byType = scales.find(type);
    if (byType == scales.end()) return 1.0f;
    auto it = byType->second.find(modelId);
    return it == byType->second.end() ? 1.0f : it->second;
}

bool hideExterior() {
    return hidesExterior();
}

template <typename Companion>
void setShown(const std::shared_ptr<Companion>& companion, bool shown) {
    if (companion) companion->setVisible(shown);
}

// Takes the member itself by reference, so that it is null afterwards and later checks treat the
// part as absent.
void removeModel(std::shared_ptr<CsbFileAction>& model) {
    if (!model) return;
    model->remove();
    model.reset();
}

}  // namespace

Avatar::Avatar(std::int64_t handle, int entityType) : Actor(handle, entityType) {}

Avatar::~Avatar() = default;

bool Avatar::needHideIdentity() {
    return SceneManager::instance().needHideIdentity();
}

// Body, weapon, wing, mount and companion files share one layout: partPath("weapon", 12) gives
// "frame_res/csb/player/weapon/12/act_all.csb".
std::string Avatar::partPath(std::string_view folder, int id) {
    return fmt::format("frame_res/csb/player/{}/{}/act_all.csb", folder, id);
}

// Gives null instead of throwing when no shared_ptr owns the figure, as in its constructor or
// destructor.
std::shared_ptr<Avatar> Avatar::sharedAvatar() {
    return std::static_pointer_cast<Avatar>(weak_from_this().lock());
}

// ---- loads ----

void Avatar::loadPart(Part part, engine::Node* parent, const std::string& path, PartDone done, bool fresh,
                      std::optional<int> modelId) {
    // The roots may be missing when a load is asked for. The request is then dropped with a
    // warning, and the completion is not called.
    if (!parent) {
        Log::logWarn("Avatar: no parent for", path);
        return;
    }
    // Held weakly, so that a slow file neither keeps a removed figure alive nor calls into one
    // that is gone.
    std::weak_ptr<Avatar> weak = sharedAvatar();
    // A cached model can complete inside this call, before loadPart returns. Callers must
    // therefore set every member the completion reads, such as the model id or the offset, before
    // they call.
    auto file = CsbFileAction::create(
        parent, path,
        [weak, done](const std::shared_ptr<CsbFileAction>& loaded, int /*code*/, std::optional<int> id) {
            auto self = weak.lock();
            // Taken off the list before the completion runs, which may itself start another load.
            // For a cached model there is no entry and this does nothing.
            if (self) self->forgetLoad(loaded);
            // The figure went away meanwhile: the model goes, nothing else changes.
            if (!self || !self->isValid()) {
                loaded->remove();
                return;
            }
            ((*self).*done)(loaded, id);
        },
        fresh, false, modelId);
    // A model from the cache has completed already; one still loading is
    // held until it completes (dropping it would cancel it).
    if (!file->isLoaded() && !file->isInCache()) loading_.push_back({part, file});
}

void Avatar::forgetLoad(const std::shared_ptr<CsbFileAction>& file) {
    loading_.erase(std::remove_if(loading_.begin(), loading_.end(), [&](const Loading& l) { return l.file == file; }),
                   loading_.end());
}

// Removes the unfinished loads of one part and keeps the others in their order. Several entries
// can belong to the same part when its id changed quickly.
void Avatar::cancelLoads(Part part) {
    std::vector<Loading> kept;
    for (auto& l : loading_) {
        if (l.part == part) {
            l.file->remove();
        } else {
            kept.push_back(std::move(l));
        }
    }
    loading_ = std::move(kept);
}

// Waits for the delay and then loads, for parts that needn't appear at once. The path is fixed
// now, but the figure's validity and the parent are looked up when the timer fires, since either
// can change in between.
void Avatar::startPending(Callback& timer, float delay, Part part, std::string path, PartDone done) {
    std::weak_ptr<Avatar> weak = sharedAvatar();
    timer.start(delay, [weak, part, path = std::move(path), done](float) {
        auto self = weak.lock();
        if (!self || !self->isValid()) return;
        engine::Node* parent = nullptr;
        switch (part) {
            case Part::Body:
            case Part::Weapon:
            case Part::Wing:
                parent = self->getModelRoot().get();
                break;
            case Part::Mount:
                parent = self->getRoot().get();
                break;
            default:
                // The remaining parts that come this way are companions. They are placed in the
                // scene's entity node beside the figure, not under it, so hiding or removing the
                // figure's nodes doesn't reach them and they are handled one by one.
                parent = SceneManager::instance().getEntityNode();
                break;
        }
        self->loadPart(part, parent, path, done);
    });
}

// ---- setters ----

void Avatar::setModelID(int id) {
    // With identities hidden, every figure but the hero's gets the same body, whatever id was
    // sent.
    if (needHideIdentity() && !EntityManager::instance().isPlayerAvatar(this)) id = kHiddenBodyModel;
    // Remembers the last ordinary body. Ids set during a transformation, ids from
    // kTransformModelMin up and the hidden body are kept out, so they can't overwrite it.
    if (!getIsTransformState() && id < kTransformModelMin && id != kHiddenBodyModel) orignModelID_ = id;
    // Worked out before modelId_ changes, while modelId_ is set before the load starts:
    // onModelLoadFinishCB compares against it, and a cached body may complete inside createModel.
    const bool load = id > 0 && id != modelId_;
    modelId_ = id;
    if (load) createModel(id);
}

// The hero's body is loaded at once and carries its id, so an outdated completion can be
// recognised. Other figures wait for the body delay.
void Avatar::createModel(int modelId, bool /*immediately*/) {
    const std::string path = partPath("human", modelId);
    if (EntityManager::instance().isPlayerAvatar(this)) {
        modelLoadTimer_.cancel();
        if (isValid()) loadPart(Part::Body, getModelRoot().get(), path, &Avatar::onBodyLoaded, false, modelId);
        return;
    }
    startPending(modelLoadTimer_, kBodyLoadDelay, Part::Body, path, &Avatar::onBodyLoaded);
}

void Avatar::setWeaponModelId(int id) {
    // Applies to the hero as well. The replaced id is also the one stored, so repeated calls while
    // identities are hidden start just one load.
    if (needHideIdentity()) id = kHiddenWeaponModel;
    if (id > 0 && id != weaponModelId_) {
        startPending(weaponLoadTimer_, kWeaponLoadDelay, Part::Weapon, partPath("weapon", id), &Avatar::onWeaponLoaded);
    }
    weaponModelId_ = id;
}

void Avatar::setWingModelId(int id) {
    const int previous = wingModelId_;
    wingModelId_ = id;
    if (id > 0 && id != previous) {
        startPending(wingLoadTimer_, kWingLoadDelay, Part::Wing, partPath("wing", id), &Avatar::onWingLoaded);
    }
}

void Avatar::setMountModelId(int id) {
    if (id <= 0) return;
    // The offset is refreshed even when the id is unchanged, and without a table entry the
    // previous one stays. It has to be known before the mount completes and is positioned.
    if (const auto offset = MountsConfig::getMountOffset(id)) mountBottomY_ = *offset;
    if (id == mountModelId_) return;
    mountModelId_ = id;
    startPending(mountLoadTimer_, kMountLoadDelay, Part::Mount, partPath("mount", id), &Avatar::onMountLoaded);
}

void Avatar::setFaqiModelId(int id) {
    if (id <= 0) return;
    // Set before the load because onFlyingMountLoaded places the model at this height, possibly
    // within the loadPart call below.
    if (const auto offset = MountsConfig::getFlyingMountOffset(id)) flyingBottomY_ = *offset;
    if (id == flyingMountId_) return;
    // Stored even if the figure isn't valid yet; in that case no load starts, and the same id sent
    // again won't start one either.
    flyingMountId_ = id;
    if (isValid()) {
        loadPart(Part::FlyingMount, getRoot().get(), partPath("flyingmount", id), &Avatar::onFlyingMountLoaded);
    }
}

void Avatar::setFabaoModelID(int value) {
    // One number carries both model and quality, six qualities to a model counted from 1000. 1000
    // to 1005 give model 1000 with qualities 1 to 6, and 1007 gives model 1001 with quality 2.
    const int model = value > 0 ? (value - 1000) / 6 + 1000 : 0;
    const int quality = value > 0 ? (value - 1000) % 6 + 1 : 0;
    // Only a new model loads a file. From 1006 to 1007 the model stays 1001, so just the stored
    // quality changes from 1 to 2.
    if (value > 0 && model != fabaoModelId_) {
        startPending(fabaoLoadTimer_, kFabaoLoadDelay, Part::Fabao, partPath("fabao", model), &Avatar::onFabaoLoaded);
    } else if (value == 0) {
        removeFabao();
    }
    fabaoModelId_ = model;
    // Can be set after the load is scheduled, because onFabaoLoaded reads it when the file is
    // there. The vessel thus gets the latest quality, not the one at the time of the request.
    fabaoQuality_ = quality;
}

void Avatar::setLingqiId(int id) {
    const int previous = lingqiId_;
    lingqiId_ = id;
    if (id > 0 && id != previous) {
        // The id isn't a model number; the port translates it. The file path is built from the
        // translated number, while the comparison for changes uses the id.
        const auto* looks = FigureLooks::port.get();
        const int model = looks ? looks->lingqiModel(id) : 0;
        startPending(lingqiLoadTimer_, kLingqiLoadDelay, Part::Lingqi, partPath("pet", model),
                     &Avatar::onLingqiLoaded);
    } else if (id == 0) {
        removeLingqi();
    }
}

void Avatar::setJianqiaoModelId(int id) {
    // Negative ids are treated like 0, which removes the companion along with its pending and
    // running loads.
    if (id < 0) id = 0;
    if (id > 0 && id != jianqiaoModelId_) {
        startPending(jianqiaoLoadTimer_, kJianqiaoLoadDelay, Part::Jianqiao, partPath("jianqiao", id),
                     &Avatar::onJianqiaoLoaded);
    } else if (id == 0) {
        removeJianqiao();
    }
    jianqiaoModelId_ = id;
}

void Avatar::setZhanqiModelID(int id) {
    if (id != 0 && id != zhanqiModelID_ && isValid()) {
        // Has to be set before loadPart, since onZhanqiLoaded hands this member to the new Zhanqi.
        zhanqiModelID_ = id;
        loadPart(Part::Zhanqi, getModelRoot().get(), partPath("zhanqi", id), &Avatar::onZhanqiLoaded, true);
    }
    zhanqiModelID_ = id;
}

void Avatar::setYingjiModelID(int id) {
    if (id == 0 || id == yingjiModelID_) {
        yingjiModelID_ = id;
        return;
    }
    yingjiModelID_ = id;
    // No file is loaded here: the existing object is switched to the new id, and one is created
    // only the first time.
    if (yingjiModel_) {
        yingjiModel_->reset(id);
    } else {
        yingjiModel_ = std::make_shared<Yingji>(id, sharedAvatar());
    }
}

// Removing a companion also drops its pending load and a load on the way: a
// vessel removed while its file loads must not come back.
template <typename Companion>
void Avatar::removeCompanion(Callback& timer, Part part, std::shared_ptr<Companion>& companion) {
    timer.cancel();
    cancelLoads(part);
    if (companion) companion->remove();
    companion.reset();
}

void Avatar::removeFabao() {
    removeCompanion(fabaoLoadTimer_, Part::Fabao, fabaoModel_);
}

void Avatar::removeLingqi() {
    removeCompanion(lingqiLoadTimer_, Part::Lingqi, lingqiModel_);
}

void Avatar::removeJianqiao() {
    removeCompanion(jianqiaoLoadTimer_, Part::Jianqiao, jianqiaoModel_);
}

// ---- getters ----

std::shared_ptr<CsbFile> Avatar::getWingModel() const {
    return wingModel_;
}

std::shared_ptr<engine::Node> Avatar::getPetModel() const {
    // The pet is an entity of its own, found by its master's handle, so it is looked up on each
    // call and the result can be null.
    auto pet = EntityManager::instance().findPetByMasterHandle(handle_);
    return pet ? std::static_pointer_cast<engine::Node>(pet->getRoot()) : nullptr;
}

std::shared_ptr<engine::Node> Avatar::getChildModel() const {
    auto child = EntityManager::instance().findChildByMasterHandle(handle_);
    return child ? std::static_pointer_cast<engine::Node>(child->getRoot()) : nullptr;
}

void Avatar::setWeaponModel(std::shared_ptr<CsbFileAction> model, std::optional<float> scale) {
    weaponModel_ = std::move(model);
    weaponModelScale_ = scale.value_or(1.0f);
}

void Avatar::setWingModel(std::shared_ptr<CsbFileAction> model, std::optional<float> originScaleX) {
    wingModel_ = std::move(model);
    originScaleX_ = originScaleX.value_or(1.0f);
}

void Avatar::updateFabaoQuality() {
    if (fabaoModel_) fabaoModel_->updateQuality();
}

// ---- completions ----

void Avatar::onBodyLoaded(const std::shared_ptr<CsbFileAction>& model, std::optional<int> modelId) {
    onModelLoadFinishCB(model, modelId);
}

void Avatar::onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model) {
    onModelLoadFinishCB(std::move(model), std::nullopt);
}

void Avatar::onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model, std::optional<int> modelId) {
    if (!model) return;
    // A body whose id is no longer wanted is dropped. If 101 is requested and then 102, a late 101
    // finds modelId_ at 102 and is removed. Without an id the check is skipped.
    if ((modelId && *modelId != modelId_) || !isValid()) {
        model->remove();
        return;
    }
    // The same model may be delivered again, and removing it would take away the one about to be
    // used.
    if (model_ && model_ != model) {
        model_->remove();
        model_.reset();
    }
    Actor::onModelLoadFinishCB(model);
    resetAction(doingAction_);
    updateScaleX();
    // setModelVisible reaches only the parts that exist when it is called. Each completion
    // therefore applies the hidden state itself, or a part loaded later would show on a hidden
    // figure.
    if (!modelVisible_) model->setVisible(false);
    if (!EntityManager::instance().isPlayerAvatar(this)) {
        // The handler is registered on this figure, so a strong pointer in it could keep the
        // figure alive through itself. The hero is looked up at the click, as it may have changed
        // since.
        std::weak_ptr<Avatar> weak = sharedAvatar();
        registerClickEvent([weak] {
            auto self = weak.lock();
            auto hero = EntityManager::instance().get_player_avatar();
            if (self && hero && self->isValid()) hero->setTarget(self);
        });
    }
    resetCurAction();
    checkGodState();
}

void Avatar::onWeaponLoaded(const std::shared_ptr<CsbFileAction>& model, std::optional<int>) {
    if (weaponModel_ && weaponModel_ != model) weaponModel_->remove();
    // Stored before the action and the scale are renewed, because those calls work on the figure's
    // current parts and would otherwise miss the new weapon.
    weaponModel_ = model;
    resetAction(doingAction_);
    weaponModelScale_ = upstepScale(UPSTEP_TYPE::WEAPON, weaponModelId_);
    model->setScale(weaponModelScale_);
    model->setLocalZOrder(kWeaponZ);
    updateScaleX();
    if (!modelVisible_) model->setVisible(false);
}

void Avatar::onWingLoaded(const std::shared_ptr<CsbFileAction>& model, std::optional<int>) {
    // The file can arrive when the figure has no model root; the wing is then not taken over.
    if (!getModelRoot()) return;
    if (wingModel_ && wingModel_ != model) wingModel_->remove();
    wingModel_ = model;
    originScaleX_ = upstepScale(UPSTEP_TYPE::WING, wingModelId_);
    model->setScale(originScaleX_);
    // On a mount the wing follows the mount's direction, otherwise the body's. Action "idle" with
    // direction 3 plays "idle_3", so a wing that arrives late joins the movement already under
    // way.
    const int dir = mountModel_ ? getMountDir() : resDirStr_;
    const std::string action = getDoingActionName();
    doWingAction(action, fmt::format("{}_{}", action, dir));
    updateScaleX();
    // Wings also obey the display switch for exteriors, which the weapon and mount completions
    // don't consult.
    if (!modelVisible_ || hideExterior()) model->setVisible(false);
    checkGodState();
}

void Avatar::onMountLoaded(const std::shared_ptr<CsbFileAction>& model, std::optional<int>) {
    if (!getModelRoot()) return;
    if (mountModel_ && mountModel_ != model) mountModel_->remove();
    // The mask belongs to the previous mount and would be drawn over the new one.
    removeModel(mountMaskModel_);
    // Kept in a member because the mask takes the same scale when it arrives, so both halves
    // match.
    mountModelScale_ = upstepScale(UPSTEP_TYPE::MOUNT, mountModelId_);
    model->setScale(mountModelScale_);
    mountModel_ = model;
    model->setLocalZOrder(kMountZ);
    updateScaleX();
    // While a ride action runs, the mount's action and offset are left to it; setting them here
    // would disturb the movement halfway.
    if (!doingRideAction_) {
        doMountAction(doingAction_);
        updateMountOffset();
    }
    if (isFlying()) model->setVisible(false);
    if (MountsConfig::getNeedMask(mountModelId_)) {
        // A mount with a mask stays hidden until the mask is there, so it never shows with its
        // front half missing; onMaskLoaded makes it visible. Mount 12 takes its mask from the
        // folder "12_1". The mask load comes after the mount is stored and scaled, as a cached
        // mask completes at once.
        model->setVisible(false);
        loadPart(Part::Mask, getRoot().get(), fmt::format("frame_res/csb/player/mount/{}_1/act_all.csb", mountModelId_),
                 &Avatar::onMaskLoaded);
    }
    if (!modelVisible_) model->setVisible(false);
}

void Avatar::onMaskLoaded(const std::shared_ptr<CsbFileAction>& model, std::optional<int>) {
    if (!getModelRoot()) return;
    if (mountMaskModel_ && mountMaskModel_ != model) mountMaskModel_->remove();
    mountMaskModel_ = model;
    model->setLocalZOrder(kMaskZ);
    model->setScale(mountModelScale_);
    updateScaleX();
    if (!doingRideAction_) {
        doMountMaskAction(doingAction_);
        updateMountOffset();
    }
    // In flight the ground mount stays hidden, so the arriving mask is hidden too and the mount is
    // not shown.
    if (isFlying()) {
        model->setVisible(false);
    } else if (mountModel_) {
        mountModel_->setVisible(true);
    }
    if (!modelVisible_) model->setVisible(false);
}

void Avatar::onFlyingMountLoaded(const std::shared_ptr<CsbFileAction>& model, std::optional<int>) {
    if (!getModelRoot()) return;
    if (flyingMountModel_ && flyingMountModel_ != model) flyingMountModel_->remove();
    flyingMountModel_ = model;
    model->setLocalZOrder(kFlyingMountZ);
    model->setPosition(0.0f, static_cast<float>(flyingBottomY_));
    if (!doingRideAction_) updateMountOffset();
    doFlyingMountAction("idle");
    updateScaleX();
    if (!modelVisible_) model->setVisible(false);
}

// New companions must respect both switches, because either may have been set while their file was
// loading.
bool Avatar::companionShown() const {
    return modelVisible_ && !isHideAll_;
}

void Avatar::onFabaoLoaded(const std::shared_ptr<CsbFileAction>& model, std::optional<int>) {
    if (fabaoModel_) fabaoModel_->remove();
    // The companion takes the loaded model and a pointer to its figure. The previous one is
    // removed first, since replacing the pointer alone wouldn't take its model out of the scene.
    fabaoModel_ = std::make_shared<Fabao>(model, sharedAvatar(), fabaoQuality_);
    if (!companionShown()) fabaoModel_->setVisible(false);
}

void Avatar::onLingqiLoaded(const std::shared_ptr<CsbFileAction>& model, std::optional<int>) {
    if (lingqiModel_) lingqiModel_->remove();
    lingqiModel_ = std::make_shared<Lingqi>(model, sharedAvatar());
    if (!companionShown()) lingqiModel_->setVisible(false);
}

void Avatar::onJianqiaoLoaded(const std::shared_ptr<CsbFileAction>& model, std::optional<int>) {
    if (jianqiaoModel_) jianqiaoModel_->remove();
    jianqiaoModel_ = std::make_shared<Jianqiao>(model, sharedAvatar());
    if (!companionShown()) jianqiaoModel_->setVisible(false);
}

void Avatar::onZhanqiLoaded(const std::shared_ptr<CsbFileAction>& model, std::optional<int>) {
    if (zhanqiModel_) zhanqiModel_->destroy();
    model->setLocalZOrder(kZhanqiZ);
    zhanqiModel_ = std::make_shared<Zhanqi>(model, sharedAvatar(), zhanqiModelID_);
}

// ---- visibility ----

void Avatar::setModelVisible(bool visible) {
    // Remembered for parts that are still loading; their completions read it.
    modelVisible_ = visible;
    for (const auto* part : {&model_, &weaponModel_, &wingModel_, &mountModel_, &mountMaskModel_, &flyingMountModel_}) {
        if (*part) (*part)->setVisible(visible);
    }
    setShown(fabaoModel_, visible);
    setShown(jianqiaoModel_, visible);
    setShown(lingqiModel_, visible);
}

void Avatar::setHideAll(bool hide) {
    Actor::setHideAll(hide);
    // Companions, pet and child appear only if the figure isn't hidden and the exterior switch
    // allows it. With hide false and the switch on, they still stay hidden.
    const bool shown = !hide && !hideExterior();
    setShown(fabaoModel_, shown);
    setShown(jianqiaoModel_, shown);
    setShown(lingqiModel_, shown);
    for (const auto& root : {getPetModel(), getChildModel()}) {
        if (root) root->setVisible(shown);
    }
}

// ---- death and destruction ----

void Avatar::startDead() {
    // The mounts are only hidden, not removed, so the figure keeps them for later.
    for (const auto* mount : {&mountModel_, &mountMaskModel_, &flyingMountModel_}) {
        if (*mount) (*mount)->setVisible(false);
    }
    if (model_) {
        model_->resetModel();
        model_->resumeGLProgramState();
    }
    Actor::startDead();
    if (weaponModel_) weaponModel_->resumeGLProgramState();
    // Told last, when the figure's own models are already in their dead state.
    EntityManager::instance().entity_dead(this);
}

void Avatar::destroy() {
    // Timers stop first, so that no delayed load can start while the parts are being taken down.
    for (auto* timer : {&wingLoadTimer_, &fabaoLoadTimer_, &weaponLoadTimer_, &modelLoadTimer_, &mountLoadTimer_,
                        &jianqiaoLoadTimer_, &lingqiLoadTimer_}) {
        timer->cancel();
    }
    jumpcb_.cancel();
    delayShowWing_.reset();
    transformReturnCB_.cancel();
    // Moved out before the loop: if removing a file runs its completion, forgetLoad would
    // otherwise erase from the list being walked.
    auto loads = std::move(loading_);
    loading_.clear();
    for (auto& l : loads) l.file->remove();

    // Companions end before the figure's own parts and before Actor::destroy, as they were built
    // with a pointer to this figure. Dropping the pointers afterwards also releases what they
    // hold.
    if (fabaoModel_) fabaoModel_->destroy();
    if (jianqiaoModel_) jianqiaoModel_->destroy();
    if (lingqiModel_) lingqiModel_->destroy();
    if (zhanqiModel_) zhanqiModel_->destroy();
    if (yingjiModel_) yingjiModel_->destroy();
    fabaoModel_.reset();
    jianqiaoModel_.reset();
    lingqiModel_.reset();
    zhanqiModel_.reset();
    yingjiModel_.reset();
    for (auto* part : {&weaponModel_, &mountModel_, &mountMaskModel_, &wingModel_, &flyingMountModel_}) {
        removeModel(*part);
    }
    if (chenghaoview_) chenghaoview_->remove();
    if (specialChenghaoview_) specialChenghaoview_->remove();
    // The base goes last, because the parts above hang under nodes that belong to the figure.
    Actor::destroy();
}
