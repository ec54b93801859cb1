// The god spell model. For now it holds the least: its registration (handlers that only note that a message arrived)
// and the operations the client core calls; the feature completes it.
// Game thread only.
// stand-in: 28
#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"

class GodSpellModel : public ModelSingleton<GodSpellModel> {
public:
    // Registers the handlers of system 26, sub ids 151, 152.
    void init_protocol_cc() { registerArrivals("GodSpellModel", 26, {151, 152}); }

    // Asks for the god spell window data: (26, 151).
    void requestWinData() { PacketDispatcher::send_protocol(26, 151); }

    // The handle of the hero's own god-spell array monster, none when there is none.
    std::optional<std::int64_t> getEntityHandle() const { return entityHandle_; }
    void setEntityHandle(std::optional<std::int64_t> handle) { entityHandle_ = handle; }
    // The monster id is the shown monster of a god-spell array row.
    bool isGodSpellMonster(std::int32_t monsterId) const { return shownMonsters_.count(monsterId) != 0; }
    // The shown monsters of the array rows (the array table fills them).
    void setShownMonsters(std::set<std::int32_t> ids) { shownMonsters_ = std::move(ids); }

private:
    friend ModelSingleton;
    GodSpellModel() = default;
    std::optional<std::int64_t> entityHandle_;
    std::set<std::int32_t> shownMonsters_;
};
