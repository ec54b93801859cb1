// The ground drops of the current scene. For now it holds the least: its registration (handlers that only note that a
// message arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include <cstdint>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"

class SceneDropModel : public ModelSingleton<SceneDropModel> {
public:
    // Registers the handlers of system 15, sub ids 1 to 7.
    void InitDropModel() { registerArrivals("SceneDropModel", 15, {1, 2, 3, 4, 5, 6, 7}); }

    // Asks the server to pick the drop up: (15, 1) with its handle and the
    // byte 1, whatever the drop type.
    void pickUpDropItem(int dropType, std::int64_t handle) {
        PacketDispatcher::send_protocol(15, 1, {handle, std::uint8_t{1}});
    }

    // Reset: empties the list of ground drops and stops its ticker. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    SceneDropModel() = default;
};
