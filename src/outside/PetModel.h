// PetModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler); the pet skill request goes to the server as (200, 1).
#pragma once

#include <cstdint>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"

class PetModel : public ModelSingleton<PetModel> {
public:
    // Registers nothing.
    void initpetProtocol() {}

    // Asks the server to make the hero's pet use the skill on the target at
    // the map point: (200, 1) u16 skill, i64 target handle, u16 x, u16 y, u8 direction.
    void reqUseSkill(int skillId, std::int64_t targetHandle, int mapX, int mapY, int direction) {
        PacketDispatcher::send_protocol(200, 1, {skillId, targetHandle, mapX, mapY, direction});
    }

private:
    friend ModelSingleton;
    PetModel() = default;
};
