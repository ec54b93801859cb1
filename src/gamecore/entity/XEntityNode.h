// The root node of an entity in the scene: a plain scene node whose position
// is the entity's scene position. The entity registry adds it to the scene's
// entity layer; everything the entity draws hangs below it.
#pragma once

#include <memory>

#include "engine/scene/Node.h"

class XEntityNode : public engine::Node {
public:
    static std::shared_ptr<XEntityNode> create() { return std::make_shared<XEntityNode>(); }
};
