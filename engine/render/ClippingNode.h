// Draws its children only inside a rectangle: the axis-aligned bounds, in
// design space, of its stencil node's rectangle (the stencil stands in this
// node's space and is not drawn), or of a clipping region given directly.
// Without either, nothing is clipped. The shape of a stencil (a circle, a
// sprite's alpha) is not followed: its bounding box is. The stencil is not
// part of the running tree, so actions on it do not run.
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
    // Kept for callers; the rectangle is always the stencil's bounding box.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float getAlphaThreshold() const { return _alphaThreshold; }
    // Inverted clipping (drawing outside the stencil) is not offered: logged, ignored.
    void setInverted(bool inverted);
    bool isInverted() const { return false; }

    // The clip rectangle in design space, when there is one.
    std::optional<Rect> getClipRect() const;
    void visit(Renderer& renderer) override;

private:
    NodePtr _stencil;
    std::optional<Rect> _region;
    float _alphaThreshold = 1.0f;
};

}  // namespace engine
