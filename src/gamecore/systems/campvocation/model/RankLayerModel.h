// The camp rank model. For now it holds the least: the operations the client core calls; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class RankLayerModel : public ModelSingleton<RankLayerModel> {
public:
    // Clears the camp rank data and sorts the camp table again; nothing is held yet.
    void init() {}

private:
    friend ModelSingleton;
    RankLayerModel() = default;
};
