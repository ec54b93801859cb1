// The territory fruit model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 22
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "outside/StandInCalls.h"

class DifferentFruitModel : public ModelSingleton<DifferentFruitModel> {
public:
    // Registers the handlers of system 138, sub ids 42 to 44, 47, 49, 50, 53 to 58.
    void init_protocol_cc() {
        registerArrivals("DifferentFruitModel", 138, {42, 43, 44, 47, 49, 50, 53, 54, 55, 56, 57, 58});
    }

    // Reset: forgets the territory fruit data and red dots. Nothing of it is held yet.
    void fini() { redPoint_ = false; }

    // The system menu's red dot: on while a territory fruit waits. Off until the feature
    // reports it (setRedPoint), and after the reset.
    bool isShowFruitAllRedPoint() const { return redPoint_; }
    void setRedPoint(bool on) { redPoint_ = on; }
    // Whether the territory fruit is to be announced on the chat strip (kept as set).
    bool getIsNeedTip() const { return needTip; }
    bool needTip = false;
    // Asks to guard the fruit (the request is noted).
    void requestProtectFruit() { StandInCalls::note("DifferentFruitModel::requestProtectFruit"); }

private:
    bool redPoint_ = false;
    friend ModelSingleton;
    DifferentFruitModel() = default;
};
