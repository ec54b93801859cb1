// PetModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and the hero's pet asks through it for a skill (the pet skill request
// (200, 1)).
// stand-in: outside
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

    // The pet list's size: the most pets the hero may own and how many it
    // owns (the stand-in holds what it is told; 0 of 0 at first).
    struct PetInfo {
        int max_num = 0;
        int curr_num = 0;
    };
    PetInfo get_pet_info() const { return info_; }
    void setPetInfo(PetInfo info) { info_ = info; }

private:
    friend ModelSingleton;
    PetModel() = default;
    PetInfo info_;
};
