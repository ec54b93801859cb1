/*
 * Keeps one shared hook set, which reset empties in place.
 */
#include "gamecore/entity/EntityHooks.h"

EntityHooks& EntityHooks::get() {
    static EntityHooks hooks;
    return hooks;
}

void EntityHooks::reset() {
    get() = EntityHooks{};
}
