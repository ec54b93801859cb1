// The scene camera that follows the hero. For now it holds the least: its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class SceneCamera : public ModelSingleton<SceneCamera> {
public:
    // Reset: stops the camera's timers. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    SceneCamera() = default;
};
