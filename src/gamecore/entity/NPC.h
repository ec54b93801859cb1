// A non-player character (entity type 2) with the quest state shown over its
// head. The mark images, the NPC table and the click handling come with the
// NPC rules.
#pragma once

#include <optional>

#include "gamecore/entity/Actor.h"

class NPC : public Actor {
public:
    static constexpr int NPC_NO_TASK = 0;
    static constexpr int NPC_HAS_TASK = 1;
    static constexpr int NPC_FINISH = 2;
    static constexpr int NPC_NOT_FINISH = 3;

    NPC(std::int64_t handle, int entityType) : Actor(handle, entityType) {}

    void changeNpcState(int state) { npcState_ = state; }
    std::optional<int> getNpcState() const { return npcState_; }

private:
    std::optional<int> npcState_;
};
