/*
 * Holds a string and style in a text renderer and keeps the widget's size and the wrap width in
 * step. While the widget adapts, the text determines its size and the wrap width is 0; with a
 * fixed area, the area's width determines the wrapping. Changes that affect the measure therefore
 * end in rendererSizeChanged, and changes of the area go through updateWrapWidth.
 */
#include "engine/ui/Text.h"

#include <utf8.h>

#include <utility>

namespace engine {

Text::Text() {
    _ignoreSize = true;
}

std::shared_ptr<Text> Text::create(std::string text, std::string font, float size) {
    auto t = create();
    TextStyle& s = t->_text.editStyle();
    // Font and size are set before the string, so the size update in setString measures with them.
    s.font = std::move(font);
    s.size = size;
    t->setString(std::move(text));
    return t;
}

void Text::setString(std::string text) {
    if (text == _text.getString()) return;
    _text.setString(std::move(text));
    rendererSizeChanged();
}

std::size_t Text::getStringLength() const {
    const std::string& s = _text.getString();
    std::string valid;
    // utf8::distance throws on malformed input, so bad sequences are replaced first. It counts
    // code points: a two-byte letter counts as one.
    utf8::replace_invalid(s.begin(), s.end(), std::back_inserter(valid));
    return static_cast<std::size_t>(utf8::distance(valid.begin(), valid.end()));
}

void Text::setFontSize(float size) {
    _text.editStyle().size = size;
    rendererSizeChanged();
}

void Text::setFontName(std::string font) {
    _text.editStyle().font = std::move(font);
    rendererSizeChanged();
}

void Text::setTextHorizontalAlignment(TextAlign align) {
    _text.editStyle().align = align;
}

void Text::setTextAreaSize(Size size) {
    if (size.empty()) {
        ignoreContentAdaptWithSize(true);
        return;
    }
    // Adapting must be off first, because updateWrapWidth takes the area's width only then.
    ignoreContentAdaptWithSize(false);
    setContentSize(size);
    updateWrapWidth();
}

Size Text::getTextAreaSize() const {
    return _ignoreSize ? Size() : getContentSize();
}

void Text::enableOutline(Color4B color, int size) {
    TextStyle& s = _text.editStyle();
    s.outlineColor = color;
    // Size 0 stands for no outline, so zero or a negative size becomes 1 and enabling always shows
    // in isOutlineEnabled.
    s.outlineSize = size > 0 ? size : 1;
    rendererSizeChanged();
}

void Text::disableEffect() {
    _text.editStyle().outlineSize = 0;
    rendererSizeChanged();
}

void Text::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    // The wrap width changes what the text measures; adapt again to the new measure.
    updateWrapWidth();
    rendererSizeChanged();
}

void Text::onSizeChanged() {
    // The wrap width is renewed before the base class reacts, so anything measured there uses the
    // new width.
    updateWrapWidth();
    Widget::onSizeChanged();
}

void Text::updateWrapWidth() {
    const float wanted = _ignoreSize ? 0.0f : getContentSize().width;
    // Runs at each resize; comparing first leaves the style alone when, say, only the height
    // changed.
    if (_text.getStyle().maxWidth != wanted) _text.editStyle().maxWidth = wanted;
}

void Text::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (_text.getString().empty()) return;
    const Size area = getContentSize();
    const Size ts = _text.size();
    float x = 0.0f;
    float y = 0.0f;
    // Offsets are from the area's bottom left. Text of 120 by 20 in an area of 200 by 50, centred
    // and at the top, lands at x = 40, y = 30. Text 240 wide would start at x = -20 and run over
    // both sides.
    if (!_ignoreSize) {
        switch (_text.getStyle().align) {
            case TextAlign::Left:
                break;
            case TextAlign::Center:
                x = (area.width - ts.width) * 0.5f;
                break;
            case TextAlign::Right:
                x = area.width - ts.width;
                break;
        }
        switch (_vAlign) {
            case TextVAlign::Top:
                y = area.height - ts.height;
                break;
            case TextVAlign::Center:
                y = (area.height - ts.height) * 0.5f;
                break;
            case TextVAlign::Bottom:
                break;
        }
    }
    const Color3B tint = getDisplayedColor();
    // The text colour is multiplied channel by channel with the node's displayed colour, and its
    // alpha with the displayed opacity, so fading a parent fades the glyphs too.
    const Color4B color(multiplyChannel(_textColor.r, tint.r), multiplyChannel(_textColor.g, tint.g),
                        multiplyChannel(_textColor.b, tint.b), multiplyChannel(_textColor.a, getDisplayedOpacity()));
    _text.draw(renderer, Vec2(x, y), toWorld, color, getProgram());
}

void Text::copySpecialProperties(const Widget& model) {
    const auto* m = dynamic_cast<const Text*>(&model);
    if (!m) return;
    _text.setStyle(m->_text.getStyle());
    _text.setString(m->_text.getString());
    _textColor = m->_textColor;
    _vAlign = m->_vAlign;
}

}  // namespace engine
