// The server-merge overlord model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 35
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class WuShuangBaZhuModel : public ModelSingleton<WuShuangBaZhuModel> {
public:
    // Registers the handlers of system 149, sub id 3.
    void initWuShuangBaZhuProtocol() { registerArrivals("WuShuangBaZhuModel", 149, {3}); }

    // Reset: forgets its data. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    WuShuangBaZhuModel() = default;
};
