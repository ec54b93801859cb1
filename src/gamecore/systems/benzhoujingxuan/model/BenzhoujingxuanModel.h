// The weekly selection offer model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class BenzhoujingxuanModel : public ModelSingleton<BenzhoujingxuanModel> {
public:
    // Registers the handlers of system 175, sub id 85.
    void init_protocol() { registerArrivals("BenzhoujingxuanModel", 175, {85}); }

    // Reset: forgets its button. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    BenzhoujingxuanModel() = default;
};
