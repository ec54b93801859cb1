// The melee model. For now it holds the least: its registration (handlers that only note that a message arrived); the
// feature completes it.
// Game thread only.
// stand-in: 25
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/activity/model/duliactivitymodel.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class LuandouModel : public ModelSingleton<LuandouModel> {
public:
    // Registers the handlers of system 138, sub ids 33 to 38.
    void initLuandouProtocol() { registerArrivals("LuandouModel", 138, {33, 34, 35, 36, 37, 38}); }

    // Enters the melee (activity 11) through the common entry of the timed
    // activities; true, so the activity hall closes.
    bool reqEnterActivity() {
        duliactivitymodel::instance().enterActivity(11);
        return true;
    }

private:
    friend ModelSingleton;
    LuandouModel() = default;
};
