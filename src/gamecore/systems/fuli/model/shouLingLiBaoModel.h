// The boss gift model. For now it holds the least: its registration (handlers that only note that a message arrived)
// and its reset; the feature completes it.
// Game thread only.
// stand-in: 33
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class shouLingLiBaoModel : public ModelSingleton<shouLingLiBaoModel> {
public:
    // Registers the handlers of system 150, sub id 10.
    void initShouLingLiBaoProtocol() { registerArrivals("shouLingLiBaoModel", 150, {10}); }

    // Reset: clears its red dots and window data. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    shouLingLiBaoModel() = default;
};
