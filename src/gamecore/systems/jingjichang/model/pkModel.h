// The arena duel model: the opponent of the running duel. For now it holds the least: its registration (handlers that
// only note that a message arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class pkModel : public ModelSingleton<pkModel> {
public:
    // Registers the handlers of system 39, sub ids 16, 17.
    void initPkProtocol() { registerArrivals("pkModel", 39, {16, 17}); }

    // Reset: forgets the opponent's data. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    pkModel() = default;
};
