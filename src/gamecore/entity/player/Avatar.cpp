// The player figure's core: its parts, its body, the display cap, death and
// destruction, and the one-shot jump-point route.
#include "gamecore/entity/player/Avatar.h"

#include <fmt/format.h>

#include <utility>

#include "engine/scene/Node.h"
#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorFacing.h"
#include "gamecore/entity/actor/ActorTouch.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/AvatarAuras.h"
#include "gamecore/entity/player/AvatarCompanions.h"
#include "gamecore/entity/player/AvatarLoads.h"
#include "gamecore/entity/player/AvatarMounts.h"
#include "gamecore/entity/player/AvatarNames.h"
#include "gamecore/entity/player/AvatarRiding.h"
#include "gamecore/entity/player/AvatarTransformation.h"
#include "gamecore/entity/player/AvatarWear.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"

// Each part receives *this while the figure is still under construction. No shared_ptr owns it
// yet, so sharedAvatar() returns null here and a part must not ask for it in its constructor. The
// parts are built in the order the header declares them, before attributes_ and combatValues_
// exist.
Avatar::Avatar(std::int64_t handle, int entityType)
    : Actor(handle, entityType),
      loads_(std::make_unique<AvatarLoads>(*this)),
      wear_(std::make_unique<AvatarWear>(*this)),
      mounts_(std::make_unique<AvatarMounts>(*this)),
      riding_(std::make_unique<AvatarRiding>(*this)),
      transformation_(std::make_unique<AvatarTransformation>(*this)),
      names_(std::make_unique<AvatarNames>(*this)),
      companions_(std::make_unique<AvatarCompanions>(*this)),
      auras_(std::make_unique<AvatarAuras>(*this)) {}

// Defaulted here because the unique_ptr members need the complete part types, which the header
// only forward-declares.
Avatar::~Avatar() = default;

bool Avatar::needHideIdentity() {
    return SceneManager::instance().needHideIdentity();
}

std::string Avatar::partPath(std::string_view folder, int id) {
    return fmt::format("frame_res/csb/player/{}/{}/act_all.csb", folder, id);
}

std::shared_ptr<Avatar> Avatar::sharedAvatar() {
    return std::static_pointer_cast<Avatar>(weak_from_this().lock());
}

// ---- the body ----

void Avatar::setModelID(int id) {
    // The swap comes before all other use of the id, so the rest of the method sees only 10000. If
    // another figure is given 2001 and then 2002, both become 10000 and the second call loads
    // nothing.
    if (needHideIdentity() && !EntityManager::instance().isPlayerAvatar(this)) id = kHiddenBodyModel;
    transformation_->noteBody(id);
    const bool load = id > 0 && id != modelId_;
    // Stored before createModel() because the completion compares its id with modelId_; a load
    // finishing inside that call would otherwise count as stale. An id of 0 or below is stored
    // without a load, so setting the earlier id again afterwards does load.
    modelId_ = id;
    if (load) createModel(id);
}

void Avatar::onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model) {
    // Without an id the staleness comparison is skipped, and only an invalid figure rejects the
    // model.
    onModelLoadFinishCB(std::move(model), std::nullopt);
}

void Avatar::onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model, std::optional<int> modelId) {
    if (!model) return;
    // If 2001 is loading when 2002 is set, the completion for 2001 finds modelId_ at 2002 and
    // drops its model. The current body stays untouched.
    if ((modelId && *modelId != modelId_) || !isValid()) {
        model->remove();
        return;
    }
    // The pointer comparison keeps a model that is delivered twice from being removed as its own
    // predecessor.
    if (model_ && model_ != model) {
        model_->remove();
        model_.reset();
    }
    Actor::onModelLoadFinishCB(model);
    resetAction(getDoingAction());
    facing().updateScaleX();
    if (!wear_->modelVisible()) model->setVisible(false);
    if (!EntityManager::instance().isPlayerAvatar(this)) {
        // The handler is registered on this figure's own touch part, so it captures weakly to
        // avoid keeping the figure alive. Validity is checked again at click time, as the figure
        // may have gone invalid since.
        std::weak_ptr<Avatar> weak = sharedAvatar();
        touch().registerClickEvent([weak] {
            auto self = weak.lock();
            auto hero = EntityManager::instance().get_player_avatar();
            if (self && hero && self->isValid()) hero->setTarget(self);
        });
    }
    resetCurAction();
    checkGodState();
}

// ---- display caps, death and destruction ----

std::shared_ptr<engine::Node> Avatar::getPetModel() const {
    auto pet = EntityManager::instance().findPetByMasterHandle(handle_);
    return pet ? std::static_pointer_cast<engine::Node>(pet->getRoot()) : nullptr;
}

std::shared_ptr<engine::Node> Avatar::getChildModel() const {
    auto child = EntityManager::instance().findChildByMasterHandle(handle_);
    return child ? std::static_pointer_cast<engine::Node>(child->getRoot()) : nullptr;
}

void Avatar::setHideAll(bool hide) {
    Actor::setHideAll(hide);
    const bool shown = !hide && !hidesExterior();
    companions_->setVisible(shown);
    // Pet and child are looked up at the moment of the call, so one that appears later is not
    // reached by it. Either may be null.
    for (const auto& root : {getPetModel(), getChildModel()}) {
        if (root) root->setVisible(shown);
    }
}

// The body is reset before Actor::startDead(), so the reset cannot undo anything that call starts
// on the model.
void Avatar::startDead() {
    mounts_->setVisible(false);
    if (model_) {
        model_->resetModel();
        model_->resumeGLProgramState();
    }
    Actor::startDead();
    if (const auto& weapon = wear_->weaponModel()) weapon->resumeGLProgramState();
    EntityManager::instance().entity_dead(this);
}

// The order matters: a load completing after auras_->destroy() would let onZhanqiLoaded() build a
// new aura on a figure being torn down. The part objects themselves live on until the destructor,
// so the accessors still return valid references afterwards.
void Avatar::destroy() {
    // The loads in flight go first, then every part's pending work, its
    // companions and models, then the actor's teardown.
    loads_->cancelAll();
    companions_->destroy();
    auras_->destroy();
    wear_->destroy();
    mounts_->destroy();
    riding_->destroy();
    transformation_->destroy();
    names_->destroy();
    Actor::destroy();
}

// ---- attributes ----

std::optional<std::vector<engine::Vec2>> Avatar::getJumpPointArgs() {
    auto route = std::move(jumpPointArgs_);
    // Moving from an optional leaves it engaged with a moved-from vector. Without this reset a
    // second call would return a route instead of nullopt.
    jumpPointArgs_.reset();
    return route;
}
