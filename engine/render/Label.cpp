/*
 * Lays out text through the backend's text service and draws it as one textured quad. Setters that
 * affect measurement go through relayout, which updates the text size and content size and marks
 * the texture stale; the others mark it stale or just report a changed drawing. The texture is
 * rendered later, when draw calls updateTexture. Both steps ask the current director for the
 * service, so text set before a service exists has zero size until another relayout or a render
 * corrects it.
 */
#include "engine/render/Label.h"

#include <cmath>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/render/ResourceFiles.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

TextService* textService() {
    Director* d = Director::current();
    return d ? d->getTextService() : nullptr;
}

}  // namespace

std::shared_ptr<Label> Label::create() {
    return std::make_shared<Label>();
}

std::shared_ptr<Label> Label::createWithTTF(std::string_view text, std::string_view fontFile, float fontSize,
                                            Size dimensions, TextAlign hAlign, TextVAlign vAlign) {
    auto l = std::make_shared<Label>();
    l->_style.font = std::string(fontFile);
    // An unusable size becomes 20 here, whereas setFontSize rejects it and keeps the old one.
    l->_style.size = std::isfinite(fontSize) && fontSize > 0 ? fontSize : 20.0f;
    l->_style.align = hAlign;
    l->_vAlign = vAlign;
    l->_dimensions = {std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height)};
    l->_text = std::string(text);
    // The fields are written directly above so that the text is measured once, with all of them in
    // place.
    l->relayout();
    return l;
}

std::shared_ptr<Label> Label::createWithSystemFont(std::string_view text, std::string_view font, float fontSize,
                                                   Size dimensions, TextAlign hAlign, TextVAlign vAlign) {
    // System font names ("Arial") are not files: the backend's default font stands in.
    const bool isFile = font.find('.') != std::string_view::npos;
    // A dot marks a file: "arial.ttf" is passed on, "Arial" becomes an empty font name.
    return createWithTTF(text, isFile ? font : std::string_view{}, fontSize, dimensions, hAlign, vAlign);
}

void Label::setString(std::string_view text) {
    // Unchanged text costs no measurement, so this can be called repeatedly with the same string.
    if (text == _text) return;
    _text = std::string(text);
    relayout();
}

void Label::setFontFile(std::string_view file) {
    _style.font = std::string(file);
    relayout();
}

void Label::setFontSize(float size) {
    if (!(std::isfinite(size) && size > 0)) {
        logError("Label: font size {} is not valid", size);
        return;
    }
    _style.size = size;
    relayout();
}

void Label::setTextColor(Color4B color) {
    _style.color = color;
    _textureDirty = true;
}

void Label::enableOutline(Color4B color, int size) {
    _style.outlineColor = color;
    // Size 0 means no outline, which is what disableOutline passes. The text is measured again
    // with the new outline.
    _style.outlineSize = std::clamp(size, 0, 64);
    relayout();
}

void Label::setDimensions(float width, float height) {
    _dimensions = {std::isfinite(width) ? std::max(0.0f, width) : 0.0f,
                   std::isfinite(height) ? std::max(0.0f, height) : 0.0f};
    relayout();
}

void Label::setMaxLineWidth(float width) {
    _maxLineWidth = std::isfinite(width) ? std::max(0.0f, width) : 0.0f;
    relayout();
}

void Label::setHorizontalAlignment(TextAlign align) {
    _style.align = align;
    // Horizontal alignment is part of the style given to renderText, so the texture is redone;
    // vertical alignment just moves the rect.
    _textureDirty = true;
    drawingChanged();
}

void Label::setVerticalAlignment(TextVAlign align) {
    _vAlign = align;
    drawingChanged();
}

void Label::relayout() {
    drawingChanged();
    // A box width takes precedence over the maximum line width, and 0 in both means no wrapping
    // width. This must be set before the style is copied for measuring.
    _style.maxWidth = _dimensions.width > 0 ? _dimensions.width : _maxLineWidth;
    _textureDirty = true;
    TextService* text = textService();
    if (text && !_text.empty()) {
        TextStyle measured = _style;
        // The full path goes into a copy, so getFontFile keeps returning the name the caller gave.
        measured.font = _style.font.empty() ? std::string{} : ResourceFiles::fullPath(_style.font);
        _textSize = text->measureText(_text, measured);
    } else {
        _textSize = {};
    }
    // Each box side overrides the text's side when positive: text of 80x24 in a box of 200x0 gives
    // a content size of 200x24.
    Size content = _textSize;
    if (_dimensions.width > 0) content.width = _dimensions.width;
    if (_dimensions.height > 0) content.height = _dimensions.height;
    setContentSize(content);
}

// The origin is the bottom left. Text of 80x24 in a 200x100 box starts at x 0, 60 or 120 for left,
// center or right, and at y 76, 38 or 0 for top, center or bottom. Text larger than the box can
// give negative offsets.
Rect Label::getTextRect() const {
    const Size box = getContentSize();
    float x = 0;
    if (_style.align == TextAlign::Center) x = (box.width - _textSize.width) * 0.5f;
    if (_style.align == TextAlign::Right) x = box.width - _textSize.width;
    float y = box.height - _textSize.height;  // top
    if (_vAlign == TextVAlign::Center) y = (box.height - _textSize.height) * 0.5f;
    if (_vAlign == TextVAlign::Bottom) y = 0;
    return {x, y, _textSize.width, _textSize.height};
}

void Label::updateTexture() {
    if (!_textureDirty) return;
    // Cleared before the early returns, so a failed render is not retried at each draw but waits
    // for the next change. The old texture goes first, so emptied text leaves nothing on screen.
    _textureDirty = false;
    _texture.reset();
    TextService* text = textService();
    if (!text || _text.empty()) return;
    TextStyle style = _style;
    style.font = _style.font.empty() ? std::string{} : ResourceFiles::fullPath(_style.font);
    TextImage image = text->renderText(_text, style);
    if (!image.texture.valid()) return;
    _texture = Texture2D::adopt(image.texture);
    if (!(image.size == _textSize)) {
        // The service may round differently when rendering: follow what it drew.
        _textSize = image.size;
        drawingChanged();
    }
}

Node::DrawBox Label::drawBox() const {
    // The exact type is compared because a subclass may draw something else; it gets the default
    // box unless it overrides this.
    if (typeid(*this) != typeid(Label)) return {};
    if (_text.empty()) return {DrawBox::Kind::Nothing, {}};
    return {DrawBox::Kind::Box, getTextRect()};
}

void Label::draw(Renderer& renderer, const AffineTransform& toWorld) {
    updateTexture();
    if (!_texture) return;
    QuadCommand q;
    q.texture = _texture->getName();
    q.rect = getTextRect();
    q.transform = toWorld;
    // This tint comes on top of the text colour, which was already handed to the service in the
    // style.
    q.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    renderer.drawQuad(q);
}

}  // namespace engine
