/*
 * Picks one of three images by the button's state and draws it with an optional title on top. The
 * normal image sets the natural size, or the title does when no normal image is set, so loading
 * that image or changing the text, font or font size without one calls rendererSizeChanged. Images
 * still pending after loading are resolved in prepareToDraw, which reports the size again for the
 * normal one. draw then lays out everything from getContentSize.
 */
#include "engine/ui/Button.h"

#include <utility>

namespace engine {

Button::Button() {
    _ignoreSize = true;
    TextStyle style;
    style.size = 14.0f;
    style.align = TextAlign::Center;
    _title.setStyle(style);
    setTouchEnabled(true);
}

std::shared_ptr<Button> Button::create(std::string normal, std::string pressed, std::string disabled,
                                       TextureResType type) {
    auto button = create();
    button->loadTextures(std::move(normal), std::move(pressed), std::move(disabled), type);
    return button;
}

void Button::loadTextures(std::string normal, std::string pressed, std::string disabled, TextureResType type) {
    loadTextureNormal(std::move(normal), type);
    loadTexturePressed(std::move(pressed), type);
    loadTextureDisabled(std::move(disabled), type);
}

// Of the three images only this one feeds getVirtualRendererSize, so only this loader reports a
// size change; the other two are drawn into the same box.
void Button::loadTextureNormal(std::string path, TextureResType type) {
    _normal.load(std::move(path), type);
    rendererSizeChanged();
}

void Button::loadTexturePressed(std::string path, TextureResType type) {
    _pressed.load(std::move(path), type);
}

void Button::loadTextureDisabled(std::string path, TextureResType type) {
    _disabled.load(std::move(path), type);
}

// Switching on stops the size from following the image. Switching off does not undo that: the
// caller has to turn content adaptation on again.
void Button::setScale9Enabled(bool enabled) {
    if (_scale9 == enabled) return;
    _scale9 = enabled;
    if (enabled) ignoreContentAdaptWithSize(false);
}

void Button::setTitleText(std::string text) {
    _title.setString(std::move(text));
    // With a normal image set, the title has no say in the size.
    if (_normal.empty()) rendererSizeChanged();
}

void Button::setTitleColor(Color3B color) {
    _titleColor = color;
}

void Button::setTitleFontSize(float size) {
    _title.editStyle().size = size;
    if (_normal.empty()) rendererSizeChanged();
}

void Button::setTitleFontName(std::string font) {
    _title.editStyle().font = std::move(font);
    if (_normal.empty()) rendererSizeChanged();
}

// The horizontal value is kept twice: in the style for the text itself, and in _titleH, from which
// getTitleBox places the box.
void Button::setTitleAlignment(TextAlign horizontal, TextVAlign vertical) {
    _titleH = horizontal;
    _titleV = vertical;
    _title.editStyle().align = horizontal;
}

void Button::setTitleOutline(Color4B color, int size) {
    TextStyle& s = _title.editStyle();
    s.outlineColor = color;
    s.outlineSize = size;
}

// A normal image that is set but not yet resolved already takes precedence over the title.
Size Button::getVirtualRendererSize() const {
    if (!_normal.empty()) return _normal.size();
    return _title.size();
}

void Button::prepareToDraw() {
    bool changed = false;
    for (UiImage* image : {&_normal, &_pressed, &_disabled}) {
        if (!image->empty() && !image->isResolved()) {
            image->resolve();
            changed = changed || image == &_normal;
        }
    }
    if (changed) rendererSizeChanged();
}

namespace {
// A function-local static is built on first use, so the name can be set during static
// initialisation of other files. All buttons share it.
std::string& disabledLook() {
    static std::string name;
    return name;
}
}  // namespace

void Button::setDisabledLook(std::string programName) {
    disabledLook() = std::move(programName);
}

bool Button::looksDisabled() const {
    return !isBright() || !isEnabled();
}

// The disabled state is tested first, so a highlighted button that is also disabled does not show
// its pressed image. The result may be an empty image, as for a button with only a title.
const UiImage& Button::currentImage() const {
    if (looksDisabled()) return _disabled.empty() ? _normal : _disabled;
    if (isHighlighted() && !_pressed.empty()) return _pressed;
    return _normal;
}

void Button::draw(Renderer& renderer, const AffineTransform& toWorld) {
    const Size s = getContentSize();
    const UiImage& image = currentImage();
    const bool pressed = !looksDisabled() && isHighlighted();
    // Zoom about the centre: the whole button with the pressed action, the
    // normal image alone when there is no pressed image.
    const float zoom = 1.0f + _zoomScale;
    // The rightmost factor applies first: centre to origin, scale, then back. With width 100 and k
    // 1.1 the left edge goes from 0 to -5 and the right edge from 100 to 105.
    auto zoomed = [&](float k) {
        return AffineTransform::translation(s.width * 0.5f, s.height * 0.5f) * AffineTransform::scaling(k, k) *
               AffineTransform::translation(-s.width * 0.5f, -s.height * 0.5f);
    };
    const AffineTransform whole = pressed && _pressedAction ? toWorld * zoomed(zoom) : toWorld;
    // This differs from the whole transform in one case: the normal image grows under a title that
    // keeps its size. With a pressed image and no pressed action nothing is zoomed, and the change
    // of image alone shows the press.
    const AffineTransform imageTransform =
        pressed && !_pressedAction && _pressed.empty() && !_normal.empty() ? toWorld * zoomed(zoom) : whole;

    ImageDrawOptions o = imageOptions();
    o.scale9 = _scale9;
    o.capInsets = _capInsets;
    // Applies only where the normal image stands in for a missing disabled one. The title below is
    // drawn with getProgram(), so this look does not reach it.
    if (looksDisabled() && _disabled.empty() && o.program == kStandardProgram && !disabledLook().empty()) {
        o.program = renderer.registerProgram(disabledLook());
    }
    drawUiImage(renderer, image, Rect(0, 0, s.width, s.height), imageTransform, o);

    if (_title.getString().empty()) return;
    const Rect box = getTitleBox();
    const Color3B tint = getDisplayedColor();
    const Color4B color(multiplyChannel(_titleColor.r, tint.r), multiplyChannel(_titleColor.g, tint.g),
                        multiplyChannel(_titleColor.b, tint.b), getDisplayedOpacity());
    _title.draw(renderer, box.origin, whole, color, getProgram());
}

// The y axis points up, so Top is the larger y. A 60 by 20 title in a 100 by 40 button sits at
// (20, 10) when centred, at x 40 for Right and y 20 for Top. A title wider than the button gets a
// negative x when centred and overhangs both sides equally.
Rect Button::getTitleBox() const {
    if (_title.getString().empty()) return {};
    const Size s = getContentSize();
    const Size ts = _title.size();
    float x = (s.width - ts.width) * 0.5f;
    if (_titleH == TextAlign::Left) x = 0.0f;
    if (_titleH == TextAlign::Right) x = s.width - ts.width;
    float y = (s.height - ts.height) * 0.5f;
    if (_titleV == TextVAlign::Top) y = s.height - ts.height;
    if (_titleV == TextVAlign::Bottom) y = 0.0f;
    return Rect(x, y, ts.width, ts.height);
}

void Button::copySpecialProperties(const Widget& model) {
    const auto* m = dynamic_cast<const Button*>(&model);
    if (!m) return;
    _scale9 = m->_scale9;
    _capInsets = m->_capInsets;
    _pressedAction = m->_pressedAction;
    _zoomScale = m->_zoomScale;
    _titleColor = m->_titleColor;
    _titleH = m->_titleH;
    _titleV = m->_titleV;
    _title.setStyle(m->_title.getStyle());
    _title.setString(m->_title.getString());
    // Images are loaded again by path and type; a slot that is empty in the model leaves this
    // button's own image in place.
    if (!m->_normal.empty()) _normal.load(m->_normal.path(), m->_normal.type());
    if (!m->_pressed.empty()) _pressed.load(m->_pressed.path(), m->_pressed.type());
    if (!m->_disabled.empty()) _disabled.load(m->_disabled.path(), m->_disabled.type());
}

}  // namespace engine
