// The desktop renderer over OpenGL ES 2 (a phone's GPU, or Mesa's software
// rasteriser on a desktop). It needs an ES 2 context current on the calling
// thread for its whole life; the backend makes one (a window's, or an
// offscreen one) and ends it after releaseAll().
//
// Every stage is GLSL ES 1.00 ("#version 100") and only ES 2.0 rules are
// used: no texture repeat beyond power-of-two sizes (others clamp), no
// mipmaps, 16-bit indices, the stencil buffer for shape clips.
//
// Textures are sampled at the nearest texel unless one asks for linear
// filtering (Texture2D::setLinearFilter): map tiles from one sheet then meet
// without seams where the camera stands between pixels, and the pictures
// agree with those of SDL's software renderer.
//
// Colours are premultiplied by their alpha throughout: textures are
// premultiplied when uploaded, vertex colours when written, and blending
// treats every fragment as premultiplied (normal: one, one minus source
// alpha). Drawn over an opaque frame this gives the pixels of straight alpha
// blending, and the client's programs compute on premultiplied colours as
// they expect (the hue shifts divide by alpha).
//
// Programs: the stock sprite program is the engine's own; a named program
// (the client's catalogue) is compiled from the stages the program cache
// keeps, with the engine's declarations in front, when the cache adds it
// (prepareProgram) or at its first use. One that does not compile is logged
// once and draws as the stock program. Uniform values come with each quad
// and are applied by the type the program declares (a float given for an
// int uniform is converted; a texture goes to the next free unit).
// Programs that take node-local vertices (they read eng_MVPMatrix) are drawn
// quad by quad with their model-view-projection; the others get vertices in
// design space and only the projection.
//
// Batching: consecutive quads and triangle lists that share the program, its
// uniform values, the texture and the blend mode go out in one
// glDrawElements call (up to 65,536 vertices); a batch is drawn before a
// clip, a stencil, a render target or the end of the frame, and when one of
// its textures is released.
//
// Clips: rectangles by the scissor; shape clips by the stencil buffer, one
// bit per nesting level (up to 8): the stencil's quads write their bit where
// their alpha is above the threshold (colour writes off), the content is
// drawn where every level's bit is set. Render targets are frame buffers
// with a stencil buffer of their own; a render target keeps its own clip and
// stencil levels.
// Internal to the desktop backend.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/DesktopRenderer.h"

namespace engine {

class GlesRenderer : public DesktopRenderer {
public:
    // The size of the drawable in pixels (a window's may differ from its points).
    using DrawableSize = std::function<void(int& width, int& height)>;

    // `present` shows a finished frame (a window swaps its buffers); empty
    // for an offscreen frame. With `offscreenWidth` and `offscreenHeight`
    // the frame is a frame buffer of that size instead of the context's own.
    GlesRenderer(std::function<void()> present, DrawableSize drawableSize, int offscreenWidth = 0,
                 int offscreenHeight = 0);
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    // Compiles the stock programs and makes the frame buffers; false (with
    // the reason) when the context cannot draw.
    bool init(std::string& error);
    // "OpenGL ES 3.2 Mesa ... / llvmpipe ...", for the log.
    std::string describe() const;

    void beginFrame(const FrameInfo& info) override;
    void endFrame() override;
    void drawQuad(const QuadCommand& quad) override;
    void drawTriangles(const TrianglesCommand& triangles) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    bool beginStencil(const Rect& bounds, float alphaThreshold, const AffineTransform& placement) override;
    void beginStencilContent() override;
    void endStencil() override;
    bool programReadsTime(ProgramId id) const override;
    bool prepareProgram(std::string_view name, std::string_view vertexSource,
                        std::string_view fragmentSource) override;
    TextureInfo loadTexture(const std::string& path) override;
    TextureInfo createTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
    void releaseTexture(TextureId id) override;
    void setTextureSampling(TextureId id, bool linear, bool repeat) override;
    TextureInfo createRenderTarget(int width, int height) override;
    void beginRenderTarget(TextureId target, const Rect& designArea, Color4B clear, bool doClear) override;
    void endRenderTarget() override;

    void setBatching(bool enabled) override;
    bool isBatching() const override { return _batching; }
    void releaseAll() override;
    std::size_t textureCount() const { return _textures.size(); }

    // Whether a named program compiled (false also before its first use).
    bool programReady(std::string_view name) const;

private:
    // GL names are kept as plain unsigned numbers so that this header needs no GL header.
    using Name = std::uint32_t;

    struct Texture {
        Name name = 0;
        int width = 0;
        int height = 0;
        bool found = true;
        bool linear = false;
        bool repeat = false;
        // Render targets: the frame buffer and its stencil buffer.
        Name frameBuffer = 0;
        Name stencilBuffer = 0;
    };
    struct Program;
    struct ProgramSlot {
        bool resolved = false;
        Program* program = nullptr;  // nullptr: the stock program
    };
    // Where drawing goes: the frame, or a render target.
    struct Surface {
        Name frameBuffer = 0;
        int width = 0;
        int height = 0;
        bool flipY = false;   // a render target: row 0 is the top of its area
        bool discard = false;  // a target that could not be made: drawing is dropped
        bool hasStencil = false;
        std::array<float, 16> projection{};
        std::vector<std::array<int, 4>> clips;  // scissor boxes, pixels from the bottom-left
        int stencilDepth = 0;  // shape clips open on it
    };
    struct Stencil {
        AffineTransform placement;
        float threshold = 0.0f;
        bool content = false;  // past the shape, drawing the content
    };
    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };
    struct Batch {
        Program* program = nullptr;
        Name texture = 0;
        BlendMode blend = BlendMode::Normal;
        std::vector<ProgramUniform> uniforms;
        bool modelSpace = false;  // node-local vertices: `model` places them
        AffineTransform model;
        bool open = false;
    };

    // Compiles and links the two stages with the engine's declarations in front.
    bool compile(Program& program, std::string_view vertex, std::string_view fragment, std::string& error) const;
    void destroyProgram(Program& program) const;
    Program* programFor(ProgramId id);
    // The program a quad is drawn with: the stencil's in a shape phase.
    Program& activeProgram(ProgramId id);
    TextureId add(Texture t);
    Texture* find(TextureId id);
    void applySampling(const Texture& t) const;
    Name upload(int width, int height, const std::uint8_t* rgba);
    Surface& surface() { return _surfaces.back(); }
    void bindSurface();
    void applyClip();
    // The scissor box of a design rectangle on the current surface.
    std::array<int, 4> pixelBox(const Rect& design) const;
    AffineTransform placed(const AffineTransform& transform) const;
    void applyStencilState();
    bool sameUniforms(const std::vector<ProgramUniform>* uniforms) const;
    // Starts (or goes on with) a batch; flushes first when the key differs.
    void startBatch(Program& program, Name texture, BlendMode blend, const std::vector<ProgramUniform>* uniforms,
                    std::size_t vertices);
    void endPiece();
    void flush();
    void applyUniforms(Program& program);
    void setBlend(BlendMode blend);
    void capture();

    std::function<void()> _present;
    DrawableSize _drawableSize;
    int _offscreenWidth = 0;
    int _offscreenHeight = 0;
    Name _offscreenFrame = 0;
    Name _offscreenColour = 0;
    Name _offscreenStencil = 0;
    int _frameStencilBits = 0;
    int _maxTextureSize = 2048;
    bool _ready = false;

    std::unique_ptr<Program> _stock;
    std::unique_ptr<Program> _shape;  // the stencil's alpha test
    std::unordered_map<std::string, std::unique_ptr<Program>> _programs;  // by name
    std::vector<std::string> _failedPrograms;  // logged once each
    std::vector<ProgramSlot> _slots;           // by program id

    std::unordered_map<TextureId, Texture> _textures;
    TextureId _next = 1;
    Name _white = 0;

    FrameInfo _info;
    std::vector<Surface> _surfaces;
    std::vector<Stencil> _stencils;

    Batch _batch;
    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
    Name _vertexBuffer = 0;
    Name _indexBuffer = 0;
    bool _batching = true;
    bool _errorLogged = false;
};

}  // namespace engine
