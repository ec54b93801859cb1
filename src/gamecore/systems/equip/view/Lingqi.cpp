#include "gamecore/systems/equip/view/Lingqi.h"

#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/systems/equip/config/EquipConfig.h"

std::shared_ptr<engine::Node> Lingqi::createShowModel(engine::Node* parent, int itemId) {
    auto node = ShowModelNode::create();
    if (parent) parent->addChild(node);
    std::weak_ptr<ShowModelNode> weak = node;
    node->setPart(ShowModelNode::Part::Model,
                  CsbFileAction::create(
                      node.get(), Avatar::partPath("pet", EquipConfig::getLingqiModelId(itemId)),
                      [weak](const std::shared_ptr<CsbFileAction>& model, int, std::optional<int>) {
                          if (weak.lock()) model->playByName(kKind.startAnimation, true);
                      },
                      true));
    return node;
}
