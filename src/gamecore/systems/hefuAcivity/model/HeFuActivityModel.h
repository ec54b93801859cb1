// The server-merge event container model. For now it holds the least: its reset; the feature completes it.
// Game thread only.
// stand-in: 35
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"

class HeFuActivityModel : public ModelSingleton<HeFuActivityModel> {
public:
    // Reset: stops its timer, removes its button from the HUD's third row, closes "hefuActivity" when open and forgets
    // its pages' times. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    HeFuActivityModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void addHeFuActivityBtn() { StandInCalls::note("HeFuActivityModel::addHeFuActivityBtn"); }
};
