// The chaos treasure controller. For now it holds the least: its registration (handlers that only note that a message
// arrived) and the operations the client core calls; the feature completes it.
// Game thread only.
// stand-in: 38
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"

class HunDunMiBaoCtrl : public ModelSingleton<HunDunMiBaoCtrl> {
public:
    // Registers the handlers of system 161, sub ids 23 to 25, 31.
    void BindProtocol() { registerArrivals("HunDunMiBaoCtrl", 161, {23, 24, 25, 31}); }

    // Asks for the chaos treasure view: (161, 23) with the draw label of the running event, 1 when none runs.
    void init() { PacketDispatcher::send_protocol(161, 23, {kDefaultDrawLabel}); }

    // The draw label when no chaos-treasure event runs.
    static constexpr int kDefaultDrawLabel = 1;

private:
    friend ModelSingleton;
    HunDunMiBaoCtrl() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void ShowActivity() { StandInCalls::note("HunDunMiBaoCtrl::ShowActivity"); }
};
