// WorldBossModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

class WorldBossModel : public ModelSingleton<WorldBossModel> {
public:
    // Registers nothing.
    void registerProtocol() {}

    // The entity of the handle left the scene (the handle stands for the
    // entity: this model lies outside the world). The world boss it tracks
    // is not held here, so nothing changes.
    void onEntityDestroy(std::int64_t /*handle*/) {}

    // The field-boss window lies with the model: nothing opens (false).
    bool showWindow() { return false; }

    // The scenes of the world bosses (the keys of the model's boss table); none are known until the model loads
    // its table, and the development world names its own.
    const std::vector<int>& getBossInfo() const { return bossScenes_; }
    void setBossInfo(std::vector<int> scenes) { bossScenes_ = std::move(scenes); }

private:
    friend ModelSingleton;
    WorldBossModel() = default;
    std::vector<int> bossScenes_;
};
