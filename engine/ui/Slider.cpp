/*
 * Turns touches into a whole-number percent and draws a bar, a progress part and a ball from it.
 * The ball's position is never stored: drawing and hit testing both work it out from the percent,
 * the maximum and the content size. Touch handlers write the percent directly and report through
 * one callback, while the setters clamp it silently. Textures are loaded by path first and
 * resolved in prepareToDraw.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
constexpr float kDefaultBallSide = 20.0f;
}

Slider::Slider() {
    _ignoreSize = true;
    setTouchEnabled(true);
}

void Slider::loadBarTexture(std::string path, TextureResType type) {
    _bar.load(std::move(path), type);
    // The bar alone defines the widget's natural size (getVirtualRendererSize), so the other
    // loaders need no size update.
    rendererSizeChanged();
}

void Slider::loadProgressBarTexture(std::string path, TextureResType type) {
    _progress.load(std::move(path), type);
}

void Slider::loadSlidBallTextures(std::string normal, std::string pressed, std::string disabled, TextureResType type) {
    loadSlidBallTextureNormal(std::move(normal), type);
    loadSlidBallTexturePressed(std::move(pressed), type);
    loadSlidBallTextureDisabled(std::move(disabled), type);
}

void Slider::loadSlidBallTextureNormal(std::string path, TextureResType type) {
    _ballNormal.load(std::move(path), type);
}

void Slider::loadSlidBallTexturePressed(std::string path, TextureResType type) {
    _ballPressed.load(std::move(path), type);
}

void Slider::loadSlidBallTextureDisabled(std::string path, TextureResType type) {
    _ballDisabled.load(std::move(path), type);
}

void Slider::setScale9Enabled(bool enabled) {
    if (_scale9 == enabled) return;
    _scale9 = enabled;
    // A nine-patch is meant to stretch to a given box, so turning it on stops the widget from
    // taking the bar's own size.
    if (enabled) ignoreContentAdaptWithSize(false);
}

void Slider::setPercent(int percent) {
    // std::clamp needs its lower bound not above the upper one; setMaxPercent keeps the maximum at
    // 1 or more, so that holds.
    _percent = std::clamp(percent, 0, _maxPercent);
}

void Slider::setMaxPercent(int maxPercent) {
    // The floor of 1 also protects the divisions by the maximum in ballRect and draw.
    _maxPercent = std::max(1, maxPercent);
    _percent = std::min(_percent, _maxPercent);
}

Size Slider::ballSize() const {
    Size s = _ballNormal.size();
    // A ball without a known size, for instance with no texture loaded, still gets a 20 by 20 box,
    // so it can be grabbed.
    if (s.empty()) s = Size(kDefaultBallSide, kDefaultBallSide);
    return s;
}

Rect Slider::ballRect() const {
    const Size s = getContentSize();
    const Size b = ballSize();
    // The ball's centre travels the full width, so half the ball hangs over at either end: width
    // 200 at 25 of 100 gives x = 50, and a ball 20 wide spans 40 to 60.
    const float x = s.width * static_cast<float>(_percent) / static_cast<float>(_maxPercent);
    return Rect(x - b.width * 0.5f, s.height * 0.5f - b.height * 0.5f, b.width, b.height);
}

bool Slider::hitTest(Vec2 worldPoint) const {
    if (Widget::hitTest(worldPoint)) return true;
    return ballRect().containsPoint(convertToNodeSpace(worldPoint));
}

int Slider::percentAt(Vec2 worldPoint) const {
    const float w = getContentSize().width;
    // A bar without width would divide by zero below; it reads as percent 0.
    if (w <= 0.0f) return 0;
    const float x = std::clamp(convertToNodeSpace(worldPoint).x, 0.0f, w);
    // Rounds to the nearest step: x = 51.2 on a width of 200 with maximum 100 gives 25.6, so 26.
    // Touches past the ends were clamped to 0 or the maximum.
    return static_cast<int>(std::lround(x / w * static_cast<float>(_maxPercent)));
}

void Slider::dispatch(EventType type) {
    if (!_callback) return;
    // The handler may replace or clear _callback while it runs (releaseListeners does so); calling
    // a copy keeps the running function alive.
    Callback fn = _callback;
    fn(this, type);
}

bool Slider::onTouchBegan(Touch* touch, EventTouch* event) {
    if (!Widget::onTouchBegan(touch, event)) return false;
    dispatch(EventType::OnSlideBallDown);
    // Read after the down event, so a handler that moved or resized the slider, or set its
    // percent, is taken into account.
    const int p = percentAt(touch->getLocation());
    if (p != _percent) {
        _percent = p;
        dispatch(EventType::OnPercentChanged);
    }
    return true;
}

void Slider::onTouchMoved(Touch* touch, EventTouch* event) {
    Widget::onTouchMoved(touch, event);
    const int p = percentAt(touch->getLocation());
    if (p != _percent) {
        _percent = p;
        dispatch(EventType::OnPercentChanged);
    }
}

void Slider::onTouchEnded(Touch* touch, EventTouch* event) {
    Widget::onTouchEnded(touch, event);
    dispatch(EventType::OnSlideBallUp);
}

void Slider::onTouchCancelled(Touch* touch, EventTouch* event) {
    Widget::onTouchCancelled(touch, event);
    dispatch(EventType::OnSlideBallCancel);
}

void Slider::prepareToDraw() {
    for (UiImage* image : {&_bar, &_progress, &_ballNormal, &_ballPressed, &_ballDisabled}) {
        if (!image->empty() && !image->isResolved()) {
            image->resolve();
            // The bar's size may become known only on resolving, so the widget is measured again.
            if (image == &_bar) rendererSizeChanged();
        }
    }
}

void Slider::draw(Renderer& renderer, const AffineTransform& toWorld) {
    const Size s = getContentSize();
    const Rect box(0, 0, s.width, s.height);
    ImageDrawOptions o = imageOptions();
    o.scale9 = _scale9;
    o.capInsets = _capInsets;
    drawUiImage(renderer, _bar, box, toWorld, o);
    drawUiImagePart(renderer, _progress, box, static_cast<float>(_percent) / static_cast<float>(_maxPercent), false,
                    toWorld, o);
    const UiImage* ball = &_ballNormal;
    if (!isBright() && !_ballDisabled.empty()) ball = &_ballDisabled;
    // A missing pressed or disabled texture falls back to the normal ball.
    if (isBright() && isHighlighted() && !_ballPressed.empty()) ball = &_ballPressed;
    // The ball gets fresh options, so the bar's nine-patch setting and cap insets do not reach it.
    ImageDrawOptions bo = imageOptions();
    drawUiImage(renderer, *ball, ballRect(), toWorld, bo);
}

void Slider::copySpecialProperties(const Widget& model) {
    const auto* m = dynamic_cast<const Slider*>(&model);
    if (!m) return;
    _capInsets = m->_capInsets;
    _scale9 = m->_scale9;
    _maxPercent = m->_maxPercent;
    // Copied along with its maximum, the percent is already in range and needs no clamping.
    _percent = m->_percent;
    _callback = m->_callback;
    for (auto [dst, src] :
         {std::pair{&_bar, &m->_bar}, std::pair{&_progress, &m->_progress}, std::pair{&_ballNormal, &m->_ballNormal},
          std::pair{&_ballPressed, &m->_ballPressed}, std::pair{&_ballDisabled, &m->_ballDisabled}}) {
        if (!src->empty()) dst->load(src->path(), src->type());
    }
}

}  // namespace engine
