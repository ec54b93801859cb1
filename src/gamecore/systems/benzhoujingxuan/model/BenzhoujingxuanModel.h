// The weekly selection offer model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 34
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class BenzhoujingxuanModel : public ModelSingleton<BenzhoujingxuanModel> {
public:
    // Registers the handlers of system 175, sub id 85.
    void init_protocol() { registerArrivals("BenzhoujingxuanModel", 175, {85}); }

    // Reset: forgets its button. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    BenzhoujingxuanModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void checkIsOpen() { StandInCalls::note("BenzhoujingxuanModel::checkIsOpen"); }
};
