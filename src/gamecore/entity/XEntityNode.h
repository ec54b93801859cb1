// The root node of an entity in the scene: a plain scene node whose position
// is the entity's scene position. The entity registry adds it to the scene's
// entity layer; everything the entity draws hangs below it. It reports its
// moves (engine::Node::setReportsMoves) to its entity, which keeps the
// registry's grid of entities up to date. It culls its subtree
// (engine::Node::setCullsSubtree): a figure off the window is not drawn.
#pragma once

#include <memory>

#include "engine/scene/Node.h"

class Entity;

class XEntityNode : public engine::Node {
public:
    static std::shared_ptr<XEntityNode> create() { return std::make_shared<XEntityNode>(); }

    // The entity whose root this is; none once it is gone (the node may
    // outlive it to the end of the frame).
    void setOwner(Entity* owner) { owner_ = owner; }
    Entity* owner() const { return owner_; }
    // The root draws nothing of its own (only what hangs below it).
    DrawBox drawBox() const override { return {DrawBox::Kind::Nothing, {}}; }

protected:
    void movedItself() override;

private:
    Entity* owner_ = nullptr;
};
