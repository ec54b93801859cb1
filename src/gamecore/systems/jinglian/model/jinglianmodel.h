// The equipment refining model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class jinglianmodel : public ModelSingleton<jinglianmodel> {
public:
    // Registers the handlers of system 7, sub ids 39 to 41.
    void initjinglianmodelProtocol() { registerArrivals("jinglianmodel", 7, {39, 40, 41}); }

    // Reset: forgets the refining selection and data. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    jinglianmodel() = default;

    // ---- least operation the equipment slot layer calls (the refining feature completes it) ----
public:
    // Whether the worn piece of the slot type can be refined now; nothing can yet.
    bool isCanJinglian(int /*slotType*/) const { return false; }
    // ---- end of the least operation ----
};
