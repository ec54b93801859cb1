// Monsters the server does not know (cut scenes, skill shows): handles from a
// counter of the registry's own, far from the server's handles.
#include "gamecore/entity/EntityManager.h"

EntityManager::EntityPtr EntityManager::createMonsterInScene(int type) {
    ++monsterInSceneHandle_;
    return create_entity(monsterInSceneHandle_, type);
}
