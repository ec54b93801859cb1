// Textures and the texture cache.
//
// A Texture2D owns one texture id of the renderer and gives it back when the
// last holder lets go (or never, when the renderer has gone first). Holders
// keep it by std::shared_ptr; retain()/release() add explicit holds on top,
// for code that keeps a cached texture alive by key without holding the
// pointer (the cache's "remove unused" keeps a retained texture).
//
// The TextureCache loads images by name once and hands out the shared
// texture. A missing image is not an error: it gives a texture with
// isFound() false whose size is the placeholder size, which the desktop
// backend draws as a placeholder and the headless backend records.
//
// Asynchronous loads complete from the frame loop, never inside the request
// call: in the loading phase of the next frame step (which runs first in the
// step, after the actions), in order of priority (higher first, ties in
// request order), a few per step, on the game thread (the completion may
// create nodes). Decoding happens there too: the renderer loads synchronously.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Types.h"

namespace engine {

class Texture2D {
public:
    // Size given to a missing image whose size nobody knows.
    static constexpr int kPlaceholderSide = 32;

    // Takes over `info.id` of `renderer`.
    Texture2D(Renderer* renderer, TextureInfo info, std::string path);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // A texture made from RGBA8 pixels through the director's renderer; nullptr when that fails.
    static std::shared_ptr<Texture2D> createWithPixels(int width, int height, std::span<const std::uint8_t> rgba);
    // Takes over a texture the caller made (text, render targets) on the director's renderer.
    static std::shared_ptr<Texture2D> adopt(TextureInfo info, std::string path = {});

    TextureId getName() const { return _info.id; }
    const TextureInfo& info() const { return _info; }
    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    // False when the image file was not there (placeholder).
    bool isFound() const { return _info.found; }
    // The name it was loaded by (empty for made textures).
    const std::string& getPath() const { return _path; }

    // Explicit holds (see the header comment).
    void retain() { ++_retains; }
    void release();
    int getRetainCount() const { return _retains; }

    // Repeating beyond the edges instead of clamping (the water programs'
    // normal maps); handed to the renderer.
    void setRepeat(bool repeat);
    bool isRepeat() const { return _repeat; }
    // Linear minification and magnification instead of the default filtering.
    void setLinearFilter(bool linear);
    bool isLinearFilter() const { return _linear; }

private:
    void applySampling();

    Renderer* _renderer;
    std::weak_ptr<const void> _rendererAlive;
    TextureInfo _info;
    std::string _path;
    int _width = 0;
    int _height = 0;
    int _retains = 0;
    bool _repeat = false;
    bool _linear = false;
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

class TextureCache {
public:
    using AsyncCallback = std::function<void(const Texture2DPtr& texture)>;
    using RequestId = std::uint64_t;

    static TextureCache& getInstance();

    // The texture of an image file, loaded on first use. nullptr only when no
    // renderer is attached to the director (logged).
    Texture2DPtr addImage(std::string_view path);
    // Loads on a later frame and calls `done` with the texture (see the header
    // comment). Returns an id for cancelAsync; 0 when no renderer is attached.
    RequestId addImageAsync(std::string_view path, AsyncCallback done, int priority = 0);
    // Drops a pending request; its callback is never called. False when it already ran.
    bool cancelAsync(RequestId id);
    std::size_t pendingAsyncCount() const { return _pending.size(); }
    // Asynchronous loads finished per frame at most (default 4).
    void setAsyncLoadsPerFrame(int count) { _perFrame = count > 0 ? count : 1; }

    // The cached texture for a name, or nullptr when it is not loaded.
    Texture2DPtr getTextureForKey(std::string_view path) const;
    // Drops the cache's reference; holders keep theirs.
    void removeTexture(const Texture2DPtr& texture);
    void removeTextureForKey(std::string_view path);
    // Drops every texture that only the cache holds and that is not retained.
    std::size_t removeUnusedTextures();
    void removeAllTextures();
    std::size_t textureCount() const { return _textures.size(); }

    // Forgets everything (tests; a new renderer).
    static void resetInstance();

private:
    TextureCache() = default;
    struct Request {
        RequestId id = 0;
        std::string path;
        AsyncCallback done;
        int priority = 0;
        std::uint64_t frame = 0;  // the loading run before the request
    };

    Renderer* bind();
    void pump();
    std::string keyFor(std::string_view path) const;

    Renderer* _renderer = nullptr;
    std::weak_ptr<const void> _rendererAlive;
    std::map<std::string, Texture2DPtr, std::less<>> _textures;
    std::vector<Request> _pending;
    RequestId _nextRequest = 1;
    int _perFrame = 4;
    std::uint64_t _pumpRuns = 0;
    ScheduleHandle _pumpHandle;
    std::shared_ptr<int> _token = std::make_shared<int>(0);
};

}  // namespace engine
