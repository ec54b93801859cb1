// The desktop renderer over SDL2's 2D renderer. Quads and triangles go
// through SDL_RenderGeometry (so rotation, scale and skew are exact), clips
// through SDL_RenderSetClipRect, tint and opacity through vertex colours.
// Internal to the desktop backend: include only from engine/backend/sdl/.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/backend/sdl/SdlBackend.h"

namespace engine {

class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame(const FrameInfo& info) override;
    void endFrame() override;
    void drawQuad(const QuadCommand& quad) override;
    void drawTriangles(const TrianglesCommand& triangles) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    TextureInfo loadTexture(const std::string& path) override;
    TextureInfo createTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
    void releaseTexture(TextureId id) override;
    TextureInfo createRenderTarget(int width, int height) override;
    void beginRenderTarget(TextureId target, const Rect& designArea, Color4B clear, bool doClear) override;
    void endRenderTarget() override;

    // Reads the next frame back before it is presented; the pixels are then
    // in capturedPixels() (RGBA, rows top to bottom).
    void captureNextFrame() { _captureNext = true; }
    bool hasCapture() const { return _captureWidth > 0; }
    const std::vector<std::uint8_t>& capturedPixels() const { return _capture; }
    int capturedWidth() const { return _captureWidth; }
    int capturedHeight() const { return _captureHeight; }

    // The counts of the last frame ended, and of the frame being drawn.
    const SdlDrawStats& lastFrameStats() const { return _lastStats; }
    const SdlDrawStats& currentFrameStats() const { return _stats; }

    // Drops every texture (before the SDL renderer goes).
    void releaseAll();
    std::size_t textureCount() const { return _textures.size(); }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        SDL_Texture* grey = nullptr;
        SDL_Surface* surface = nullptr;  // kept for the grey copy (file images only)
        int width = 0;
        int height = 0;
        bool found = true;
    };
    struct Target {
        TextureId id = kNoTexture;
        Rect area;
        SDL_Texture* previous = nullptr;
    };

    TextureId add(Texture t);
    SDL_FPoint toPixels(Vec2 design) const;
    SDL_Rect designToPixels(const Rect& r) const;
    void applyClip();
    SDL_Texture* textureFor(Texture& t, bool grey);
    void submit(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const int* indices, int indexCount,
                BlendMode blend);

    SDL_Renderer* _sdl;
    std::unordered_map<TextureId, Texture> _textures;
    TextureId _next = 1;
    FrameInfo _info;
    int _outputW = 0;
    int _outputH = 0;
    std::vector<SDL_Rect> _clips;
    std::vector<Target> _targets;
    SdlDrawStats _stats;
    SdlDrawStats _lastStats;
    bool _captureNext = false;
    std::vector<std::uint8_t> _capture;
    int _captureWidth = 0;
    int _captureHeight = 0;
};

}  // namespace engine
