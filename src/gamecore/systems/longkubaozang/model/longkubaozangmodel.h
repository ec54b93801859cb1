// The dragon-cave treasure model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 38
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class longkubaozangmodel : public ModelSingleton<longkubaozangmodel> {
public:
    // Registers the handlers of system 174, sub ids 216 to 219.
    void initlongkubaozangProtocol() { registerArrivals("longkubaozangmodel", 174, {216, 217, 218, 219}); }

    // Reset: forgets its position, counts, reset data and data. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    longkubaozangmodel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void showActivity() { StandInCalls::note("longkubaozangmodel::showActivity"); }
};
