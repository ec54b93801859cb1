// The sealed beast model. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
// stand-in: 25
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/activity/model/duliactivitymodel.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"

class FengyinyaoshouModel : public ModelSingleton<FengyinyaoshouModel> {
public:
    // Registers the handlers of system 10, sub ids 115 to 118, 124.
    void registerProtocol() { registerArrivals("FengyinyaoshouModel", 10, {115, 116, 117, 118, 124}); }

    // Claims the personal score award of a grade: (10, 124) with the grade as one byte.
    void reqSelfScoreAwards(int grade) { PacketDispatcher::send_protocol(10, 124, {grade}); }

    // Enters the city-lord war (activity 5) through the common entry of the
    // timed activities; true, so the activity hall closes.
    bool reqEnterCZZ() {
        duliactivitymodel::instance().enterActivity(5);
        return true;
    }

private:
    friend ModelSingleton;
    FengyinyaoshouModel() = default;
};
