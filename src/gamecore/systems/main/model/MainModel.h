// The helper model of the main HUD. For now it holds the least: its reset and the operations the client core calls;
// the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class MainModel : public ModelSingleton<MainModel> {
public:
    // Refreshes the skill icons of "mainWin" when it is open; the HUD comes with its feature.
    void updateSkillIcon() {}

    // Reset: stops the HUD model's count-down timer, empties its text list, clears its team flag and its initialised
    // mark. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    MainModel() = default;
};
