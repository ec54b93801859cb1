// The recharge gift model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class chongZhiHLModel : public ModelSingleton<chongZhiHLModel> {
public:
    // Registers the handlers of system 151, sub id 184.
    void initChongZhiHLProtocol() { registerArrivals("chongZhiHLModel", 151, {184}); }

    // Reset: removes its button from the HUD's second row and forgets its state. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    chongZhiHLModel() = default;
};
