// The model of the viewed player's panel. For now it holds the least: its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class otherPlayermodel : public ModelSingleton<otherPlayermodel> {
public:
    // Closes the other-player panel of the HUD and clears its data. No panel is held yet.
    void cleanWin() {}

    // Reset: forgets the viewed player's data and panel. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    otherPlayermodel() = default;
};
