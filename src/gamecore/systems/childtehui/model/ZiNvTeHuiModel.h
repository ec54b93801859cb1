// The child special offer model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 37
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class ZiNvTeHuiModel : public ModelSingleton<ZiNvTeHuiModel> {
public:
    // Registers the handlers of system 151, sub ids 219, 223.
    void initProtocol() { registerArrivals("ZiNvTeHuiModel", 151, {219, 223}); }

    // Reset: forgets its awards, activity data and button. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    ZiNvTeHuiModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void showZiNvTeHuiActBtn() { StandInCalls::note("ZiNvTeHuiModel::showZiNvTeHuiActBtn"); }
};
