// The advancement special offer model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 37
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class JinJieTeHuiModel : public ModelSingleton<JinJieTeHuiModel> {
public:
    // Registers the handlers of system 151, sub ids 214, 216.
    void init_protocol_cc() { registerArrivals("JinJieTeHuiModel", 151, {214, 216}); }

    // Reset: forgets its buttons and stops its timer. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    JinJieTeHuiModel() = default;
};
