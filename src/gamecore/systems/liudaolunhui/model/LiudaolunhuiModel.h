// The six-paths dungeon model. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
// stand-in: 23
#pragma once

#include "common/ui/StandInWin.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"

class LiudaolunhuiModel : public ModelSingleton<LiudaolunhuiModel> {
public:
    // Registers the handlers of system 26, sub ids 109, 110.
    void registerProtocol() { registerArrivals("LiudaolunhuiModel", 26, {109, 110}); }

    // Opens "liudaolunhuiWin" and asks for its boss states (26, 109). It
    // answers false although the window opened.
    static constexpr const char* kWindowName = "liudaolunhuiWin";
    bool showWindow() {
        StandInWin::show(kWindowName);
        PacketDispatcher::send_protocol(26, 109);
        return false;
    }

private:
    friend ModelSingleton;
    LiudaolunhuiModel() = default;
};
