// The server-merge event container model. For now it holds the least: its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class HeFuActivityModel : public ModelSingleton<HeFuActivityModel> {
public:
    // Reset: stops its timer, removes its button from the HUD's third row, closes "hefuActivity" when open and forgets
    // its pages' times. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    HeFuActivityModel() = default;
};
