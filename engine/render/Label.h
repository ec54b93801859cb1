// A label of TrueType text: font file and size, text colour, outline, a box
// (dimensions) with horizontal and vertical alignment, and wrapping.
//
// The backend's TextService measures and renders the text; the label keeps
// its content size up to date at every change (the box when one is set, else
// the text's size; with a width only, the width and the wrapped height) and
// renders the texture lazily when it is next drawn. Without a text service
// (no backend) the label measures nothing and draws nothing.
//
// An empty font name is the backend's default font (a CJK font on the
// desktop); a font file that is missing falls back to it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/backend/TextService.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Label : public Node {
public:
    Label() = default;

    static std::shared_ptr<Label> create();
    static std::shared_ptr<Label> createWithTTF(std::string_view text, std::string_view fontFile, float fontSize,
                                                Size dimensions = {}, TextAlign hAlign = TextAlign::Left,
                                                TextVAlign vAlign = TextVAlign::Top);
    static std::shared_ptr<Label> createWithSystemFont(std::string_view text, std::string_view font, float fontSize,
                                                       Size dimensions = {}, TextAlign hAlign = TextAlign::Left,
                                                       TextVAlign vAlign = TextVAlign::Top);

    void setString(std::string_view text);
    const std::string& getString() const { return _text; }
    void setFontFile(std::string_view file);
    const std::string& getFontFile() const { return _style.font; }
    void setFontSize(float size);
    float getFontSize() const { return _style.size; }
    void setSystemFontSize(float size) { setFontSize(size); }
    void setTextColor(Color4B color);
    Color4B getTextColor() const { return _style.color; }
    void enableOutline(Color4B color, int size);
    void disableOutline() { enableOutline(_style.outlineColor, 0); }
    int getOutlineSize() const { return _style.outlineSize; }
    Color4B getOutlineColor() const { return _style.outlineColor; }

    // A box of (width, height); 0 leaves that side to the text. A width wraps the text.
    void setDimensions(float width, float height);
    Size getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    // Wraps at this width without fixing the box.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _maxLineWidth; }
    void setHorizontalAlignment(TextAlign align);
    void setVerticalAlignment(TextVAlign align);
    void setAlignment(TextAlign h, TextVAlign v = TextVAlign::Top) {
        setHorizontalAlignment(h);
        setVerticalAlignment(v);
    }
    TextAlign getHorizontalAlignment() const { return _style.align; }
    TextVAlign getVerticalAlignment() const { return _vAlign; }

    // The laid-out text's own size (inside the box).
    Size getTextSize() const { return _textSize; }
    // Where the text lands in node space.
    Rect getTextRect() const;
    // The style handed to the text service.
    const TextStyle& getStyle() const { return _style; }
    const Texture2DPtr& getTexture() const { return _texture; }
    // Renders now if the text changed (normally done at draw).
    void updateTexture();

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;
    // The text's rect of a plain label (a subclass tells its own or stays unknown).
    DrawBox drawBox() const override;

private:
    void relayout();

    std::string _text;
    TextStyle _style;
    Size _dimensions;
    float _maxLineWidth = 0.0f;
    TextVAlign _vAlign = TextVAlign::Top;
    Size _textSize;
    Texture2DPtr _texture;
    bool _textureDirty = true;
};

using LabelPtr = std::shared_ptr<Label>;

}  // namespace engine
