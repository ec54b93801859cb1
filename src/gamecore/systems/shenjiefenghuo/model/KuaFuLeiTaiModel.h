// The cross-server ring contest model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class KuaFuLeiTaiModel : public ModelSingleton<KuaFuLeiTaiModel> {
public:
    // Registers the handlers of system 183, sub ids 119 to 128.
    void InitProtocol() {
        registerArrivals("KuaFuLeiTaiModel", 183, {119, 120, 121, 122, 123, 124, 125, 126, 127, 128});
    }

    // Reset: stops its fight-reminder, tips and auto-go timers and cancels its result-window callback. Nothing of it
    // is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    KuaFuLeiTaiModel() = default;
};
