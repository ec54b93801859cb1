// The model of another player's details. For now it holds the least: its registration (handlers that only note that a
// message arrived); the feature completes it.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/godequip/model/GodEquipModel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"
#include "gamecore/struct/UserItem.h"

class OtherRoleModel : public ModelSingleton<OtherRoleModel> {
public:
    // Registers the handlers of system 7, sub ids 5, 20, 52, 55.
    void init_OtherPlayer() { registerArrivals("OtherRoleModel", 7, {5, 20, 52, 55}); }

    // Asks for the player's details (7, 5), which open the information
    // window; the window and its follow-up requests come with the feature.
    void sendOtherPlayerData(std::int64_t roleId) { PacketDispatcher::send_protocol(7, 5, {roleId}); }

    // ---- the viewed player's panel record as the dragon-soul views read it
    // (the least; the other player's panel fills it from (7, 5)) ----
    struct OtherPlayerData {
        int id = 0;
        std::vector<int> attributesData;  // attributesData[p - 1]: the value at position p
        std::vector<UserItem> EquitData;  // the worn pieces, in the order sent
        // The value at position p (from 1), or none.
        std::optional<int> attributeAt(int p) const {
            if (p < 1 || p > static_cast<int>(attributesData.size())) return std::nullopt;
            return attributesData[static_cast<std::size_t>(p - 1)];
        }
    };
    const std::optional<OtherPlayerData>& getOtherPlayerData() const { return otherPlayerData_; }
    void setOtherPlayerData(std::optional<OtherPlayerData> data) { otherPlayerData_ = std::move(data); }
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
    std::optional<OtherPlayerData> otherPlayerData_;
};
