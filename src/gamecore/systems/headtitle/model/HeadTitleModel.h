// The cultivation head title model. For now it holds the least: its registration (handlers that only note that a
// message arrived); the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class HeadTitleModel : public ModelSingleton<HeadTitleModel> {
public:
    // Registers the handlers of system 26, sub id 105.
    void initTitleProtocol() { registerArrivals("HeadTitleModel", 26, {105}); }

private:
    friend ModelSingleton;
    HeadTitleModel() = default;
};
