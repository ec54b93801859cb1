/*
 * Drives the trail from a timer: think() asks createOne() for an image, which either loads a new
 * one or replays a pooled one through drop(). A new image waits in loading_ until onImageLoaded()
 * moves it to cache_, and both lists together stay within CACHE_MAX_COUNT. Teardown must reach the
 * pending loads too, because their functions hold a raw `this`.
 */
#include "gamecore/entity/companion/Yingji.h"

#include <algorithm>
#include <utility>

#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/scene/SceneManager.h"

std::string Yingji::trailPath(int trailId) {
    return Avatar::partPath("yingji", trailId);
}

Yingji::Yingji(int trailId, std::weak_ptr<Avatar> master) : trailId_(trailId), master_(std::move(master)) {
    // The timer is a member: it stops with the trail, so `this` stays valid.
    thinkTimer_.start(THINK_TICK, [this](float dt) { think(dt); });
}

Yingji::~Yingji() {
    destroy();
}

std::shared_ptr<Avatar> Yingji::getMasterEntity() const {
    auto master = master_.lock();
    // Holding the pointer is not enough: other owners can keep a figure alive after it has left
    // the registry.
    if (!master || !master->isValid() || !EntityManager::instance().isEntityExist(master.get())) return nullptr;
    return master;
}

bool Yingji::isValid() const {
    return !destroyed_ && !thinkTimer_.isIdle() && getMasterEntity() != nullptr;
}

std::optional<engine::Vec2> Yingji::getMasterPos() const {
    const auto master = getMasterEntity();
    return master ? master->getPos() : std::nullopt;
}

void Yingji::think(float /*dt*/) {
    const auto master = getMasterEntity();
    if (master && master->isMoving()) createOne();
}

void Yingji::createOne() {
    if (!isValid() || hidesExterior() || Avatar::needHideIdentity()) return;
    const auto at = getMasterPos();
    if (!at) return;
    if (cache_.size() >= CACHE_MAX_COUNT) {
        // index_ counts from 1, hence the -1. With five images, index 4 replays slot 3 and becomes
        // 4 % 5 + 1 = 5; index 5 replays slot 4 and becomes 1.
        drop(*cache_[static_cast<std::size_t>(index_ - 1)], *at);
        index_ = index_ % static_cast<int>(CACHE_MAX_COUNT) + 1;
        return;
    }
    // Loads on the way count as well: three pooled and two loading make five, so a slow load
    // cannot push the trail over its limit.
    if (cache_.size() + loading_.size() >= CACHE_MAX_COUNT) return;
    auto* layer = SceneManager::instance().getSceneEffectRoot();
    if (!layer) return;
    // The function runs at once when the cache hands over a loaded node, or
    // later; a removed image (reset, destroy) never calls it.
    auto image = CsbFile::create(layer, trailPath(trailId_), [this](const std::shared_ptr<CsbFile>& file, int,
                                                                    std::optional<int>) { onImageLoaded(file); });
    // An image served from the cache has already passed through onImageLoaded() here; listing it
    // as loading would count it twice.
    if (!image->isLoaded()) loading_.push_back(std::move(image));
}

void Yingji::onImageLoaded(const std::shared_ptr<CsbFile>& image) {
    std::erase(loading_, image);
    const auto at = getMasterPos();
    // The master may have gone during the load. The position is read on arrival, so the image
    // lands where the master is now, not where the step was taken.
    if (!isValid() || !at || cache_.size() >= CACHE_MAX_COUNT) {
        image->remove();
        return;
    }
    // The image stores this function, so a strong pointer would make it own itself.
    std::weak_ptr<CsbFile> weak = image;
    image->registerLastFrameFunc([weak] {
        if (auto self = weak.lock()) self->setVisible(false);
    });
    drop(*image, *at);
    cache_.push_back(image);
}

void Yingji::drop(CsbFile& image, engine::Vec2 at) {
    // Needed on reuse, since the image hid itself at its last frame.
    image.setVisible(true);
    image.setPosition(at.x, at.y);
    image.playByName(kAnimation, false);
}

void Yingji::reset(int trailId) {
    trailId_ = trailId;
    // index_ can stay as it is because it is read only once the pool is full again, when 1 to 5
    // are all valid.
    removeImages();
}

void Yingji::removeImages() {
    // The lists are emptied before the first remove() runs, so nothing reached from there sees
    // half-removed images.
    auto images = std::move(cache_);
    auto loads = std::move(loading_);
    cache_.clear();
    loading_.clear();
    for (const auto& image : images) image->remove();
    for (const auto& image : loads) image->remove();
}

void Yingji::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    thinkTimer_.stop();
    removeImages();
}
