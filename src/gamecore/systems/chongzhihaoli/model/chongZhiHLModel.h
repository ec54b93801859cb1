// The recharge gift model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 34
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class chongZhiHLModel : public ModelSingleton<chongZhiHLModel> {
public:
    // Registers the handlers of system 151, sub id 184.
    void initChongZhiHLProtocol() { registerArrivals("chongZhiHLModel", 151, {184}); }

    // Reset: removes its button from the HUD's second row and forgets its state. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    chongZhiHLModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void checkChongZhiHLIsOpen() { StandInCalls::note("chongZhiHLModel::checkChongZhiHLIsOpen"); }
};
