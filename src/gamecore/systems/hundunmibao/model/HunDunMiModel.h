// The chaos treasure model. For now it holds the least: its reset; the feature completes it.
// Game thread only.
// stand-in: 38
#pragma once

#include "gamecore/model/ModelSingleton.h"

class HunDunMiModel : public ModelSingleton<HunDunMiModel> {
public:
    // Reset: stops its time-left timer and its count-down. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    HunDunMiModel() = default;
};
