/*
 * Draws a background and, while selected, a cross over it, each in the form that fits the current
 * state. The abstract class owns the images, the selected flag and the drawing; CheckBox adds the
 * flip on a click and the callback. Only the background feeds the size, so loading or resolving it
 * reports a size change. Calling setSelected from code changes the look without running the
 * callback.
 */
#include "engine/ui/CheckBox.h"

#include <utility>

namespace engine {

AbstractCheckButton::AbstractCheckButton() {
    _ignoreSize = true;
    setTouchEnabled(true);
}

void AbstractCheckButton::loadTextures(std::string background, std::string backgroundSelected, std::string cross,
                                       std::string backgroundDisabled, std::string crossDisabled, TextureResType type) {
    loadTextureBackGround(std::move(background), type);
    loadTextureBackGroundSelected(std::move(backgroundSelected), type);
    loadTextureFrontCross(std::move(cross), type);
    loadTextureBackGroundDisabled(std::move(backgroundDisabled), type);
    loadTextureFrontCrossDisabled(std::move(crossDisabled), type);
}

void AbstractCheckButton::loadTextureBackGround(std::string path, TextureResType type) {
    _background.load(std::move(path), type);
    rendererSizeChanged();
}

void AbstractCheckButton::loadTextureBackGroundSelected(std::string path, TextureResType type) {
    _backgroundSelected.load(std::move(path), type);
}

void AbstractCheckButton::loadTextureFrontCross(std::string path, TextureResType type) {
    _cross.load(std::move(path), type);
}

void AbstractCheckButton::loadTextureBackGroundDisabled(std::string path, TextureResType type) {
    _backgroundDisabled.load(std::move(path), type);
}

void AbstractCheckButton::loadTextureFrontCrossDisabled(std::string path, TextureResType type) {
    _crossDisabled.load(std::move(path), type);
}

void AbstractCheckButton::setSelected(bool selected) {
    _selected = selected;
}

void AbstractCheckButton::prepareToDraw() {
    // Images still unresolved are tried again on each call.
    for (UiImage* image : {&_background, &_backgroundSelected, &_cross, &_backgroundDisabled, &_crossDisabled}) {
        if (!image->empty() && !image->isResolved()) {
            image->resolve();
            if (image == &_background) rendererSizeChanged();
        }
    }
}

void AbstractCheckButton::draw(Renderer& renderer, const AffineTransform& toWorld) {
    const Size s = getContentSize();
    AffineTransform t = toWorld;
    // A zoom scale of 0 skips the extra matrices. With 0.1 a box 40 wide is drawn from -2 to 42,
    // about its centre.
    if (isHighlighted() && _zoomScale != 0.0f) {
        const float k = 1.0f + _zoomScale;
        t = toWorld * AffineTransform::translation(s.width * 0.5f, s.height * 0.5f) * AffineTransform::scaling(k, k) *
            AffineTransform::translation(-s.width * 0.5f, -s.height * 0.5f);
    }
    const Rect box(0, 0, s.width, s.height);
    const ImageDrawOptions o = imageOptions();
    const bool bright = isBright();
    const UiImage* bg = &_background;
    // The two conditions exclude each other, since one needs bright and the other its absence. A
    // form that was not loaded falls back to the plain background.
    if (!bright && !_backgroundDisabled.empty()) bg = &_backgroundDisabled;
    if (bright && isHighlighted() && !_backgroundSelected.empty()) bg = &_backgroundSelected;
    drawUiImage(renderer, *bg, box, t, o);
    // The cross has a disabled form but no pressed one. Sharing the box and transform keeps it
    // aligned with the background while zoomed.
    if (_selected) drawUiImage(renderer, !bright && !_crossDisabled.empty() ? _crossDisabled : _cross, box, t, o);
}

void AbstractCheckButton::copySpecialProperties(const Widget& model) {
    const auto* m = dynamic_cast<const AbstractCheckButton*>(&model);
    if (!m) return;
    // Written to the field and not through the virtual setSelected, so an override's side effects
    // do not run during copying.
    _selected = m->_selected;
    _zoomScale = m->_zoomScale;
    for (auto [dst, src] :
         {std::pair{&_background, &m->_background}, std::pair{&_backgroundSelected, &m->_backgroundSelected},
          std::pair{&_cross, &m->_cross}, std::pair{&_backgroundDisabled, &m->_backgroundDisabled},
          std::pair{&_crossDisabled, &m->_crossDisabled}}) {
        if (!src->empty()) dst->load(src->path(), src->type());
    }
}

CheckBox::CheckBox() = default;

std::shared_ptr<CheckBox> CheckBox::create(std::string background, std::string cross, TextureResType type) {
    auto box = create();
    // The empty slots are the selected background, the disabled background and the disabled cross,
    // so draw uses the two plain images in every state.
    box->loadTextures(std::move(background), {}, std::move(cross), {}, {}, type);
    return box;
}

void CheckBox::onReleasedInside() {
    // The flip comes first, so the handler sees the new state through isSelected and in the event
    // type.
    setSelected(!_selected);
    if (_callback) {
        // The copy keeps the function alive while it runs: a handler may call releaseListeners or
        // addEventListener, which would otherwise destroy it in the middle of its own call.
        Callback fn = _callback;
        fn(this, _selected ? EventType::Selected : EventType::Unselected);
    }
}

void CheckBox::copySpecialProperties(const Widget& model) {
    AbstractCheckButton::copySpecialProperties(model);
    // The clone gets a copy of the handler and passes itself as sender. A model that is some other
    // check button still gives its images and state, but no callback.
    if (const auto* m = dynamic_cast<const CheckBox*>(&model)) _callback = m->_callback;
}

}  // namespace engine
