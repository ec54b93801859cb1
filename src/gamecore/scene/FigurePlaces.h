// Where the figures that one owner keeps on a scene layer stand (the entity
// registry's grid for the entity layer), told to the layer for its drawing
// (XSceneLayer::setFigurePlaces). Game thread only.
#pragma once

#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
}

class FigurePlaces {
public:
    virtual ~FigurePlaces() = default;
    // Whether a child joining the layer is one of the figures placed.
    virtual bool isPlaced(const engine::Node& child) const = 0;
    // Adds to `out` the root of each figure placed within `box` (layer pixels).
    virtual void placedWithin(const engine::Rect& box, std::vector<engine::Node*>& out) const = 0;
};
