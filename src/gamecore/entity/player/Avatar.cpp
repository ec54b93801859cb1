#include "gamecore/entity/player/Avatar.h"

#include "gamecore/entity/EntityManager.h"

void Avatar::setHideAll(bool hide) {
    Actor::setHideAll(hide);
    auto& registry = EntityManager::instance();
    for (const auto& companion : {registry.findPetByMasterHandle(handle_), registry.findChildByMasterHandle(handle_)}) {
        if (companion && companion->asActor()) companion->asActor()->setHideAll(hide);
    }
}
