// The drawing interface that nodes draw into and backends implement.
//
// Everything is given in design space (origin bottom-left, y up): a quad is a
// rectangle in its node's space plus the node-to-world transform, and the
// backend maps design space into its window through FrameInfo. Textures are
// referred to by id; a texture id of 0 draws a solid quad in the quad's colour.
#pragma once

#include <cstdint>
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
};

struct FrameInfo {
    Size frameSize;   // window, device pixels
    Size designSize;  // the director's window size in design units
    Rect viewport;    // where design space goes in the window (pixels, origin top-left)
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    Color4F clearColor{0, 0, 0, 1};
    std::uint64_t frameNumber = 0;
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

    // Loads an image file. A missing or unreadable file is logged and gives a
    // usable id with found = false.
    virtual TextureInfo loadTexture(const std::string& path) = 0;
    // Makes a texture from RGBA8 pixels, rows top to bottom (text, render targets).
    virtual TextureInfo createTexture(int width, int height, std::span<const std::uint8_t> rgba) = 0;
    virtual void releaseTexture(TextureId id) = 0;

    // Named programs: the same name always gives the same id; the backend
    // decides how to draw each (an unknown one draws as the standard program).
    ProgramId registerProgram(std::string_view name);
    // The name of a registered program; empty for the standard one or an unknown id.
    std::string_view programName(ProgramId id) const;

private:
    std::vector<std::string> _programs;
};

}  // namespace engine
