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
//
// Shape clips (a stencil's alpha): SDL's blend modes cannot test a mask, so
// the stencil is drawn into a layer of its own and read back, the pixels
// under the clip are read before and after the content is drawn, and
// outside the shape the pixels from before are put back. Every blend mode
// of the content stays as it is drawn; the cost is three reads of the
// clip's pixels a frame.
//
// SDL's software renderer has no blend factors of its own: light by the
// destination's alpha is drawn as plain additive light.
// Internal to the desktop backend: include only from engine/backend/sdl/.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/backend/sdl/DesktopRenderer.h"

namespace engine {

class SdlRenderer : public DesktopRenderer {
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
    bool beginStencil(const Rect& bounds, float alphaThreshold, const AffineTransform& placement) override;
    void beginStencilContent() override;
    void endStencil() override;
    TextureInfo loadTexture(const std::string& path) override;
    TextureInfo createTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
    void releaseTexture(TextureId id) override;
    TextureInfo createRenderTarget(int width, int height) override;
    void beginRenderTarget(TextureId target, const Rect& designArea, Color4B clear, bool doClear) override;
    void endRenderTarget() override;

    void setBatching(bool enabled) override;
    bool isBatching() const override { return _batching; }

    // How each named program is shown (an id is looked up by name once).
    enum class ProgramKind : std::uint8_t { Unresolved, Standard, Grey, Multiply, AddLight, Translucent, Purple };

    void releaseAll() override;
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
    // A render target, or the layer a stencil's shape is drawn into.
    struct Target {
        TextureId id = kNoTexture;
        Rect area;
        SDL_Texture* previous = nullptr;
        // A stencil's layer: the pixels of the level below, moved by -offset.
        SDL_Texture* layer = nullptr;
        SDL_Point offset{0, 0};
        // The clips of the level below, put back when the layer ends.
        std::vector<SDL_Rect> clips;
    };
    struct Stencil {
        // The pixels of the drawing surface it covers; empty: nothing shows.
        SDL_Rect rect{0, 0, 0, 0};
        float threshold = 0.0f;
        AffineTransform placement;
        bool content = false;
        std::vector<std::uint8_t> inside;  // one a pixel of rect
        std::vector<std::uint8_t> before;  // RGBA under rect before the content
    };

    TextureId add(Texture t);
    SDL_FPoint toPixels(Vec2 design) const;
    SDL_Rect designToPixels(const Rect& r) const;
    // The size in pixels of what is drawn into now (window or target).
    SDL_Point surfaceSize() const;
    void applyClip();
    // Intersects a rectangle in pixels of the drawing surface with the current clip and pushes it.
    void pushPixelClip(SDL_Rect r);
    SDL_Texture* textureFor(Texture& t, bool grey);
    static ProgramKind kindOfName(std::string_view name);
    ProgramKind programKind(ProgramId id);
    // The transform a quad is drawn with: in a stencil's shape phase, moved by its placement.
    AffineTransform placed(const AffineTransform& transform) const;
    bool readPixels(const SDL_Rect* rect, int width, int height, std::vector<std::uint8_t>& out);
    // Ends the stencils a frame left open, putting their layers away.
    void dropStencils();
    // Starts (or goes on with) the batch of this texture and blend mode.
    void startBatch(SDL_Texture* texture, BlendMode blend);
    // Adds the tiles of _grid ((columns + 1) x (rows + 1) vertices) to the
    // batch, each as two triangles or, with `fan`, four around its middle.
    void appendGrid(SDL_Texture* texture, BlendMode blend, int columns, int rows, bool fan);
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
    std::vector<Stencil> _stencils;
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
};

}  // namespace engine
