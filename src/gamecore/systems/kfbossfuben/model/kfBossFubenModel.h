// The cross-server boss model. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
// stand-in: 24
#pragma once

#include "common/ui/StandInWin.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class kfBossFubenModel : public ModelSingleton<kfBossFubenModel> {
public:
    // Registers the handlers of system 183, sub ids 149 to 159.
    void initProtocol() {
        registerArrivals("kfBossFubenModel", 183, {149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159});
    }

    // The halls of the cross-server boss (activity 18) and of the god-devil
    // battle (activity 19): an empty window under each name until the feature
    // builds them; true, so the activity hall closes beneath.
    static constexpr const char* kBossWindow = "kfBossHallWin";
    static constexpr const char* kBattleWindow = "xianMoBattleWin";
    bool openKfBossFubenWin() { return StandInWin::show(kBossWindow) != nullptr; }
    bool openXianMoBattleWin() { return StandInWin::show(kBattleWindow) != nullptr; }

private:
    friend ModelSingleton;
    kfBossFubenModel() = default;
};
