// The flower event container model. For now it holds the least: its reset and the operations the client core calls;
// the feature completes it.
// Game thread only.
// stand-in: 36
#pragma once

#include "outside/ActivityFollowers.h"

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"

class FlowerActivityModel : public ModelSingleton<FlowerActivityModel> {
public:
    // Sets up the flower container's pages; they come with the feature.
    void init() {}

    // Reset: stops its timer, removes its button from the HUD's third row, forgets its pages' times and, when
    // "FlowerActivityWin" is open, closes it and shows the centre notice "活动已结束". Nothing of it is held yet.
    void fini() {}

    // The times of one act-type record (index 13 to 15): noted until the
    // container is built.
    void setActivityTime(const YunyingRecord& data) { StandInCalls::note("FlowerActivityModel::setActivityTime", data.id); }

private:
    friend ModelSingleton;
    FlowerActivityModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void FlushMainPanelBtn() { StandInCalls::note("FlowerActivityModel::FlushMainPanelBtn"); }
};
