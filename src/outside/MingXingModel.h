// MingXingModel lies outside the client. This stand-in is the least its
// callers need: the refresh of its page from the hero's properties, noted.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

class MingXingModel : public ModelSingleton<MingXingModel> {
public:
    void updateLayerPlayerData() { StandInCalls::note("MingXingModel::updateLayerPlayerData"); }

private:
    friend ModelSingleton;
    MingXingModel() = default;
};
