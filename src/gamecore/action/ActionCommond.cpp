#include "gamecore/action/ActionCommond.h"

#include "common/Log.h"
#include "gamecore/entity/Entity.h"

namespace {

std::optional<ActionCommond::MoveOrder>& order() {
    static std::optional<ActionCommond::MoveOrder> o;
    return o;
}

}  // namespace

void ActionCommond::move(const std::shared_ptr<Entity>& entity, float mapX, float mapY) {
    if (!entity || !entity->isValid()) return;
    order() = MoveOrder{entity->getHandle(), mapX, mapY};
    Log::print("ActionCommond: walk of", entity->getHandle(), "to", mapX, mapY);
}

std::optional<ActionCommond::MoveOrder> ActionCommond::lastMoveOrder() {
    return order();
}

void ActionCommond::clearMoveOrder() {
    order().reset();
}
