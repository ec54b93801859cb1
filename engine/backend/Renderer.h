// The drawing interface that nodes draw into and backends implement.
//
// Everything is given in design space (origin bottom-left, y up): a quad is a
// rectangle in its node's space plus the node-to-world transform, and the
// backend maps design space into its window through FrameInfo. Textures are
// referred to by id; a texture id of 0 draws a solid quad in the quad's colour.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Types.h"

namespace engine {

using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

// Id of a named drawing program (for instance a grey-scale one); 0 is the standard one.
using ProgramId = std::uint32_t;
inline constexpr ProgramId kStandardProgram = 0;

struct TextureInfo {
    TextureId id = kNoTexture;
    // Size in texels; 0 when the backend does not know it (headless, missing file).
    int width = 0;
    int height = 0;
    // False when the image file was not there: the id is still usable and
    // draws a placeholder (desktop) or nothing (headless).
    bool found = false;
    bool valid() const { return id != kNoTexture; }
};

enum class BlendMode {
    Normal,    // source over, with alpha
    Additive,  // light: source added to destination
    Multiply,
    // Light where the destination is opaque: the source weighted by the
    // destination's alpha is added (source factor destination alpha,
    // destination factor one). Where the destination has no alpha channel
    // (a window) it is plain additive light.
    AdditiveByDestinationAlpha,
};

// One uniform value of a custom program's state (see render/GLProgram.h).
struct ProgramUniform {
    enum class Kind { Float, Int, Vec2, Vec3, Vec4, Texture };
    std::string name;
    Kind kind = Kind::Float;
    std::array<float, 4> value{};  // Float/Vec*: the components; Int: value[0]
    TextureId texture = kNoTexture;
};

struct QuadCommand {
    TextureId texture = kNoTexture;
    // Part of the texture in texels, origin top-left; empty means the whole texture.
    Rect source;
    // The source rectangle is stored rotated by 90 degrees clockwise in the texture (atlases).
    bool sourceRotated = false;
    bool flipX = false;
    bool flipY = false;
    // The quad in node space.
    Rect rect;
    // Node space to design space.
    AffineTransform transform;
    // Tint and opacity (the node's displayed colour and opacity).
    Color4B color = Color4B::WHITE;
    BlendMode blend = BlendMode::Normal;
    ProgramId program = kStandardProgram;
    // The uniforms of the program's state, when it has any; valid during the
    // drawQuad call only.
    const std::vector<ProgramUniform>* uniforms = nullptr;
};

// Arbitrary textured triangles (progress timers, motion streaks): positions in
// node space, texture coordinates 0..1 over the whole texture (origin top-left).
struct TriangleVertex {
    Vec2 position;
    Vec2 texCoord;
    Color4B color = Color4B::WHITE;
};

struct TrianglesCommand {
    TextureId texture = kNoTexture;
    std::vector<TriangleVertex> vertices;
    // Three indices per triangle into vertices.
    std::vector<std::uint16_t> indices;
    AffineTransform transform;
    BlendMode blend = BlendMode::Normal;
    ProgramId program = kStandardProgram;
    const std::vector<ProgramUniform>* uniforms = nullptr;
};

struct FrameInfo {
    Size frameSize;   // window, device pixels
    Size designSize;  // the director's window size in design units
    Rect viewport;    // where design space goes in the window (pixels, origin top-left)
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    Color4F clearColor{0, 0, 0, 1};
    std::uint64_t frameNumber = 0;
    // The running time in seconds that programs see (frames drawn times the
    // animation interval).
    float time = 0.0f;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(const FrameInfo& info) = 0;
    // Ends the frame and presents it.
    virtual void endFrame() = 0;

    virtual void drawQuad(const QuadCommand& quad) = 0;
    // Limits drawing to a rectangle in design space (intersected with the
    // current clip) until the matching popClip.
    virtual void pushClip(const Rect& designRect) = 0;
    virtual void popClip() = 0;

    // Clipping to a shape: the pixels where a stencil's drawing is more
    // opaque than `alphaThreshold` (0..1), inside `bounds` (design space).
    // The quads drawn between beginStencil and beginStencilContent make the
    // shape and are not shown; each is first moved by `placement` (design
    // space to design space). What is drawn from beginStencilContent to the
    // matching endStencil shows only inside the shape, and inside every
    // clip around it. A renderer that cannot follow shapes returns false
    // and the caller clips to `bounds` instead, drawing no stencil (the
    // default).
    virtual bool beginStencil(const Rect& bounds, float alphaThreshold, const AffineTransform& placement) {
        return false;
    }
    virtual void beginStencilContent() {}
    virtual void endStencil() {}

    // Makes a named program ready before it is first drawn (compiles it on
    // a GPU). False (logged by the renderer) when the program cannot be
    // used; the default has nothing to prepare.
    virtual bool prepareProgram(std::string_view name, std::string_view vertexSource,
                                std::string_view fragmentSource) {
        return true;
    }

    // Loads an image file. A missing or unreadable file is logged and gives a
    // usable id with found = false.
    virtual TextureInfo loadTexture(const std::string& path) = 0;
    // Makes a texture from RGBA8 pixels, rows top to bottom (text, render targets).
    virtual TextureInfo createTexture(int width, int height, std::span<const std::uint8_t> rgba) = 0;
    virtual void releaseTexture(TextureId id) = 0;
    // How a texture is sampled: linear filtering (else the renderer's
    // default) and repeating beyond its edges (else clamped). The default
    // ignores it.
    virtual void setTextureSampling(TextureId id, bool linear, bool repeat) {}

    // Triangles; the default counts them and draws nothing (headless).
    virtual void drawTriangles(const TrianglesCommand& triangles) { ++_trianglesSubmitted; }
    std::uint64_t trianglesSubmitted() const { return _trianglesSubmitted; }

    // Render targets. A target is a texture that drawing can go into: between
    // beginRenderTarget and endRenderTarget every quad lands in the target,
    // whose pixels cover `designArea` of design space. The defaults make a
    // plain transparent texture and draw nothing into it (headless).
    virtual TextureInfo createRenderTarget(int width, int height);
    virtual void beginRenderTarget(TextureId target, const Rect& designArea, Color4B clear, bool doClear) {
        ++_targetDepth;
    }
    virtual void endRenderTarget() {
        if (_targetDepth > 0) --_targetDepth;
    }
    int renderTargetDepth() const { return _targetDepth; }

    // Expires when the renderer is destroyed: objects that hold texture ids
    // (Texture2D) check it before they release one.
    std::weak_ptr<const void> lifetime() const { return _alive; }

    // Named programs: the same name always gives the same id; the backend
    // decides how to draw each (an unknown one draws as the standard program).
    ProgramId registerProgram(std::string_view name);
    // The name of a registered program; empty for the standard one or an unknown id.
    std::string_view programName(ProgramId id) const;
    // The program reads the running time (its picture moves every frame). The
    // default knows of no such program.
    virtual bool programReadsTime(ProgramId) const { return false; }

    // Moves whenever a texture is made, released or drawn into: a frame that
    // asks for the same drawing at the same generation shows the same picture.
    std::uint64_t textureGeneration() const { return _textureGeneration; }

private:
    std::vector<std::string> _programs;
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
    std::uint64_t _trianglesSubmitted = 0;

protected:
    void noteTexturesChanged() { ++_textureGeneration; }
    int _targetDepth = 0;
    std::uint64_t _textureGeneration = 0;
};

}  // namespace engine
