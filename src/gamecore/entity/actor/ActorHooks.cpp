/*
 * Keeps a single set of hooks, built on first use and emptied whole.
 */
#include "gamecore/entity/actor/ActorHooks.h"

ActorHooks& ActorHooks::get() {
    static ActorHooks hooks;
    return hooks;
}

void ActorHooks::reset() {
    get() = ActorHooks{};
}
