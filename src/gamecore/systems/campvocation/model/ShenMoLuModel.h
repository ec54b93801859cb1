// The top-players model: the last top-player list of a camp (replaced whole
// by each reply, never reset); it redraws the boss hall's page on display.
// Game thread only.
#pragma once

#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/campvocation/model/CampStructs.h"

class ShenMoLuModel : public ModelSingleton<ShenMoLuModel> {
public:
    void setRankData(std::vector<CampTopEntry> list) { list_ = std::move(list); }
    const std::vector<CampTopEntry>& getRankData() const { return list_; }
    // Calls updateInfo of the boss hall's page on display when it offers it.
    void updateWin();
    // Back to the state at load.
    void reset() { list_.clear(); }

private:
    friend ModelSingleton;
    ShenMoLuModel() = default;
    std::vector<CampTopEntry> list_;
};
