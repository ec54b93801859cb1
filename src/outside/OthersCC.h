// OthersCC, the controller of the miscellaneous world requests, lies outside the client.
// This stand-in is the least its callers need: the collection request, noted
// ("OthersCC::req_collection handle x y direction") instead of sent, since its
// message lies outside the client too.
// stand-in: outside
#pragma once

#include <cstdint>

#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

class OthersCC : public ModelSingleton<OthersCC> {
public:
    // Asks to collect the collectable of the handle, standing at (x, y) map
    // pixels facing the direction; handle 0 ends the running collection.
    void req_collection(std::int64_t handle, int x = 0, int y = 0, int direction = 0) {
        StandInCalls::note("OthersCC::req_collection", handle, x, y, direction);
    }
    void fini() {}

private:
    friend ModelSingleton;
    OthersCC() = default;
};
