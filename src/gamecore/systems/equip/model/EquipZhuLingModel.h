// The equipment soul-infusion model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and the operations the client core calls; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"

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

private:
    friend ModelSingleton;
    EquipZhuLingModel() = default;

    // ---- least operation the equipment slot layer calls (the casting feature completes it) ----
public:
    // The hero's casting level of the slot type; none is held yet.
    int GetZhuLingLevel(int /*equipType*/) const { return 0; }
    // ---- end of the least operation ----
};
