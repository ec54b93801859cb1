// The linglong illusion draw model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 38
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class linglonghuanjingModel : public ModelSingleton<linglonghuanjingModel> {
public:
    // Registers the handlers of system 174, sub ids 220 to 223.
    void init_protocol() { registerArrivals("linglonghuanjingModel", 174, {220, 221, 222, 223}); }

    // Reset: forgets its button and automatic choice. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    linglonghuanjingModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void checkIsOpen() { StandInCalls::note("linglonghuanjingModel::checkIsOpen"); }
};
