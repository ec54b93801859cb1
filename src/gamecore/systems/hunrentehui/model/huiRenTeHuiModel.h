// The advancement return offer model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 37
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class huiRenTeHuiModel : public ModelSingleton<huiRenTeHuiModel> {
public:
    // Registers the handlers of system 151, sub ids 134, 147.
    void initZhiZunBaoXiangProtocol() { registerArrivals("huiRenTeHuiModel", 151, {134, 147}); }

    // Reset: removes its two buttons from the HUD's third row and forgets the data of both offers. Nothing of it is
    // held yet.
    void fini() {}

private:
    friend ModelSingleton;
    huiRenTeHuiModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void checkLingDunTeHuiIsOpen() { StandInCalls::note("huiRenTeHuiModel::checkLingDunTeHuiIsOpen"); }
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void checkHunRenTeHuiIsOpen() { StandInCalls::note("huiRenTeHuiModel::checkHunRenTeHuiIsOpen"); }
    // Follows the soul-blade offer's data; noted until the rule is built.
    void requestHunRenTehuiData() { StandInCalls::note("huiRenTeHuiModel::requestHunRenTehuiData"); }
    // Follows the soul-blade offer's red dot; noted until the rule is built.
    void checkHRTeHuiRed() { StandInCalls::note("huiRenTeHuiModel::checkHRTeHuiRed"); }
    // Follows the spirit-shield offer's data; noted until the rule is built.
    void requestLingDunTehuiData() { StandInCalls::note("huiRenTeHuiModel::requestLingDunTehuiData"); }
    // Follows the spirit-shield offer's red dot; noted until the rule is built.
    void checkLDTeHuiRed() { StandInCalls::note("huiRenTeHuiModel::checkLDTeHuiRed"); }
};
