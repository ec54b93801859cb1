// The treasure pavilion model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 34
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class juBaoGeModel : public ModelSingleton<juBaoGeModel> {
public:
    // Registers the handlers of system 151, sub ids 144, 145.
    void initJuBaoGeProtocol() { registerArrivals("juBaoGeModel", 151, {144, 145}); }

    // Reset: forgets its button, exchange, count and reward data. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    juBaoGeModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void checkJuBaoGeIsOpen() { StandInCalls::note("juBaoGeModel::checkJuBaoGeIsOpen"); }
};
