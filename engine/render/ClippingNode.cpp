/*
 * Wraps the drawing of the children in one clip, either the stencil's shape or a rectangle.
 * visit() takes the box from getClipRect(), tries the renderer's stencil pass when a shape is
 * wanted, and otherwise pushes the box.
 */
#include "engine/render/ClippingNode.h"

#include "engine/backend/Renderer.h"
#include "engine/base/Log.h"

namespace engine {

std::shared_ptr<ClippingNode> ClippingNode::create() {
    return std::make_shared<ClippingNode>();
}

std::shared_ptr<ClippingNode> ClippingNode::create(NodePtr stencil) {
    auto c = std::make_shared<ClippingNode>();
    c->setStencil(std::move(stencil));
    return c;
}

void ClippingNode::setInverted(bool inverted) {
    if (inverted) logWarning("ClippingNode: inverted clipping is not supported; clipping stays normal");
}

std::optional<Rect> ClippingNode::getClipRect() const {
    const AffineTransform& toWorld = getNodeToWorldTransform();
    if (_region) return toWorld.apply(*_region);
    if (!_stencil) return std::nullopt;
    const Size s = _stencil->getContentSize();
    const AffineTransform stencilToWorld = toWorld * _stencil->getNodeToParentTransform();
    return stencilToWorld.apply(Rect{0, 0, s.width, s.height});
}

void ClippingNode::visit(Renderer& renderer) {
    if (!isVisible()) return;
    const auto clip = getClipRect();
    bool shape = false;
    if (clip && clipsToShape()) {
        // The stencil draws where its own parents put it; the placement moves
        // that into this node's space.
        const AffineTransform inHere = getNodeToWorldTransform() * _stencil->getNodeToParentTransform();
        // Example with shifts along x: a stencil at 10 under a parent at 100 draws at 110; with
        // this node at 300 it belongs at 310, so the placement shifts by 200.
        const AffineTransform placement = inHere * _stencil->getNodeToWorldTransform().inverted();
        shape = renderer.beginStencil(*clip, _alphaThreshold, placement);
        if (shape) {
            _stencil->visit(renderer);
            renderer.beginStencilContent();
        }
    }
    // Also taken when beginStencil() returns false. The same two values choose the closing call
    // below, so the clip that was opened is the one closed.
    if (clip && !shape) renderer.pushClip(*clip);
    Node::visit(renderer);
    if (shape) {
        renderer.endStencil();
    } else if (clip) {
        renderer.popClip();
    }
}

}  // namespace engine
