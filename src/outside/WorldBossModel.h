// WorldBossModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
#pragma once

#include "gamecore/entity/EntityFwd.h"
#include "gamecore/model/ModelSingleton.h"

class WorldBossModel : public ModelSingleton<WorldBossModel> {
public:
    // Registers nothing.
    void registerProtocol() {}

    // An entity left the scene. The world boss it tracks is not held here, so
    // nothing changes.
    void onEntityDestroy(const Entity&) {}

private:
    friend ModelSingleton;
    WorldBossModel() = default;
};
