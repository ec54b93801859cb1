/*
 * Shows one image over the widget's content box. Loading it, or resolving it later in
 * prepareToDraw, reports a size change so that a widget following its content can adapt before
 * draw reads the size.
 */
#include "engine/ui/ImageView.h"

#include <utility>

namespace engine {

ImageView::ImageView() {
    _ignoreSize = true;
}

std::shared_ptr<ImageView> ImageView::create(std::string path, TextureResType type) {
    auto view = create();
    view->loadTexture(std::move(path), type);
    return view;
}

void ImageView::loadTexture(std::string path, TextureResType type) {
    // Repeating the current image is skipped once it is resolved, as is clearing an already empty
    // one. The same path still unresolved is loaded again.
    if (path == _image.path() && type == _image.type() && (_image.isResolved() || path.empty())) return;
    _image.load(std::move(path), type);
    rendererSizeChanged();
}

void ImageView::setScale9Enabled(bool enabled) {
    if (_scale9 == enabled) return;
    _scale9 = enabled;
    // Only switching on touches the size mode; switching off leaves the size fixed.
    if (enabled) ignoreContentAdaptWithSize(false);
}

void ImageView::prepareToDraw() {
    if (!_image.empty() && !_image.isResolved()) {
        _image.resolve();
        rendererSizeChanged();
    }
}

void ImageView::draw(Renderer& renderer, const AffineTransform& toWorld) {
    const Size s = getContentSize();
    ImageDrawOptions o = imageOptions();
    o.scale9 = _scale9;
    o.capInsets = _capInsets;
    o.blend = _blend;
    drawUiImage(renderer, _image, Rect(0, 0, s.width, s.height), toWorld, o);
}

void ImageView::copySpecialProperties(const Widget& model) {
    const auto* m = dynamic_cast<const ImageView*>(&model);
    if (!m) return;
    _scale9 = m->_scale9;
    _capInsets = m->_capInsets;
    _blend = m->_blend;
    if (!m->_image.empty()) _image.load(m->_image.path(), m->_image.type());
}

}  // namespace engine
