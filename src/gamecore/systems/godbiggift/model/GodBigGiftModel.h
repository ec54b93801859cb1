// The big gift-pack offer model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 34
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class GodBigGiftModel : public ModelSingleton<GodBigGiftModel> {
public:
    // Registers the handlers of system 151, sub id 86.
    void init_protocol_cc() { registerArrivals("GodBigGiftModel", 151, {86}); }

    // Reset: forgets its button and purchase mark and stops its activity timer. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    GodBigGiftModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void showGodBigGiftBtn() { StandInCalls::note("GodBigGiftModel::showGodBigGiftBtn"); }
};
