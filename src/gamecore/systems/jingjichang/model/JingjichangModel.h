// The arena model. For now it holds the least: its registration (handlers that only note that a message arrived); the
// feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"

class JingjichangModel : public ModelSingleton<JingjichangModel> {
public:
    // Registers the handlers of system 39, sub ids 1, 3, 4, 8, 10, 23.
    void initjingjichangProtocol() { registerArrivals("JingjichangModel", 39, {1, 3, 4, 8, 10, 23}); }

    // Asks for the arena data (39, 1); true.
    bool wantTorequestData() {
        PacketDispatcher::send_protocol(39, 1);
        return true;
    }

private:
    friend ModelSingleton;
    JingjichangModel() = default;
};
