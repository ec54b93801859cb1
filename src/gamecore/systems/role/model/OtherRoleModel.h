// The model of another player's details. For now it holds the least: its registration (handlers that only note that a
// message arrived); the feature completes it.
// Game thread only.
#pragma once

#include <optional>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/godequip/model/GodEquipModel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"

class OtherRoleModel : public ModelSingleton<OtherRoleModel> {
public:
    // Registers the handlers of system 7, sub ids 5, 20, 52, 55.
    void init_OtherPlayer() { registerArrivals("OtherRoleModel", 7, {5, 20, 52, 55}); }

    // Asks for the player's details (7, 5), which open the information
    // window; the window and its follow-up requests come with the feature.
    void sendOtherPlayerData(std::int64_t roleId) { PacketDispatcher::send_protocol(7, 5, {roleId}); }

    // ---- equipment tooltips: the viewed player's slot upgrades ----
    // The viewed player's enchant and star-colour records of part 0..9 and
    // soul-fusion list; none until the view-player replies are read (the
    // feature reads them).
    const GodEquipModel::FumoInfo* getFumoInfoByPos(int pos) const {
        (void)pos;
        return nullptr;
    }
    const GodEquipModel::HuancaiInfo* getHuancaiInfoByPos(int pos) const {
        (void)pos;
        return nullptr;
    }
    std::optional<std::vector<GodEquipModel::RongHunInfo>> rongHunData;

private:
    friend ModelSingleton;
    OtherRoleModel() = default;
};
