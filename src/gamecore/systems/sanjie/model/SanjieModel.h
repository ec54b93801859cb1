// The three-realms team dungeon model. For now it holds the least: its registration (handlers that only note that a
// message arrived); the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class SanjieModel : public ModelSingleton<SanjieModel> {
public:
    // Registers the handlers of system 154, sub ids 50 to 58, 62, 65 to 67, 70.
    void initSanjieFbProtocol() {
        registerArrivals("SanjieModel", 154, {50, 51, 52, 53, 54, 55, 56, 57, 58, 62, 65, 66, 67, 70});
    }

private:
    friend ModelSingleton;
    SanjieModel() = default;
};
