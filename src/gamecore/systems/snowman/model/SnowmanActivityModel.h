// The snowman event model. For now it holds the least: its registration (handlers that only note that a message
// arrived), its reset and the operations the client core calls; the feature completes it.
// Game thread only.
// stand-in: 36
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/chat/model/ChatModel.h"

class SnowmanActivityModel : public ModelSingleton<SnowmanActivityModel> {
public:
    // Registers the handlers of system 191, sub ids 70 to 72.
    void init_protocol() { registerArrivals("SnowmanActivityModel", 191, {70, 71, 72}); }

    // Asks for the snowman window data: (191, 70).
    void requestWinData() { PacketDispatcher::send_protocol(191, 70); }

    // Reset: forgets its button, empties its rank and reward data, sets its experience values to 0 and its turn
    // counter to 1. Nothing of it is held yet.
    void fini() {}

    // The snowman event's operational activity.
    static constexpr int id = 112;
    // Walks the hero to the boss of the event's current stage once the boss
    // may be fought. The boss's progress arrives with the event's data; while
    // it is not known the boss counts as not yet due, with the notice.
    void gotoKillSnowBoss() { ChatModel::instance().showText("年兽已被挑战，前往招福年兽吧！"); }

private:
    friend ModelSingleton;
    SnowmanActivityModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void checkIsOpen() { StandInCalls::note("SnowmanActivityModel::checkIsOpen"); }
};
