// The loot-roll window as the drop model feeds it: an offer (the window
// opens for it), the own roll, the reward, and an offer that expired. The
// later three reach the window only while it is open.
//
// A port (docs/layering.md): the dungeon feature's roll window answers,
// installed at start-up.
#pragma once

#include <cstdint>

#include "common/Port.h"
#include "gamecore/scene/SceneDropModel.h"

class LootRoll {
public:
    static inline Port<LootRoll> port{"LootRoll"};

    virtual void offer(const SceneDropModel::RollOffer& offer) = 0;
    virtual void ownRoll(std::int64_t handle, std::int32_t roll) = 0;
    virtual void reward(const SceneDropModel::ItemStruct& item) = 0;
    virtual void expired(std::int64_t handle) = 0;

protected:
    ~LootRoll() = default;
};
