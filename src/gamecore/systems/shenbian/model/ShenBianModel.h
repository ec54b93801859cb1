// The transformation model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/shenbian/control/ShenBianCC.h"

class ShenBianModel : public ModelSingleton<ShenBianModel> {
public:
    // Registers its handlers through ShenBianCC.
    void init_protocol() { ShenBianCC::instance().registerProtocol(); }

    // Reset: forgets its data and red-dot lists. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    ShenBianModel() = default;
};
