// The camp rank model. For now it holds the least: the operations the client core calls; the feature completes it.
// Game thread only.
// stand-in: 22
#pragma once

#include <string>

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"

class RankLayerModel : public ModelSingleton<RankLayerModel> {
public:
    // Clears the camp rank data and sorts the camp table again; nothing is held yet.
    void init() {}
    // The hero changed camp: the camp rank views follow; noted until they are built.
    void changeCamp(int camp) { StandInCalls::note("RankLayerModel::changeCamp " + std::to_string(camp)); }

private:
    friend ModelSingleton;
    RankLayerModel() = default;
};
