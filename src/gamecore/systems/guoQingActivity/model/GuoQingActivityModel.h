// The national-day event container model. For now it holds the least: its reset and the operations the client core
// calls; the feature completes it.
// Game thread only.
// stand-in: 36
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"

class GuoQingActivityModel : public ModelSingleton<GuoQingActivityModel> {
public:
    // Starts the national-day container; its events come with the feature.
    void init() {}

    // Reset: stops its timer, removes its button from the HUD's third row, closes "GuoQingActivityWin" when open and
    // forgets its pages' times. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    GuoQingActivityModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void showBtn() { StandInCalls::note("GuoQingActivityModel::showBtn"); }
};
