// LianTiModel lies outside the client. This stand-in is the least its callers need: its
// initialisation when the game scene is entered, which prepares nothing.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class LianTiModel : public ModelSingleton<LianTiModel> {
public:
    // Its initialisation when the game scene is entered; nothing to prepare here.
    void init() {}

private:
    friend ModelSingleton;
    LianTiModel() = default;
};
