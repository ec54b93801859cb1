// The festival sign-in model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 35
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class FestivalSignModel : public ModelSingleton<FestivalSignModel> {
public:
    // Registers the handlers of system 150, sub id 101.
    void init_fuli_cc() { registerArrivals("FestivalSignModel", 150, {101}); }

    // Reset: forgets the open day and the sign-in counts. Nothing of it is held yet.
    void fini() {}

    // The sign-in tab's red dot: nothing to sign in is held yet.
    bool checkRedPoint() const { return false; }

private:
    friend ModelSingleton;
    FestivalSignModel() = default;
};
