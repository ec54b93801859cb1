// The promotional pop-up: the pop-up data the server pushes. For now it holds the least: its reset; the feature
// completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class tanchaung_win : public ModelSingleton<tanchaung_win> {
public:
    // Reset: forgets the pushed pop-up data. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    tanchaung_win() = default;
};
