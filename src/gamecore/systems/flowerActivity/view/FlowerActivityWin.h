// The flower container's window "FlowerActivityWin".
// Game thread only.
#pragma once

#include <any>

#include "gamecore/systems/flowerActivity/model/ActTypeContainer.h"

// Adds no state or behaviour to its base, but gives the window a type of its own for the feature's
// window list.
class FlowerActivityWin : public ActTypeContainerWin {
public:
    // Passed together with the class when the feature declares the window.
    static constexpr const char* kLayout = "flowerActivity/FlowerActivityWin";

    FlowerActivityWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);
};
