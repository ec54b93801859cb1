// The festival falling red envelope model. For now it holds the least: its registration (handlers that only note that
// a message arrived); the feature completes it.
// Game thread only.
// stand-in: 35
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class FestivalFallRedEnvelopeModel : public ModelSingleton<FestivalFallRedEnvelopeModel> {
public:
    // Registers the handlers of system 151, sub ids 229 to 233, 242.
    void initProtocol() { registerArrivals("FestivalFallRedEnvelopeModel", 151, {229, 230, 231, 232, 233, 242}); }

    // The red-envelope tab's red dot: no envelopes are held yet.
    bool checkPoint() const { return false; }

private:
    friend ModelSingleton;
    FestivalFallRedEnvelopeModel() = default;
};
