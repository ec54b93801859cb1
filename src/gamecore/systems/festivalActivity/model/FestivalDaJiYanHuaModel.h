// The festival fireworks model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 35
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class FestivalDaJiYanHuaModel : public ModelSingleton<FestivalDaJiYanHuaModel> {
public:
    // Registers the handlers of system 151, sub ids 235, 237 to 239, 243.
    void init_cc() { registerArrivals("FestivalDaJiYanHuaModel", 151, {235, 237, 238, 239, 243}); }

    // Reset: forgets its data (the festival container resets it with its own reset). Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    FestivalDaJiYanHuaModel() = default;
};
