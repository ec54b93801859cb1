// The lingbao model. For now it holds the least: its registration (handlers that only note that a message arrived) and
// its reset; the feature completes it.
// Game thread only.
// stand-in: 28
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/lingbao/control/LingBaoCC.h"

class LingBaoModel : public ModelSingleton<LingBaoModel> {
public:
    // Registers its handlers through LingBaoCC.
    void init_protocol() { LingBaoCC::instance().registerProtocol(); }

    // Reset: forgets the lingbao data. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    LingBaoModel() = default;
};
