// The collectible title model. For now it holds the least: its registration (handlers that only note that a message
// arrived), its reset and the operations the client core calls; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"

class ChenghaoModel : public ModelSingleton<ChenghaoModel> {
public:
    // Registers the handlers of system 43, sub ids 1, 2.
    void registerProtocol() { registerArrivals("ChenghaoModel", 43, {1, 2}); }

    // Asks for the titles: (43, 1).
    void reqInfo() { PacketDispatcher::send_protocol(43, 1); }

    // Reset: forgets the worn and special titles, the title list and the pending title dialog. Nothing of it is held
    // yet.
    void fini() { redPoint_ = false; }

    // After a finished scene entry: in a world scene the tip of a title that
    // became available (none are known yet: only the calls are counted).
    void enterSceneCB() { ++enterSceneCalls_; }
    int enterSceneCallCount() const { return enterSceneCalls_; }

    // The system menu's red dot: on while a title can be put on or raised. Off until the feature
    // reports it (setRedPoint), and after the reset.
    bool getNotice() const { return redPoint_; }
    void setRedPoint(bool on) { redPoint_ = on; }

private:
    bool redPoint_ = false;
    friend ModelSingleton;
    ChenghaoModel() = default;
    int enterSceneCalls_ = 0;
};
