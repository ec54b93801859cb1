// Another player's details: the panel record, the advancement line last
// asked for, and the star colour, enchant and soul fusion of that player's
// equipment slots. Every field holds what the last reply about the last
// player viewed brought; each reply replaces its own field whole, and
// nothing else resets them (they stay after leaving the scene).
//
// Replies are read whole before anything is kept: a payload that ends early
// changes nothing, and a count is never trusted beyond the bytes left.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/UserItem.h"

namespace native {
class NetPacket;
}

class OtherRoleModel : public ModelSingleton<OtherRoleModel> {
public:
    static constexpr int kSys = 7;
    static constexpr const char* kWindowName = winnames::OtherRoleWin;

    // The panel record of (7, 5).
    struct PlayerData {
        std::int32_t id = 0;
        std::string name;
        // The sect's name (empty without a sect).
        std::string guid;
        std::string marryName;
        std::int8_t guildCamp = 0;
        // The attribute values by position, position 1 first.
        std::vector<std::int32_t> attributesData;
        // The server numbers of the advancement lines opened.
        std::vector<std::int8_t> SystemData;
        std::vector<std::shared_ptr<UserItem>> EquitData;

        // The value at position (from 1), or none when the list is shorter.
        std::optional<std::int32_t> attribute(int position) const {
            if (position < 1 || position > static_cast<int>(attributesData.size())) return std::nullopt;
            return attributesData[static_cast<std::size_t>(position - 1)];
        }
    };

    struct Attr {
        int type = 0;
        std::int32_t value = 0;
    };
    struct LineEquip {
        int pos = 0;
        std::shared_ptr<UserItem> item;
    };
    // One advancement line of (7, 20).
    struct SystemRecord {
        std::int32_t id = 0;
        std::int32_t jieshu = 0;
        std::int32_t modelId = 0;
        std::int32_t fight = 0;
        // By attribute type.
        std::map<int, Attr> Data;
        std::vector<LineEquip> EquitData;
    };

    struct HuancaiInfo {
        int pos = 0;
        int star = 0;
    };
    struct FumoInfo {
        int pos = 0;
        int fumoLv = 0;
    };
    struct RongHunInfo {
        int type = 0;
        std::int32_t level = 0;
    };

    // Registers the readers of (7, 5), (7, 20), (7, 52) and (7, 55).
    void init_OtherPlayer();

    // Asks for the player's panel (7, 5), slot upgrades (7, 52) and soul fusion (7, 55), in that order.
    void sendOtherPlayerData(std::int64_t playerId);
    // Asks for one advancement line of the player (7, 20).
    void sendOtherPlayerSystemData(std::int64_t playerId, int line);

    // The panel record, or nothing before the first (7, 5).
    const PlayerData* getOtherPlayerData() const { return state_.playerData ? &*state_.playerData : nullptr; }
    // Sets the record without opening the panel (the views read it from there).
    void setOtherPlayerData(std::optional<PlayerData> data) { state_.playerData = std::move(data); }
    // The last advancement line received, or nothing.
    const SystemRecord* getOtherPlayerSystemData() const { return state_.systemData ? &*state_.systemData : nullptr; }
    // The enchant or star-colour entry of a slot position (slot type - 1), or
    // nothing when no (7, 52) has arrived or the slot has none.
    const FumoInfo* getFumoInfoByPos(int pos) const;
    const HuancaiInfo* getHuancaiInfoByPos(int pos) const;

    // The soul fusion of the slots, in the order received.
    std::vector<RongHunInfo> rongHunData;
    // The soul-fusion entry of a slot type, or nothing.
    const RongHunInfo* getRongHunDataByType(int type) const;

    // Forgets every field, as at start (nothing in play resets the model).
    void reset() {
        state_ = State{};
        rongHunData.clear();
    }

    // The readers, as the dispatcher calls them.
    void onOtherPlayerData(native::NetPacket& packet);
    void onOtherPlayerSystemData(native::NetPacket& packet);
    void onGodEquipData(native::NetPacket& packet);
    void onRongHunData(native::NetPacket& packet);

private:
    friend ModelSingleton;
    OtherRoleModel() = default;

    struct State {
        std::optional<PlayerData> playerData;
        std::optional<SystemRecord> systemData;
        std::map<int, HuancaiInfo> huancaiData;
        std::map<int, FumoInfo> fumoData;
    };
    State state_;
};
