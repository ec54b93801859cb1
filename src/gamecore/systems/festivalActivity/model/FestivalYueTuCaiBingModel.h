// The festival moon-cake guessing model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 35
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class FestivalYueTuCaiBingModel : public ModelSingleton<FestivalYueTuCaiBingModel> {
public:
    // Registers the handlers of system 151, sub id 92.
    void InitProtocol() { registerArrivals("FestivalYueTuCaiBingModel", 151, {92}); }

    // Reset: forgets its data (the festival container resets it with its own reset). Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    FestivalYueTuCaiBingModel() = default;
};
