// The advancement return offer model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class huiRenTeHuiModel : public ModelSingleton<huiRenTeHuiModel> {
public:
    // Registers the handlers of system 151, sub ids 134, 147.
    void initZhiZunBaoXiangProtocol() { registerArrivals("huiRenTeHuiModel", 151, {134, 147}); }

    // Reset: removes its two buttons from the HUD's third row and forgets the data of both offers. Nothing of it is
    // held yet.
    void fini() {}

private:
    friend ModelSingleton;
    huiRenTeHuiModel() = default;
};
