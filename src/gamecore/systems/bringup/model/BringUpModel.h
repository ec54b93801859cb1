// The child model: adoption, growth, equipment and fighting. For now it holds the least: its registration (handlers
// that only note that a message arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class BringUpModel : public ModelSingleton<BringUpModel> {
public:
    // Registers the handlers of system 188, sub ids 1, 2, 31, 33, 34, 61, 62, 69, 70.
    void initBringUpProtocol() { registerArrivals("BringUpModel", 188, {1, 2, 31, 33, 34, 61, 62, 69, 70}); }

    // Reset: forgets the adoption, grade, model, equipment, fight and activation data of the child and its red dots.
    // Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    BringUpModel() = default;
};
