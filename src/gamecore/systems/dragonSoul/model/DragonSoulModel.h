// The dragon soul model of the equipment slots. For now it holds the least: its registration (handlers that only note
// that a message arrived); the feature completes it.
// Game thread only.
#pragma once

#include <cstdint>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"

namespace engine {
class Widget;
}

class DragonSoulModel : public ModelSingleton<DragonSoulModel> {
public:
    // Registers the handlers of system 7, sub ids 45, 47.
    void initDragonSoulProtocol() { registerArrivals("DragonSoulModel", 7, {45, 47}); }
    // Asks for the dragon souls of the hero's slots: (7, 45).
    void requestDragonSoulData() { PacketDispatcher::send_protocol(7, 45); }

    // Lights the dots of the HUD head, the menu's role entry and the given
    // button when a dragon-soul part can be activated or raised. No
    // dragon-soul part is held yet, so nothing can be: the calls are counted.
    void setRedPiontInfo(engine::Widget* /*button*/ = nullptr) { ++redPointCalls_; }
    int redPointCallCount() const { return redPointCalls_; }

private:
    friend ModelSingleton;
    DragonSoulModel() = default;
    int redPointCalls_ = 0;

    // ---- least operations the character windows call (the dragon-soul feature completes them) ----
public:
    // Asks for another player's dragon souls: (7, 47) with the player's id.
    void reqOtherDragonSoulData(std::int32_t playerId) { PacketDispatcher::send_protocol(7, 47, {playerId}); }
    // Whether the hero's dragon soul of the part (slot type - 1) is active;
    // none is held yet.
    bool posIsActive(int /*pos*/) const { return false; }
    // ---- end of the least operations ----
};
