/*
 * Plays the aura in bursts: think() starts a play on the timer, and the model's last-frame
 * function, onPlayEnd(), either replays it or ends the burst. The counter behind curCount() is
 * shared by the auras, so one aura's plays can end another's burst. A follow-up effect is loaded
 * at the end of a burst and afterwards replayed from there. model_ doubles as the life flag: once
 * it is null, the steps do nothing.
 */
#include "gamecore/entity/companion/Zhanqi.h"

#include <fmt/format.h>

#include <utility>

#include "engine/scene/Node.h"
#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/Avatar.h"

namespace {

constexpr int kFollowUpAura = 1012;

// One counter for every aura, kept by the entity manager.
int& curCount() {
    // Returned by reference, so the increments and the reset below write the manager's own
    // counter.
    return EntityManager::instance().auraPlays();
}

bool looksHidden() {
    return hidesExterior() || Avatar::needHideIdentity();
}

}  // namespace

bool Zhanqi::needAddNextEffect(int modelId) {
    return modelId == kFollowUpAura;
}

std::string Zhanqi::modelPath(const std::string& id) {
    return fmt::format("frame_res/csb/player/zhanqi/{}/act_all.csb", id);
}

int Zhanqi::getCurCount() {
    return curCount();
}

void Zhanqi::setInfo(CsbFile& model) {
    model.setPosition(kPlacement.x, kPlacement.y);
    model.setVisible(false);
    model.drawAdditive();
}

Zhanqi::Zhanqi(std::shared_ptr<CsbFileAction> model, std::weak_ptr<Avatar> master, int modelId)
    : model_(std::move(model)), master_(std::move(master)), modelId_(modelId) {
    // Without a model the aura counts nothing, starts no timer and reports itself destroyed from
    // the start.
    if (!model_) return;
    model_->setVisible(false);
    if (!needAddNextEffect(modelId_)) setInfo(*model_);
    // Counting begins at 1, not 0. A lone aura ends its first play at 1 and its second at 2,
    // replaying each time, and its third at 3, which closes the burst.
    ++curCount();
    // The model is the aura's own and is removed (its function with it)
    // before the aura goes, so `this` outlives every call.
    model_->registerLastFrameFunc([this] { onPlayEnd(); });
    thinkTimer_.start(THINK_TICK, [this](float dt) { think(dt); });
}

Zhanqi::~Zhanqi() {
    destroy();
}

std::shared_ptr<Avatar> Zhanqi::getMaster() const {
    auto master = master_.lock();
    return master && master->isValid() ? master : nullptr;
}

void Zhanqi::think(float /*dt*/) {
    const auto master = getMaster();
    if (!model_ || !master) return;
    const auto& body = master->getModel();
    if (!body || !body->isVisible() || looksHidden()) return;
    model_->setVisible(true);
    // Must not loop: a looping play never calls the last-frame function, so onPlayEnd() would not
    // run.
    model_->playByName(kAnimation, false);
}

void Zhanqi::onPlayEnd() {
    const auto master = getMaster();
    if (!model_ || !master) return;
    if (curCount() >= RESET_COUTN) {
        // While the follow-up is still loading neither branch applies, and this burst ends without
        // it.
        if (needAddNextEffect(modelId_) && !nextModel_ && !nextLoading_) {
            loadNextModel(*master);
        } else if (nextModel_) {
            nextModel_->setVisible(true);
            nextModel_->playByName(kAnimation, false);
        }
        model_->setVisible(false);
        curCount() = 0;
    } else {
        model_->setVisible(true);
        model_->playByName(kAnimation, false);
    }
    // Also runs after the reset, so the next burst starts from 1 and again has three plays.
    ++curCount();
}

// The follow-up loads once: a burst that ends while it is on the way starts
// no second load.
void Zhanqi::loadNextModel(Avatar& master) {
    const auto& root = master.getModelRoot();
    // Without a model root nothing is marked as loading, so the end of a later burst tries again.
    if (!root) return;
    auto file = CsbFile::create(root.get(), modelPath(fmt::format("{}_1", modelId_)),
                                [this](const std::shared_ptr<CsbFile>& loaded, int, std::optional<int>) {
                                    onNextModelLoaded(loaded);
                                });
    // A cached file has already run onNextModelLoaded() inside create(); storing it here would
    // leave a finished load marked as pending.
    if (!file->isLoaded()) nextLoading_ = std::move(file);
}

void Zhanqi::onNextModelLoaded(const std::shared_ptr<CsbFile>& model) {
    nextLoading_.reset();
    if (!model_ || !getMaster()) {
        model->remove();
        return;
    }
    setInfo(*model);
    std::weak_ptr<CsbFile> weak = model;
    model->registerLastFrameFunc([weak] {
        if (auto self = weak.lock()) self->setVisible(false);
    });
    model->setVisible(true);
    model->playByName(kAnimation, false);
    nextModel_ = model;
}

void Zhanqi::destroy() {
    thinkTimer_.stop();
    // A null model marks an earlier destroy, which makes the destructor's call harmless after an
    // explicit one.
    if (!model_) return;
    model_->remove();
    model_.reset();
    // Removing the pending load as well keeps its function, which holds a raw `this`, from running
    // later.
    for (auto* file : {&nextModel_, &nextLoading_}) {
        if (*file) (*file)->remove();
        file->reset();
    }
}
