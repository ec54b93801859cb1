// The desktop renderer over SDL2's 2D renderer. Quads and triangles go
// through SDL_RenderGeometry (so rotation, scale and skew are exact), clips
// through SDL_RenderSetClipRect, tint and opacity through vertex colours.
//
// Batching: consecutive quads and triangle lists that use the same SDL
// texture (a program's grey copy is a texture of its own) and blend mode are
// collected into one vertex and index list and drawn with one
// SDL_RenderGeometry call. What a program changes besides the texture is
// baked into the vertex colours, so it needs no batch of its own. A batch
// goes out before anything that changes what drawing means: a clip, a render
// target, the end of the frame, a texture of the batch being released. The
// lists keep their capacity, so a steady frame allocates nothing here.
// Internal to the desktop backend: include only from engine/backend/sdl/.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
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

    // Off: every quad and triangle list is drawn at once on its own (for
    // comparing pixels with the batched path).
    void setBatching(bool enabled);
    bool isBatching() const { return _batching; }

    // How each named program is shown (an id is looked up by name once).
    enum class ProgramKind : std::uint8_t { Unresolved, Standard, Grey, Multiply, AddLight, Translucent, Purple };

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
    static ProgramKind kindOfName(std::string_view name);
    ProgramKind programKind(ProgramId id);
    // Starts (or goes on with) the batch of this texture and blend mode.
    void startBatch(SDL_Texture* texture, BlendMode blend);
    // Adds the tiles of _grid ((columns + 1) x (rows + 1) vertices) to the batch.
    void appendGrid(SDL_Texture* texture, BlendMode blend, int columns, int rows);
    // After each quad or triangle list: draws at once when not batching.
    void endPiece();
    // Draws the pending batch.
    void flush();

    SDL_Renderer* _sdl;
    std::unordered_map<TextureId, Texture> _textures;
    TextureId _next = 1;
    FrameInfo _info;
    int _outputW = 0;
    int _outputH = 0;
    std::vector<SDL_Rect> _clips;
    std::vector<Target> _targets;
    std::vector<ProgramKind> _programKinds;  // by program id
    // The pending batch.
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    SDL_Texture* _batchTexture = nullptr;
    BlendMode _batchBlend = BlendMode::Normal;
    bool _batchOpen = false;
    bool _batching = true;
    // The vertices of the quad being drawn, tiles included.
    std::vector<SDL_Vertex> _grid;
    SdlDrawStats _stats;
    SdlDrawStats _lastStats;
    bool _captureNext = false;
    std::vector<std::uint8_t> _capture;
    int _captureWidth = 0;
    int _captureHeight = 0;
};

}  // namespace engine
