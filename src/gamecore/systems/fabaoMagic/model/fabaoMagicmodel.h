// The treasure temple draw model. For now it holds the least: its registration (handlers that only note that a message
// arrived), its reset and the operations the client core calls; the feature completes it.
// Game thread only.
// stand-in: 26
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "outside/yunyingtimemodel.h"

class fabaoMagicmodel : public ModelSingleton<fabaoMagicmodel> {
public:
    // Sets the action flag, then registers the handlers of system 151, sub ids 45, 46.
    void initfabaoMagicProtocol() {
        setAction(true);
        registerArrivals("fabaoMagicmodel", 151, {45, 46});
    }

    // Sets the action flag.
    void setAction(bool flag) { action_ = flag; }

    // The action flag; registration sets it.
    bool getAction() const { return action_; }

    // Reset: forgets its data and removes its button from the HUD's second row. Nothing of it is held yet.
    void fini() {}

    // The treasure temple: while its operational activity (27) runs it asks
    // for the temple's data (151, 45) and answers true; else "活动未开启" and false.
    static constexpr int kActivityId = 27;
    bool showActivityWin() {
        if (!yunyingtimemodel::instance().getYunyingById(kActivityId)) {
            ChatModel::instance().showText("活动未开启");
            return false;
        }
        PacketDispatcher::send_protocol(151, 45);
        return true;
    }

private:
    friend ModelSingleton;
    fabaoMagicmodel() = default;
    bool action_ = false;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void showBtn() { StandInCalls::note("fabaoMagicmodel::showBtn"); }
};
