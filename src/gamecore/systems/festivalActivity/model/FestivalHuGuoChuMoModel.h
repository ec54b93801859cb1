// The festival boss model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 35
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/entity/EntityFwd.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class FestivalHuGuoChuMoModel : public ModelSingleton<FestivalHuGuoChuMoModel> {
public:
    // Registers the handlers of system 152, sub ids 101 to 103, 105, 106.
    void initProtocol() { registerArrivals("FestivalHuGuoChuMoModel", 152, {101, 102, 103, 105, 106}); }

    // Reset: empties its boss red-bag list and stops its tips timer when one runs; repeated calls are harmless.
    // Nothing of it is held yet: the reset is noted.
    void fini() { StandInCalls::note("FestivalHuGuoChuMoModel::fini"); }

    // Its boss panel beside the HUD's task area: none is held yet, so it is
    // never reported and showing or hiding it changes nothing.
    bool isShowBossPanel() const { return false; }
    void showBossPanel(bool) {}

    // An entity left the scene: when it is the festival boss, the boss HP bar
    // and the boss panel hide. No boss is held yet, so nothing changes.
    void onEntityDestroy(const Entity&) {}

    // Starts the boss reminder: its times come with the feature (noted).
    void Init() { StandInCalls::note("FestivalHuGuoChuMoModel::Init"); }

private:
    friend ModelSingleton;
    FestivalHuGuoChuMoModel() = default;
};
