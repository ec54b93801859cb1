// Draws its children only inside a stencil or a rectangle.
//
// The stencil stands in this node's space (whether or not it has a parent of
// its own) and is not shown by the clipping. With an alpha threshold below 1
// the clip follows the stencil's shape: the pixels where its drawing is more
// opaque than the threshold (a round button clips to its round picture, not
// to its box), inside the stencil's bounding box. With the threshold at 1
// (the default), or on a renderer that cannot follow shapes (headless), the
// clip is the axis-aligned bounds, in design space, of the stencil's
// rectangle. A clipping region given directly replaces the stencil. Without
// either, nothing is clipped. A stencil without a parent is not part of the
// running tree, so actions on it do not run.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static std::shared_ptr<ClippingNode> create();
    static std::shared_ptr<ClippingNode> create(NodePtr stencil);

    void setStencil(NodePtr stencil) { _stencil = std::move(stencil); }
    const NodePtr& getStencil() const { return _stencil; }
    // A rectangle in this node's space; replaces the stencil's.
    void setClippingRegion(const Rect& region) { _region = region; }
    void clearClippingRegion() { _region.reset(); }
    // Below 1 the stencil's pixels count when their alpha is above it (0..1).
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float getAlphaThreshold() const { return _alphaThreshold; }
    // Inverted clipping (drawing outside the stencil) is not offered: logged, ignored.
    void setInverted(bool inverted);
    bool isInverted() const { return false; }

    // The clip rectangle in design space, when there is one (for a shape:
    // the box that holds it).
    std::optional<Rect> getClipRect() const;
    // True when the clip follows the stencil's shape (given a renderer that can).
    bool clipsToShape() const { return _stencil && !_region && _alphaThreshold < 1.0f; }
    void visit(Renderer& renderer) override;

private:
    NodePtr _stencil;
    std::optional<Rect> _region;
    float _alphaThreshold = 1.0f;
};

}  // namespace engine
