// The player market model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and the operations the client core calls; the feature completes it.
// Game thread only.
// stand-in: 34
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class MarketModel : public ModelSingleton<MarketModel> {
public:
    // Registers the handlers of system 27, sub ids 1, 3, 5, 6, 8.
    void initFriendProtocol() { registerArrivals("MarketModel", 27, {1, 3, 5, 6, 8}); }

    // Resets the market model and starts listening to the hero property changes; nothing reacts yet.
    void initEvent() {}

private:
    friend ModelSingleton;
    MarketModel() = default;
};
