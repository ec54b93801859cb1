// The new-player guide. For now it holds the least: its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class Instruction : public ModelSingleton<Instruction> {
public:
    // Reset: interrupts the running guide, removes the delayed NPC talks, clears the highlight, arrow and blink
    // animations, unlocks the screen, hides the guide tips and stops the guide's timers. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    Instruction() = default;
};
