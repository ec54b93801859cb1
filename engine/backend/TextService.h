// Text rendering for label nodes: measures text and renders it into a texture
// that the label then draws as a quad. Provided by the backend.
#pragma once

#include <string>
#include <string_view>

#include "engine/backend/Renderer.h"
#include "engine/base/Types.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string font;  // font name or file; empty for the default font
    float size = 20.0f;
    // Wrap width in design units; 0 means no wrapping (only '\n' breaks lines).
    float maxWidth = 0.0f;
    TextAlign align = TextAlign::Left;
    // Rendered in white unless given, so that node tinting applies.
    Color4B color = Color4B::WHITE;
    int outlineSize = 0;
    Color4B outlineColor = Color4B::BLACK;
};

struct TextImage {
    TextureInfo texture;
    // Size of the text in design units.
    Size size;
};

class TextService {
public:
    virtual ~TextService() = default;
    // Size of the laid-out text in design units. Invalid UTF-8 is replaced, never an error.
    virtual Size measureText(std::string_view utf8, const TextStyle& style) = 0;
    // The text in a new texture of the renderer; the caller releases it with
    // Renderer::releaseTexture. Empty text gives no texture and a zero size.
    virtual TextImage renderText(std::string_view utf8, const TextStyle& style) = 0;
};

}  // namespace engine
