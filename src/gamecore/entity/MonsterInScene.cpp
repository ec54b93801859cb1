// Monsters the server does not know (cut scenes, skill shows): handles from a
// counter of the registry's own, far from the server's handles.
#include "gamecore/entity/EntityManager.h"

#include "common/utils/Value.h"
#include "gamecore/entity/Entity.h"

EntityManager::EntityPtr EntityManager::createMonsterInScene(int type) {
    ++monsterInSceneHandle_;
    auto entity = create_entity(monsterInSceneHandle_, type);
    // The server never gives these a state word: nothing may attack them.
    if (entity) entity->setAttri("noStateWord", Value(true));
    return entity;
}
