// Monsters the server does not know (cut scenes, skill shows): handles from a
// counter of the registry's own, far from the server's handles.
#include <unordered_set>

#include "gamecore/entity/ClientFigures.h"
#include "gamecore/entity/EntityManager.h"

namespace {

std::unordered_set<std::int64_t>& marked() {
    static std::unordered_set<std::int64_t> handles;
    return handles;
}

}  // namespace

namespace clientfigures {

void mark(std::int64_t handle) { marked().insert(handle); }

bool isClientFigure(const Entity& entity) { return marked().contains(entity.getHandle()); }

void clear() { marked().clear(); }

}  // namespace clientfigures

EntityManager::EntityPtr EntityManager::createMonsterInScene(int type) {
    ++monsterInSceneHandle_;
    clientfigures::mark(monsterInSceneHandle_);
    return create_entity(monsterInSceneHandle_, type);
}
