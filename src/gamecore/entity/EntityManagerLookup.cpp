// The registry itself and its lookup by handle. Kept apart from the rest of
// the registry (which knows every entity class) so that the wire records,
// which ask whether a handle is already in view, build with no more than
// this: the receive-path fuzzer compiles them alone.
#include "gamecore/entity/EntityManager.h"

EntityManager& EntityManager::instance() {
    static EntityManager manager;
    return manager;
}

EntityManager::EntityPtr EntityManager::get_entity(std::int64_t handle) const {
    auto it = entities_.find(handle);
    return it == entities_.end() ? nullptr : it->second;
}
