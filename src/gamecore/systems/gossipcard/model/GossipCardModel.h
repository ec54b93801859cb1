// The gossip card model: decks, sets, resolving and divination. For now it holds the least: its registration (handlers
// that only note that a message arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class GossipCardModel : public ModelSingleton<GossipCardModel> {
public:
    // Registers the handlers of system 144, sub ids 1 to 9.
    void initGossipCradProtocol() { registerArrivals("GossipCardModel", 144, {1, 2, 3, 4, 5, 6, 7, 8, 9}); }

    // Reset: forgets the card and divination data. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    GossipCardModel() = default;
};
