// The daily activity container model. For now it holds the least: its reset; the feature completes it.
// Game thread only.
// stand-in: 32
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

class DailyActivityModel : public ModelSingleton<DailyActivityModel> {
public:
    // Reset: stops its timer, closes "FestivalActivityWin" when open, removes its button from the HUD's second row and
    // forgets its pages' times. Nothing of it is held yet.
    void fini() {}

    // Once the hero reaches the server-opening open level the daily
    // activities open and ask for their data (their data comes with the
    // feature: the call is noted).
    void checkIsOpen() { StandInCalls::note("DailyActivityModel::checkIsOpen"); }

private:
    friend ModelSingleton;
    DailyActivityModel() = default;
};
