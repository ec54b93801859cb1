// The hidden weapon model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 28
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/anqi/control/AnQiCC.h"

class AnQiModel : public ModelSingleton<AnQiModel> {
public:
    // Registers its handlers through AnQiCC.
    void init_protocol() { AnQiCC::instance().registerProtocol(); }

    // Reset: forgets the hidden-weapon data and its skip mark. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    AnQiModel() = default;
};
