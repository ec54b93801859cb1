// What the camp models ask of the camp windows and boss-hall pages they
// refresh: each derives from the interface of what it offers; the models
// find the window (or the hall's page on display) and call it only while it
// is open and offers the operation.
// Game thread only.
#pragma once

#include <vector>

#include "gamecore/systems/campvocation/model/CampStructs.h"

// A window or page that shows the camp rank list ("RankLayer").
struct CampRankView {
    virtual ~CampRankView() = default;
    virtual void updateRankItems(const std::vector<CampRankEntry>& list) = 0;
};
