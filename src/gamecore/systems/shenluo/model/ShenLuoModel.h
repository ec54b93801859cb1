// The shenluo model. For now it holds the least: its registration (handlers that only note that a message arrived) and
// its reset; the feature completes it.
// Game thread only.
// stand-in: 28
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/shenluo/control/ShenLuoCC.h"

class ShenLuoModel : public ModelSingleton<ShenLuoModel> {
public:
    // Registers its handlers through ShenLuoCC.
    void init_protocol() { ShenLuoCC::instance().registerProtocol(); }

    // Reset: forgets its data, auto-buy choice and red dots and cancels its callback. Nothing of it is held yet.
    void fini() { redPoint_ = false; }

    // The system menu's red dot: on while the shenluo feature has something to do. Off until the feature
    // reports it (setRedPoint), and after the reset.
    bool checkNotice() const { return redPoint_; }
    void setRedPoint(bool on) { redPoint_ = on; }

private:
    bool redPoint_ = false;
    friend ModelSingleton;
    ShenLuoModel() = default;
};
