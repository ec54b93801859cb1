// The territory war model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 22
#pragma once

#include <optional>

#include "common/ui/UIManager.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/scene/SceneManager.h"
#include "outside/StandInCalls.h"

class LingdiModel : public ModelSingleton<LingdiModel> {
public:
    // Registers the handlers of system 183, sub ids 132 to 140.
    void initLingdiModelProtocol() {
        registerArrivals("LingdiModel", 183, {132, 133, 134, 135, 136, 137, 138, 139, 140});
    }

    // Reset: stops the fruit and battle timers and clears the ready flag. Nothing of it is held yet.
    void fini() {}

    // The territory war began, or entered its ready phase (the calendar's
    // begin and ready hooks); the battle view comes with the feature: noted.
    void onAcitityUpdate(bool flag) { StandInCalls::note("LingdiModel::onAcitityUpdate", flag); }
    void onActivityReady(bool flag) { StandInCalls::note("LingdiModel::onActivityReady", flag); }

    // The territory war's table: one record.
    static constexpr const char* kConfFile = "res/data/config/activity/LingdiWarConf.json";
    // The dungeon id of the territory war: `fbid` of the table, read once.
    // None (logged) when the table or the value is missing.
    std::optional<int> getFbId();

    static constexpr const char* kDataWindowName = "lingdiDataWin";
    // After a finished scene entry: in a world scene hides "lingdiDataWin" when open.
    void sceneCb() {
        auto& ui = UIManager::instance();
        if (!SceneManager::instance().isFuben() && ui.find_window(kDataWindowName)) ui.hide_window(kDataWindowName);
    }

private:
    friend ModelSingleton;
    LingdiModel() = default;

    bool tableRead_ = false;
    std::optional<int> fbId_;
};
