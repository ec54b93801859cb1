/*
 * Wraps the renderer's texture ids in shared objects and keeps one object per resolved image path.
 * Textures and cache both remember a raw renderer pointer beside a weak reference to its lifetime,
 * since the pointer alone cannot tell that the renderer is gone. Synchronous loads go through
 * bind, the map and then the renderer; asynchronous ones wait in a queue until the scheduler calls
 * pump, which hands them to the same addImage. Either way bind runs first, because it empties map
 * and queue when the renderer has changed.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/ResourceFiles.h"
#include "engine/scene/Director.h"

namespace engine {

// ---- Texture2D ----

Texture2D::Texture2D(Renderer* renderer, TextureInfo info, std::string path)
    : _renderer(renderer),
      _rendererAlive(renderer ? renderer->lifetime() : std::weak_ptr<const void>{}),
      _info(info),
      _path(std::move(path)),
      _width(info.width),
      _height(info.height) {
    // One unusable side replaces both: a missing image reported as 100x0 becomes 32x32. Only the
    // size members change; the stored info keeps the renderer's numbers.
    if (!_info.found && (_width <= 0 || _height <= 0)) {
        _width = kPlaceholderSide;
        _height = kPlaceholderSide;
    }
}

Texture2D::~Texture2D() {
    if (_renderer && _info.valid() && !_rendererAlive.expired()) _renderer->releaseTexture(_info.id);
}

std::shared_ptr<Texture2D> Texture2D::createWithPixels(int width, int height, std::span<const std::uint8_t> rgba) {
    Director* d = Director::current();
    Renderer* r = d ? d->getRenderer() : nullptr;
    if (!r) {
        logError("Texture2D: no renderer to make a {}x{} texture", width, height);
        return nullptr;
    }
    TextureInfo info = r->createTexture(width, height, rgba);
    if (!info.valid()) return nullptr;
    return std::make_shared<Texture2D>(r, info, std::string{});
}

std::shared_ptr<Texture2D> Texture2D::adopt(TextureInfo info, std::string path) {
    if (!info.valid()) return nullptr;
    Director* d = Director::current();
    Renderer* r = d ? d->getRenderer() : nullptr;
    return std::make_shared<Texture2D>(r, info, std::move(path));
}

void Texture2D::setRepeat(bool repeat) {
    _repeat = repeat;
    applySampling();
}

void Texture2D::setLinearFilter(bool linear) {
    _linear = linear;
    applySampling();
}

// Sends both flags together, so changing one keeps the other. Without a live renderer the setters
// still record their flag, but nothing is sent.
void Texture2D::applySampling() {
    if (_renderer && _info.valid() && !_rendererAlive.expired()) {
        _renderer->setTextureSampling(_info.id, _linear, _repeat);
    }
}

void Texture2D::release() {
    // The count never drops below zero; an extra release is logged and ignored. Reaching zero
    // destroys nothing by itself, it only lets removeUnusedTextures drop the entry.
    if (_retains <= 0) {
        logWarning("Texture2D: release of '{}' without a retain", _path);
        return;
    }
    --_retains;
}

// ---- TextureCache ----

namespace {
std::unique_ptr<TextureCache>& cacheSlot() {
    static std::unique_ptr<TextureCache> slot;
    return slot;
}
}  // namespace

TextureCache& TextureCache::getInstance() {
    auto& slot = cacheSlot();
    if (!slot) slot.reset(new TextureCache());
    return *slot;
}

void TextureCache::resetInstance() {
    cacheSlot().reset();
}

Renderer* TextureCache::bind() {
    Director* d = Director::current();
    Renderer* r = d ? d->getRenderer() : nullptr;
    if (!r) return nullptr;
    // The address is not enough, as a new renderer may be allocated where the old one was. On
    // first use the empty weak reference counts as expired, so this branch also does the initial
    // binding. Dropped loads never get their callback.
    if (r != _renderer || _rendererAlive.expired()) {
        // Texture ids of another renderer mean nothing to this one.
        if (!_textures.empty() || !_pending.empty()) {
            logInfo("TextureCache: renderer changed, {} textures and {} loads dropped", _textures.size(),
                    _pending.size());
        }
        _textures.clear();
        _pending.clear();
        _renderer = r;
        _rendererAlive = r->lifetime();
    }
    return r;
}

std::string TextureCache::keyFor(std::string_view path) const {
    return ResourceFiles::fullPath(path);
}

Texture2DPtr TextureCache::addImage(std::string_view path) {
    Renderer* r = bind();
    if (!r) {
        logError("TextureCache: no renderer to load '{}'", path);
        return nullptr;
    }
    std::string key = keyFor(path);
    if (auto it = _textures.find(key); it != _textures.end()) return it->second;
    TextureInfo info = r->loadTexture(key);
    // The placeholder is cached like a found image, so later requests for this path return it
    // without trying the file again.
    if (!info.found) logInfo("TextureCache: image '{}' is missing; a placeholder stands in", path);
    auto texture = std::make_shared<Texture2D>(r, info, std::string(path));
    _textures.emplace(std::move(key), texture);
    return texture;
}

TextureCache::RequestId TextureCache::addImageAsync(std::string_view path, AsyncCallback done, int priority) {
    if (!bind()) {
        logError("TextureCache: no renderer to load '{}'", path);
        return 0;
    }
    Director& d = Director::instance();
    Request req;
    req.id = _nextRequest++;
    req.path = std::string(path);
    req.done = std::move(done);
    req.priority = priority;
    // A request made between runs 4 and 5 stores 4 and is eligible in run 5; one made by a
    // callback during run 5 stores 5 and waits for run 6.
    req.frame = _pumpRuns;
    _pending.push_back(std::move(req));
    if (!_pumpHandle.isScheduled()) {
        std::weak_ptr<int> alive = _token;
        _pumpHandle = d.getScheduler().scheduleUpdate(
            [this, alive](float) {
                // The cache is a process-wide object; the token tells whether it is still this one.
                if (!alive.expired()) pump();
            },
            this, Scheduler::kPrioritySystem + 1, false, _token);
    }
    return _pending.back().id;
}

bool TextureCache::cancelAsync(RequestId id) {
    const auto before = _pending.size();
    std::erase_if(_pending, [id](const Request& r) { return r.id == id; });
    return _pending.size() != before;
}

void TextureCache::pump() {
    if (_pending.empty()) {
        ++_pumpRuns;
        return;
    }
    const std::uint64_t run = ++_pumpRuns;
    if (!bind()) return;
    // The queue is searched anew each round because a callback may add or cancel requests. With
    // the default of 4, ten waiting requests finish in three runs: 4, 4 and 2.
    for (int n = 0; n < _perFrame; ++n) {
        // Highest priority first, ties in request order; only requests made before this run.
        auto best = _pending.end();
        for (auto it = _pending.begin(); it != _pending.end(); ++it) {
            if (it->frame >= run) continue;
            if (best == _pending.end() || it->priority > best->priority) best = it;
        }
        if (best == _pending.end()) return;
        // Taken out of the queue before the callback runs, since a request made there can
        // reallocate the vector and invalidate the iterator.
        Request req = std::move(*best);
        _pending.erase(best);
        Texture2DPtr texture = addImage(req.path);
        if (req.done) req.done(texture);
    }
}

Texture2DPtr TextureCache::getTextureForKey(std::string_view path) const {
    auto it = _textures.find(keyFor(path));
    return it == _textures.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(const Texture2DPtr& texture) {
    if (!texture) return;
    // Searches by pointer because a texture knows the name it was requested by, not its resolved
    // key.
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second == texture) {
            _textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(std::string_view path) {
    auto it = _textures.find(keyFor(path));
    if (it != _textures.end()) _textures.erase(it);
}

std::size_t TextureCache::removeUnusedTextures() {
    std::size_t removed = 0;
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A use count of 1 is the map's own reference.
        if (it->second.use_count() == 1 && it->second->getRetainCount() == 0) {
            it = _textures.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

void TextureCache::removeAllTextures() {
    // Queued loads stay pending and will fill the map again.
    _textures.clear();
}

}  // namespace engine
