/*
 * Draws the node's content rectangle as one untextured quad in its displayed colour, opacity and
 * blend mode.
 */
#include "engine/render/LayerColor.h"

#include "engine/scene/Director.h"

namespace engine {

LayerColor::LayerColor() {
    Director* d = Director::current();
    // Without a director the size falls back to 1136x640.
    setContentSize(d ? d->getWinSize() : Size{1136, 640});
}

std::shared_ptr<LayerColor> LayerColor::create() {
    return std::make_shared<LayerColor>();
}

std::shared_ptr<LayerColor> LayerColor::create(Color4B color) {
    auto l = std::make_shared<LayerColor>();
    l->setColor(color.rgb());
    // Alpha is kept as node opacity, so later opacity changes replace it.
    l->setOpacity(color.a);
    return l;
}

std::shared_ptr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
    // The colour overload first applies the default size, which is then replaced.
    auto l = create(color);
    l->setContentSize({width, height});
    return l;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& toWorld) {
    const Size size = getContentSize();
    if (size.empty()) return;
    QuadCommand q;
    q.rect = {0, 0, size.width, size.height};
    q.transform = toWorld;
    q.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    q.blend = _blend;
    renderer.drawQuad(q);
}

}  // namespace engine
