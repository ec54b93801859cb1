// The camp post model. For now it holds the least: its registration (handlers that only note that a message arrived);
// the feature completes it.
// Game thread only.
// stand-in: 22
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/campvocation/control/RankLayerCC.h"
#include "gamecore/systems/campvocation/control/ShenMoLuCC.h"

class CampLayerModel : public ModelSingleton<CampLayerModel> {
public:
    // Registers its handlers through RankLayerCC and ShenMoLuCC.
    void init_protocol_cc() {
        RankLayerCC::instance().registerProtocol();
        ShenMoLuCC::instance().registerProtocol();
    }

private:
    friend ModelSingleton;
    CampLayerModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the camp post page; noted until the rule is built.
    void updateWin() { StandInCalls::note("CampLayerModel::updateWin"); }
};
