// The model loads of a player figure's parts.
#include "gamecore/entity/player/AvatarLoads.h"

#include <algorithm>
#include <utility>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "engine/scene/Node.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/scene/SceneManager.h"

// Starts the model loads of the figure's parts, at once or after a delay, and tracks those still
// running so that they can be cancelled by part or all together. A delayed load passes through
// startPending, which finds the parent when the timer fires and then calls load. On completion the
// entry is forgotten first, then the model goes to the part's callback. The scale lookup stands
// apart: it yields 1 if either the type or the model has no row.
float AvatarLoads::upstepScale(int type, int modelId) {
    const auto& scales = MonsterConfig::getEntitySizeConfig().upstepScaleModel;
    auto byType = scales.find(type);
    if (byType == scales.end()) return 1.0f;
    auto it = byType->second.find(modelId);
    return it == byType->second.end() ? 1.0f : it->second;
}

void AvatarLoads::load(Part part, engine::Node* parent, const std::string& path, Done done, bool fresh,
                       std::optional<int> modelId) {
    if (!parent) {
        Log::logWarn("Avatar: no parent for", path);
        return;
    }
    // Held weakly, so that a running load does not keep the figure alive.
    std::weak_ptr<Avatar> weak = figure_.sharedAvatar();
    auto file = CsbFileAction::create(
        parent, path,
        [weak, done](const std::shared_ptr<CsbFileAction>& loaded, int /*code*/, std::optional<int> id) {
            auto self = weak.lock();
            // Comes before the validity check, so the entry also goes when the figure exists but
            // is no longer valid. For a model completed inside create there is no entry yet, and
            // forget finds nothing.
            if (self) self->loads().forget(loaded);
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

void AvatarLoads::forget(const std::shared_ptr<CsbFileAction>& file) {
    loading_.erase(std::remove_if(loading_.begin(), loading_.end(), [&](const Loading& l) { return l.file == file; }),
                   loading_.end());
}

void AvatarLoads::cancel(Part part) {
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

void AvatarLoads::cancelAll() {
    // The list is emptied before the first remove, so a call back into forget would not change the
    // list being walked.
    auto loads = std::move(loading_);
    loading_.clear();
    for (auto& l : loads) l.file->remove();
}

void AvatarLoads::startPending(Callback& timer, float delay, Part part, std::string path, Done done) {
    std::weak_ptr<Avatar> weak = figure_.sharedAvatar();
    // The parent is looked up when the delay ends, not when it starts, so the load uses the nodes
    // the figure and scene have by then.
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
        self->loads().load(part, parent, path, done);
    });
}
