// The sect model. For now it holds the least: its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class GuildModel : public ModelSingleton<GuildModel> {
public:
    // Reset: stops the building-box exchange timer. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    GuildModel() = default;
};
