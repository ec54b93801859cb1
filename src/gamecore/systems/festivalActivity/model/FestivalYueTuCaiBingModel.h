// The festival moon-cake guessing model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 35
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class FestivalYueTuCaiBingModel : public ModelSingleton<FestivalYueTuCaiBingModel> {
public:
    // Registers the handlers of system 151, sub id 92.
    void InitProtocol() { registerArrivals("FestivalYueTuCaiBingModel", 151, {92}); }

    // Reset: forgets its data (the festival container resets it on leaving the scene). Nothing of it is held
    // yet: the reset is noted.
    void fini() { StandInCalls::note("FestivalYueTuCaiBingModel::fini"); }

    // Starts the moon-rabbit reminder: its times come with the feature (noted).
    void Init() { StandInCalls::note("FestivalYueTuCaiBingModel::Init"); }

private:
    friend ModelSingleton;
    FestivalYueTuCaiBingModel() = default;
};
