/*
 * Fills a window's node with a looping spirit vessel model chosen from the equipment item, and
 * returns the node without waiting for the file.
 */
#include "gamecore/entity/companion/Lingqi.h"

#include "gamecore/entity/FigureLooks.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/player/Avatar.h"

namespace {

// The spirit vessel's model of the item (0 without the equipment table).
int modelOf(int itemId) {
    // The port may be unset; model 0 then still goes into the path below.
    const auto* looks = FigureLooks::port.get();
    return looks ? looks->lingqiModel(itemId) : 0;
}

}  // namespace

std::shared_ptr<engine::Node> Lingqi::createShowModel(engine::Node* parent, int itemId) {
    auto node = ShowModelNode::create();
    if (parent) parent->addChild(node);
    std::weak_ptr<ShowModelNode> weak = node;
    node->setPart(ShowModelNode::Part::Model,
                  CsbFileAction::create(
                      node.get(), Avatar::partPath("pet", modelOf(itemId)),
                      [weak](const std::shared_ptr<CsbFileAction>& model, int, std::optional<int>) {
                          // The function holds the node weakly, so a pending load does not keep it
                          // alive and a node already gone starts no animation.
                          if (weak.lock()) model->playByName(kKind.startAnimation, true);
                      },
                      true));
    return node;
}
