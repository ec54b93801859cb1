// The flower event model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 36
#pragma once

#include <cstdint>
#include <string>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "outside/StandInCalls.h"

class FlowerModel : public ModelSingleton<FlowerModel> {
public:
    // Registers the handlers of system 151, sub ids 245 to 247.
    void init_protocol_cc() { registerArrivals("FlowerModel", 151, {245, 246, 247}); }

    // Reset: forgets the invitation time and window data. Nothing of it is held yet.
    void fini() {}

    // The flower-giving ranking's activity id.
    static constexpr int kActivityId = 96;
    // The fixed private message to the recipient of a flower while the
    // activity runs; the private chat of the event comes with it: noted.
    void sendFriendMsg(int activityId, std::int64_t roleId, const std::string& text) {
        StandInCalls::note("FlowerModel::sendFriendMsg", activityId, roleId, text);
    }

private:
    friend ModelSingleton;
    FlowerModel() = default;
};
