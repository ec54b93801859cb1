// The sword sheath model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 28
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class JianqiaoModel : public ModelSingleton<JianqiaoModel> {
public:
    // Registers the handlers of system 67, sub ids 1, 4, 35 to 37, 40, 41.
    void init_protocol() { registerArrivals("JianqiaoModel", 67, {1, 4, 35, 36, 37, 40, 41}); }

    // Reset: puts the sword sheath back to level 1, model 0, empty equipment and attribute lists and zero progress,
    // counts and values. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    JianqiaoModel() = default;
};
