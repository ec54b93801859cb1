// The equipment soul-infusion model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and the operations the client core calls; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"

#include <optional>
#include <string>
#include <vector>

#include "gamecore/config/AttributeType.h"

class EquipZhuLingModel : public ModelSingleton<EquipZhuLingModel> {
public:
    // Registers the handlers of system 7, sub ids 43, 44.
    void InitProtocol() { registerArrivals("EquipZhuLingModel", 7, {43, 44}); }

    // Asks for the soul-infusion view: (7, 43).
    void Init() { PacketDispatcher::send_protocol(7, 43); }

    // The effect id of the soul-infusion row of that level for that equipment
    // type; 0 when there is no such row (the rows come with the feature).
    static int GetEffectId(int equipType, int level) {
        (void)equipType;
        (void)level;
        return 0;
    }


    // ---- equipment tooltips: the casting level of a piece ----
    // The name of the casting level of that slot; "" without a row (the rows
    // come with the casting feature).
    static std::string GetLevelName(int slot, int level) {
        (void)slot;
        (void)level;
        return {};
    }
    // The attributes of that casting level; none without a row.
    static std::optional<std::vector<Attribute>> GetAttrs(int slot, int level) {
        (void)slot;
        (void)level;
        return std::nullopt;
    }

private:
    friend ModelSingleton;
    EquipZhuLingModel() = default;
};
