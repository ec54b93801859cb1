// The winter contest model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 38
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class QiuwangzhengbaModel : public ModelSingleton<QiuwangzhengbaModel> {
public:
    // Registers the handlers of system 151, sub ids 248 to 251.
    void BindProtocol() { registerArrivals("QiuwangzhengbaModel", 151, {248, 249, 250, 251}); }

    // Reset: stops its count-down, forgets its button and puts its rank, score, lists, free time and pool back to
    // empty. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    QiuwangzhengbaModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void checkIsOpen() { StandInCalls::note("QiuwangzhengbaModel::checkIsOpen"); }
};
