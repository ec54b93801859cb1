// The daily group-buy model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 36
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class DayGrouponModel : public ModelSingleton<DayGrouponModel> {
public:
    // Registers the handlers of system 151, sub ids 127, 128.
    void registerProtocol() { registerArrivals("DayGrouponModel", 151, {127, 128}); }

    // Reset: forgets its day, data and sent mark. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    DayGrouponModel() = default;
};
