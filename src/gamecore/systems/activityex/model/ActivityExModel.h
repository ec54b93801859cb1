// The all-server event model: red bags, boss red bags and the sky city. For now it holds the least: its registration
// (handlers that only note that a message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 32
#pragma once

#include <optional>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "outside/StandInCalls.h"

class ActivityExModel : public ModelSingleton<ActivityExModel> {
public:
    // Registers the handlers of system 138, sub ids 1 to 3, 5, 6, 21, 22; system 183, sub id 129.
    void init_proto_cc() {
        registerArrivals("ActivityExModel", 138, {1, 2, 3, 5, 6, 21, 22});
        registerArrivals("ActivityExModel", 183, {129});
    }

    // Lets every red bag and boss red bag on screen catch up after the pause.
    // None is shown yet: the call is noted.
    void onEnterForeground() { StandInCalls::note("ActivityExModel::onEnterForeground"); }

    // The treasure hunt (activity 8) and the sky city (activity 13) began or
    // ended by the activity calendar; their panels come with the feature: the
    // calls are noted.
    void onBossActivityStart() { StandInCalls::note("ActivityExModel::onBossActivityStart"); }
    void onBossActivityEnd() { StandInCalls::note("ActivityExModel::onBossActivityEnd"); }
    void onSkyActivityStart() { StandInCalls::note("ActivityExModel::onSkyActivityStart"); }
    void onSkyActivityEnd() { StandInCalls::note("ActivityExModel::onSkyActivityEnd"); }

    // Its boss panel beside the HUD's task area: none is held yet, so it is
    // never reported and showing or hiding it changes nothing.
    bool isShowBossPanel() const { return false; }
    void showBossPanel(bool) {}

    // The activity boss of the day: its monster id, scene and tile. None is
    // announced yet.
    struct BossMassage {
        int bossId = 0;
        int scene = 0;
        int pos_x = 0;
        int pos_y = 0;
    };
    std::optional<BossMassage> getBossMassage() const { return boss_; }
    void setBossMassage(std::optional<BossMassage> boss) { boss_ = boss; }
    // Removes the red bags on screen (after a scene load); none is shown yet:
    // the call is noted.
    void removeAllRedBag() { StandInCalls::note("ActivityExModel::removeAllRedBag"); }

    // Joins the blessing of the gods (activity 9) and the sky city (activity
    // 13): the common entry request 174/213 with the id; true, so the
    // activity hall closes. The red bags and the sky city's panel come with
    // the feature.
    bool gotoRedBag() {
        PacketDispatcher::send_protocol(174, 213, {9});
        return true;
    }
    bool requestEnterSkyCity() {
        PacketDispatcher::send_protocol(174, 213, {13});
        return true;
    }

    // Reset: removes every red bag and boss red bag. Nothing of it is held yet.
    void fini() {}

    // ---- bag changes ----
    // Rewrites the sky city's ticket counts when its window is open; the
    // window is not built yet: the call is noted.
    void updateData() { StandInCalls::note("ActivityExModel::updateData"); }

private:
    friend ModelSingleton;
    ActivityExModel() = default;
    std::optional<BossMassage> boss_;
};
