// The all-server hunt model. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
// stand-in: 25
#pragma once

#include <optional>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/activity/model/duliactivitymodel.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "outside/StandInCalls.h"

class QuanminModel : public ModelSingleton<QuanminModel> {
public:
    // Registers the handlers of system 138, sub ids 11, 12.
    void initQuanminProtocol() { registerArrivals("QuanminModel", 138, {11, 12}); }

    // ---- bag changes ----
    // Rewrites the owned-item counts of the open hunt window; the window is
    // not built yet: the call is noted with the item id.
    void updateItemData(std::optional<int> itemId = std::nullopt) {
        StandInCalls::note("QuanminModel::updateItemData", itemId);
    }

    // Enters the all-server hunt (activity 12) through the common entry of
    // the timed activities; true, so the activity hall closes.
    bool reqEnter() {
        duliactivitymodel::instance().enterActivity(12);
        return true;
    }
    // Asks for the hunter's experience: (138, 14).
    void reqMyExp() { PacketDispatcher::send_protocol(138, 14); }
    // The calendar's end hook of the hunt: nothing to do.
    static bool endFun(int) { return false; }

private:
    friend ModelSingleton;
    QuanminModel() = default;
};
