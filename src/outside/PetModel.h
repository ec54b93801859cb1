// PetModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and the hero's pet asks through it for a skill (the pet skill request
// (200, 1)).
#pragma once

#include <cstdint>

#include "gamecore/model/ModelSingleton.h"

class PetModel : public ModelSingleton<PetModel> {
public:
    static constexpr int kSys = 200;
    static constexpr int kUseSkill = 1;

    // Registers nothing.
    void initpetProtocol() {}

    // Asks the server to make the hero's pet use the skill on the target at
    // the map point: (200, 1) u16 skill id, int64 target handle, u16 x, u16 y,
    // u8 direction.
    void reqUseSkill(int skillId, std::int64_t targetHandle, int mapX, int mapY, int dir);

private:
    friend ModelSingleton;
    PetModel() = default;
};
