// The soul blade and spirit shield model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and the operations the client core calls; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"

class HunRenLingDunModel : public ModelSingleton<HunRenLingDunModel> {
public:
    // Registers the handlers of system 17, sub ids 1, 2, 4, 5.
    void RegisterProtocolCallBack() { registerArrivals("HunRenLingDunModel", 17, {1, 2, 4, 5}); }

    // Asks for the soul blade and spirit shield data: (17, 6), then (17, 3).
    void Init() {
        PacketDispatcher::send_protocol(17, 6);
        PacketDispatcher::send_protocol(17, 3);
    }

    // The tab "HunRenLingDunWin" shows when it opens: 1 soul blade, 2 spirit shield.
    void SetSelectTabIndex(int index) { selectTab_ = index; }
    int getSelectTabIndex() const { return selectTab_; }

    // The system menu's red dot: on while a soul blade or spirit shield can be raised. Off until the feature
    // reports it (setRedPoint), and after the reset.
    bool GetHasRedPoint() const { return redPoint_; }
    void setRedPoint(bool on) { redPoint_ = on; }

private:
    bool redPoint_ = false;
    friend ModelSingleton;
    HunRenLingDunModel() = default;
    int selectTab_ = 1;
};
