// A text label. While it adapts to its content (the default) its size is the
// size of the laid-out text and only '\n' breaks lines. With a text area
// (setTextAreaSize, or a fixed size) the text wraps at the area's width and is
// placed in the area by its horizontal and vertical alignment; text that does
// not fit runs over the area's edge.
#pragma once

#include <memory>
#include <string>

#include "engine/backend/TextService.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/Widget.h"

namespace engine {

class Text : public Widget {
public:
    Text();
    static std::shared_ptr<Text> create() { return std::make_shared<Text>(); }
    static std::shared_ptr<Text> create(std::string text, std::string font = {}, float size = 20.0f);

    void setString(std::string text);
    const std::string& getString() const { return _text.getString(); }
    // The same as setString / getString.
    void setText(std::string text) { setString(std::move(text)); }
    const std::string& getText() const { return getString(); }
    // The number of characters (not bytes).
    std::size_t getStringLength() const;

    void setFontSize(float size);
    float getFontSize() const { return _text.getStyle().size; }
    void setFontName(std::string font);
    const std::string& getFontName() const { return _text.getStyle().font; }
    // The colour of the glyphs (the node colour tints on top of it).
    void setTextColor(Color4B color) { _textColor = color; }
    Color4B getTextColor() const { return _textColor; }
    void setTextHorizontalAlignment(TextAlign align);
    TextAlign getTextHorizontalAlignment() const { return _text.getStyle().align; }
    void setTextVerticalAlignment(TextVAlign align) { _vAlign = align; }
    TextVAlign getTextVerticalAlignment() const { return _vAlign; }
    // A fixed area: the text wraps at its width. An empty size returns to adapting.
    void setTextAreaSize(Size size);
    Size getTextAreaSize() const;

    void enableOutline(Color4B color, int size = 1);
    void disableEffect();
    bool isOutlineEnabled() const { return _text.getStyle().outlineSize > 0; }
    Color4B getOutlineColor() const { return _text.getStyle().outlineColor; }
    int getOutlineSize() const { return _text.getStyle().outlineSize; }

    // The size of the laid-out text (wrapped at the area's width when there is one).
    Size getAutoRenderSize() const { return _text.size(); }
    Size getVirtualRendererSize() const override { return _text.size(); }
    void ignoreContentAdaptWithSize(bool ignore) override;
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    void onSizeChanged() override;
    WidgetPtr createCloneInstance() const override { return Text::create(); }
    void copySpecialProperties(const Widget& model) override;

private:
    void updateWrapWidth();

    TextRenderer _text;
    Color4B _textColor = Color4B::WHITE;
    TextVAlign _vAlign = TextVAlign::Top;
};

}  // namespace engine
