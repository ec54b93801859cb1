// A rectangle of one colour: its content size (default: the director's
// window size), tinted by its colour and opacity.
#pragma once

#include <memory>

#include "engine/backend/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class LayerColor : public Node {
public:
    LayerColor();
    static std::shared_ptr<LayerColor> create();
    static std::shared_ptr<LayerColor> create(Color4B color);
    static std::shared_ptr<LayerColor> create(Color4B color, float width, float height);

    void setBlendMode(BlendMode mode) { _blend = mode; }
    BlendMode getBlendMode() const { return _blend; }
    void changeWidthAndHeight(float w, float h) { setContentSize({w, h}); }

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    BlendMode _blend = BlendMode::Normal;
};

}  // namespace engine
