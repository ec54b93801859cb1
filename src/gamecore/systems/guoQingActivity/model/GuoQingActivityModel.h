// The national-day event container model. For now it holds the least: its reset and the operations the client core
// calls; the feature completes it.
// Game thread only.
// stand-in: 36
#pragma once

#include "outside/ActivityFollowers.h"

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"

class GuoQingActivityModel : public ModelSingleton<GuoQingActivityModel> {
public:
    // Starts the national-day container; its events come with the feature.
    void init() {}

    // Reset: stops its timer, removes its button from the HUD's third row, closes "GuoQingActivityWin" when open and
    // forgets its pages' times. Nothing of it is held yet.
    void fini() {}

    // The single-recharge tab's red dot: no claim state is held yet.
    static bool checkPonit4() { return false; }
    // The times of one operational record: they come with the national-day
    // pages; the arrival is noted.
    void setActivityTime(const YunyingRecord& data) { StandInCalls::note("GuoQingActivityModel::setActivityTime", data.id); }

private:
    friend ModelSingleton;
    GuoQingActivityModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void showBtn() { StandInCalls::note("GuoQingActivityModel::showBtn"); }
};
