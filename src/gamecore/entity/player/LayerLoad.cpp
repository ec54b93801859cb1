#include "gamecore/entity/player/LayerLoad.h"

#include "common/Log.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"

namespace {

bool stillShown(const std::weak_ptr<Entity>& figure) {
    auto self = figure.lock();
    return self && self->isValid();
}

}  // namespace

LayerLoad::~LayerLoad() {
    cancel();
}

void LayerLoad::start(float delay, std::weak_ptr<Entity> figure, std::function<void()> fire) {
    dropLoading();
    timer_.start(delay, [figure = std::move(figure), fire = std::move(fire)](float) {
        if (stillShown(figure)) fire();
    });
}

void LayerLoad::load(engine::Node* parent, const std::string& path, std::weak_ptr<Entity> figure, Done done) {
    dropLoading();
    if (!parent) {
        Log::logWarn("LayerLoad: no parent for", path);
        return;
    }
    // The loader outlives none of its loads (cancel removes them, which
    // silences their completion), so the completion may refer to it.
    auto file = CsbFileAction::create(
        parent, path,
        [this, figure = std::move(figure), done = std::move(done)](const std::shared_ptr<CsbFileAction>& loaded, int,
                                                                     std::optional<int>) {
            if (loading_ == loaded) loading_.reset();
            if (!stillShown(figure)) {
                loaded->remove();
                return;
            }
            done(loaded);
        });
    // A file from the cache has completed already; one still loading is held
    // until it completes (dropping it would cancel it).
    if (!file->isLoaded() && !file->isInCache()) loading_ = std::move(file);
}

void LayerLoad::cancel() {
    timer_.cancel();
    dropLoading();
}

void LayerLoad::dropLoading() {
    if (!loading_) return;
    auto file = std::move(loading_);
    loading_.reset();
    file->remove();
}
