// The player figure's core: the load mechanics its parts share, the display
// cap, death and destruction, and the one-shot jump-point route.
#include "gamecore/entity/player/Avatar.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/Log.h"
#include "engine/scene/Node.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/AvatarAuras.h"
#include "gamecore/entity/player/AvatarCompanions.h"
#include "gamecore/entity/player/AvatarMounts.h"
#include "gamecore/entity/player/AvatarNames.h"
#include "gamecore/entity/player/AvatarRiding.h"
#include "gamecore/entity/player/AvatarTransformation.h"
#include "gamecore/entity/player/AvatarWear.h"
#include "gamecore/scene/SceneManager.h"

Avatar::Avatar(std::int64_t handle, int entityType)
    : Actor(handle, entityType),
      wear_(std::make_unique<AvatarWear>(*this)),
      mounts_(std::make_unique<AvatarMounts>(*this)),
      riding_(std::make_unique<AvatarRiding>(*this)),
      transformation_(std::make_unique<AvatarTransformation>(*this)),
      names_(std::make_unique<AvatarNames>(*this)),
      companions_(std::make_unique<AvatarCompanions>(*this)),
      auras_(std::make_unique<AvatarAuras>(*this)) {}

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

// ---- loads ----

float Avatar::upstepScale(int type, int modelId) {
    const auto& scales = MonsterConfig::getEntitySizeConfig().upstepScaleModel;
    auto byType = scales.find(type);
    if (byType == scales.end()) return 1.0f;
    auto it = byType->second.find(modelId);
    return it == byType->second.end() ? 1.0f : it->second;
}

void Avatar::loadPart(Part part, engine::Node* parent, const std::string& path, PartDone done, bool fresh,
                      std::optional<int> modelId) {
    if (!parent) {
        Log::logWarn("Avatar: no parent for", path);
        return;
    }
    std::weak_ptr<Avatar> weak = sharedAvatar();
    auto file = CsbFileAction::create(
        parent, path,
        [weak, done](const std::shared_ptr<CsbFileAction>& loaded, int /*code*/, std::optional<int> id) {
            auto self = weak.lock();
            if (self) self->forgetLoad(loaded);
            // The figure went away meanwhile: the model goes, nothing else changes.
            if (!self || !self->isValid()) {
                loaded->remove();
                return;
            }
            done(*self, loaded, id);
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
                parent = SceneManager::instance().getEntityNode();
                break;
        }
        self->loadPart(part, parent, path, done);
    });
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
    for (const auto& root : {getPetModel(), getChildModel()}) {
        if (root) root->setVisible(shown);
    }
}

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

void Avatar::destroy() {
    // The loads in flight go first, then every part's pending work, its
    // companions and models, then the actor's teardown.
    auto loads = std::move(loading_);
    loading_.clear();
    for (auto& l : loads) l.file->remove();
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
    jumpPointArgs_.reset();
    return route;
}
