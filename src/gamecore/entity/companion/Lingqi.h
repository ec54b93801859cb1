// The spirit vessel (the guard equipment's look) that floats beside a player
// figure (see FollowCompanion): "idle_1" looping, its master point one master
// width to the left and 30 px below the master's height, made one width
// further left still, settling slowly at 20 px/s.
#pragma once

#include <memory>

#include "gamecore/entity/player/FollowCompanion.h"

namespace engine {
class Node;
}

class Lingqi : public FollowCompanion {
public:
    static constexpr Kind kKind{"idle_1", -1.0f, 0.0f, -30.0f, -1.0f, 20.0f};

    Lingqi(std::shared_ptr<CsbFileAction> model, std::weak_ptr<Avatar> master)
        : FollowCompanion(std::move(model), std::move(master), kKind) {}

    // A vessel for windows: the guard-equipment item's model (3001 for an
    // item the table lacks) looping "idle_1", freshly loaded under a new node
    // added to the parent. The node comes back at once; the file arrives later.
    static std::shared_ptr<engine::Node> createShowModel(engine::Node* parent, int itemId);
};
