// The model of the separately run activities of the activity hall. For now it holds the least: its registration
// (handlers that only note that a message arrived); the feature completes it.
// Game thread only.
// stand-in: 32
#pragma once

#include "common/ui/StandInWin.h"
#include "outside/StandInCalls.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"

class duliactivitymodel : public ModelSingleton<duliactivitymodel> {
public:
    // Registers the handlers of system 10, sub ids 122, 123; system 138, sub id 41.
    void initduliactivitymodelProtocol() {
        registerArrivals("duliactivitymodel", 10, {122, 123});
        registerArrivals("duliactivitymodel", 138, {41});
    }

    // Opens the single-activity window "duliActivity" on activity `index`;
    // the sealed beasts (3) also ask for their data (10, 123).
    static constexpr const char* kWindowName = "duliActivity";
    void showduliWindow(int index) {
        StandInWin::show(kWindowName, index);
        if (index == 3) PacketDispatcher::send_protocol(10, 123);
    }

    // Enters the timed activity of that index: (174, 213) with the id; the
    // all-server hunt (12) then asks for the hero's hunt experience.
    void enterActivity(int index);

private:
    friend ModelSingleton;
    duliactivitymodel() = default;
};
