// Where the figures that one owner keeps on a scene layer stand (the entity
// registry's places for the entity layer), told to the layer for its drawing
// (XSceneLayer::setFigurePlaces). The layer asks whether a child is placed
// as it joins and again as the layer draws; an owner that takes a figure
// out of its places while the figure stays a child of the layer tells the
// layer so (XSceneLayer::figureUnplaced). Game thread only.
#pragma once

#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
}

class FigurePlaces {
public:
    virtual ~FigurePlaces() = default;
    // Whether a child of the layer is one of the figures placed now.
    virtual bool isPlaced(const engine::Node& child) const = 0;
    // Adds to `out` the root of each figure placed within `box` (layer pixels).
    virtual void placedWithin(const engine::Rect& box, std::vector<engine::Node*>& out) const = 0;
};
