// The scene effects and weather of the current scene. For now it holds the least: its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class SceneEffectManager : public ModelSingleton<SceneEffectManager> {
public:
    // Reset: forgets the current scene id, its effect configuration and its effects. Nothing of it is held yet.
    void leaveScene() {}

private:
    friend ModelSingleton;
    SceneEffectManager() = default;
};
