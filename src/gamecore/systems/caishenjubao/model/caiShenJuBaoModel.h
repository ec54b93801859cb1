// The god-of-wealth treasure model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 34
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class caiShenJuBaoModel : public ModelSingleton<caiShenJuBaoModel> {
public:
    // Registers the handlers of system 151, sub id 158.
    void initCaiShenJuBaoProtocol() { registerArrivals("caiShenJuBaoModel", 151, {158}); }

    // Reset: forgets its button, red dot, data, day and end time. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    caiShenJuBaoModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void checkJuBaoGeIsOpen() { StandInCalls::note("caiShenJuBaoModel::checkJuBaoGeIsOpen"); }
};
