// A display figure (type 15): a player look standing in the world. Its weapon
// and wing play the names they are given; the wing is not folded by action.
#pragma once

#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/Avatar.h"

class ShowAvatar : public Avatar {
public:
    ShowAvatar(std::int64_t handle, int entityType) : Avatar(handle, entityType) {}

    void doWeaponAction(std::string_view name) override {
        if (auto weapon = getWeaponModel()) weapon->playByName(name);
    }
    void doWingAction(std::string_view /*action*/, std::string_view name) override {
        if (auto wing = getWingModelAction()) wing->playByName(name);
    }
};
