/*
 * Draws a share of one image as a progress bar. An image that loadTexture left unresolved is
 * resolved in prepareToDraw, and draw then hands the percent, direction and scale-9 settings to
 * drawUiImagePart.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/GLProgram.h"
#include "engine/ui/UiImageUniforms.h"

namespace engine {

LoadingBar::LoadingBar() {
    _ignoreSize = true;
}

std::shared_ptr<LoadingBar> LoadingBar::create(std::string texture, TextureResType type, float percent) {
    auto bar = create();
    bar->loadTexture(std::move(texture), type);
    bar->setPercent(percent);
    return bar;
}

void LoadingBar::loadTexture(std::string path, TextureResType type) {
    _image.load(std::move(path), type);
    rendererSizeChanged();
}

void LoadingBar::setPercent(float percent) {
    // std::clamp would let NaN through, because comparisons with it are false, so NaN is tested
    // first. 140 becomes 100 and -5 becomes 0.
    _percent = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::setScale9Enabled(bool enabled) {
    if (_scale9 == enabled) return;
    _scale9 = enabled;
    // Stretching needs a size other than the image's own, so the bar stops following the image.
    // Turning scale-9 off leaves that setting as it is.
    if (enabled) ignoreContentAdaptWithSize(false);
}

void LoadingBar::prepareToDraw() {
    if (!_image.empty() && !_image.isResolved()) {
        _image.resolve();
        // getVirtualRendererSize reports the image's size, so the widget is told again once the
        // image is resolved.
        rendererSizeChanged();
    }
}

void LoadingBar::draw(Renderer& renderer, const AffineTransform& toWorld) {
    const Size s = getContentSize();
    ImageDrawOptions o = imageOptions();
    o.scale9 = _scale9;
    o.capInsets = _capInsets;
    const std::vector<ProgramUniform>* uniforms = nullptr;
    if (_programState) {
        o.program = _programState->programIdFor(renderer);
        if (!_programState->getUniforms().empty()) uniforms = &_programState->getUniforms();
    }
    // The percent becomes a fraction: 25 is passed as 0.25.
    drawUiImagePart(renderer, _image, Rect(0, 0, s.width, s.height), _percent / 100.0f, _direction == Direction::Right,
                    toWorld, o, uniforms);
}

void LoadingBar::copySpecialProperties(const Widget& model) {
    const auto* m = dynamic_cast<const LoadingBar*>(&model);
    if (!m) return;
    _capInsets = m->_capInsets;
    _percent = m->_percent;
    _direction = m->_direction;
    _scale9 = m->_scale9;
    _programState = m->_programState;
    if (!m->_image.empty()) _image.load(m->_image.path(), m->_image.type());
}

}  // namespace engine
