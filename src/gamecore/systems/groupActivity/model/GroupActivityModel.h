// The group event container model. For now it holds the least: its reset and the operations the client core calls; the
// feature completes it.
// Game thread only.
// stand-in: 36
#pragma once

#include "outside/ActivityFollowers.h"

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"

class GroupActivityModel : public ModelSingleton<GroupActivityModel> {
public:
    // Sets up the group container's pages and menu; they come with the feature.
    void init() {}

    // Reset: stops its timer, removes its button from the HUD's second row, forgets its pages' times and, when
    // "GroupActivityWin" is open, closes it and shows the centre notice "活动已结束". Nothing of it is held yet.
    void fini() {}

    // The times of one group record (index 20): noted until the container is built.
    void setActivityTime(const YunyingRecord& data) { StandInCalls::note("GroupActivityModel::setActivityTime", data.id); }

private:
    friend ModelSingleton;
    GroupActivityModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void FlushMainPanelBtn() { StandInCalls::note("GroupActivityModel::FlushMainPanelBtn"); }
};
