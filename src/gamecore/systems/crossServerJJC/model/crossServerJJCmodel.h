// The cross-server arena model. For now it holds the least: its registration (handlers that only note that a message
// arrived), its fight's dungeon and scene from its table and the opening of the duel HUD on arrival; the feature
// completes it.
// Game thread only.
// stand-in: 24
#pragma once

#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/systems/crossServerJJC/config/CrossContestConfig.h"
#include "outside/StandInCalls.h"

class crossServerJJCmodel : public ModelSingleton<crossServerJJCmodel> {
public:
    // Registers the handlers of system 183, sub ids 104 to 110.
    void initCrossServerJJCmodelProtocol() {
        registerArrivals("crossServerJJCmodel", 183, {104, 105, 106, 107, 108, 109, 110});
    }

    // The fight's dungeon and scene (the cross-server arena table).
    int getCrossServerFbId() const { return CrossContestConfig::crossArena().fbid; }
    int getCrossServerSceneId() const { return CrossContestConfig::crossArena().sceneid; }

    // The hero arrived in the fight: opens the duel HUD "pkWin" (without a
    // count) when it is not open.
    // The arena's join button follows whether its timed activity runs; the
    // button comes with the feature: the call is noted with the flag.
    void updateBtnState(bool running) { StandInCalls::note("crossServerJJCmodel::updateBtnState", running); }

    void Countdown() {
        auto& ui = UIManager::instance();
        if (!ui.find_window("pkWin")) ui.showWindow("pkWin");
    }

private:
    friend ModelSingleton;
    crossServerJJCmodel() = default;
};
