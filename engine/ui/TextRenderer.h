// Text drawn by a widget: the string and its style, measured and
// rendered into a texture through the backend's text service, again only
// when something changed. Not a node: widgets hold one and draw it.
#pragma once

#include <string>

#include "engine/backend/Renderer.h"
#include "engine/backend/TextService.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/Types.h"

namespace engine {

class TextRenderer {
public:
    TextRenderer() = default;
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    void setString(std::string text);
    const std::string& getString() const { return _text; }
    void setStyle(const TextStyle& style);
    const TextStyle& getStyle() const { return _style; }
    TextStyle& editStyle();

    // Size of the laid-out text in design units (zero without a text service).
    Size size() const;
    // Draws the text with its lower-left corner at `origin` (node space).
    void draw(Renderer& renderer, Vec2 origin, const AffineTransform& toWorld, Color4B tint, ProgramId program);
    // Drops the texture (the next draw renders again).
    void release();

private:
    std::string _text;
    TextStyle _style;
    mutable Size _size;
    mutable bool _measured = false;
    TextImage _image;
    Renderer* _imageRenderer = nullptr;
    bool _rendered = false;
};

}  // namespace engine
