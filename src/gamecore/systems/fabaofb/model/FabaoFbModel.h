// The treasure dungeon model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and the operations the client core calls; the feature completes it.
// Game thread only.
// stand-in: 23
#pragma once

#include "common/ui/StandInWin.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"

class FabaoFbModel : public ModelSingleton<FabaoFbModel> {
public:
    // Registers the handlers of system 20, sub ids 16 to 18.
    void init_fuli_cc() { registerArrivals("FabaoFbModel", 20, {16, 17, 18}); }

    // Asks for the treasure dungeon data: (20, 16).
    void requestWinData() { PacketDispatcher::send_protocol(20, 16); }

    // Opens the treasure dungeon's window "fabaoFbWin"; true when it opened.
    // The entries left arrive with the window's data, so none is known here
    // to refuse with "次数不足".
    static constexpr const char* kWindowName = "fabaoFbWin";
    bool openFbWin() { return StandInWin::show(kWindowName) != nullptr; }

private:
    friend ModelSingleton;
    FabaoFbModel() = default;
};
