// The dungeon-system controller of the world protocol (system 20): the
// dungeon statistics lines shown on the dungeon HUD (20, 26) and the request
// to leave a dungeon (20, 2).
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class FubenSystemCC : public ModelSingleton<FubenSystemCC> {
public:
    // Registers (20, 26).
    void InitFubenSystemCC();

    // Asks to leave the dungeon: (20, 2), no fields.
    void reqExitFuben();

private:
    friend ModelSingleton;
    FubenSystemCC() = default;
};
