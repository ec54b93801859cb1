// TianChiModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"

class TianChiModel : public ModelSingleton<TianChiModel> {
public:
    // Registers nothing.
    void InitProtocol() {}

    // Starts the model after the hero has been created.
    void Init() {}

    // Reset: clears the data of the role that played; nothing is held.
    void fini() {}

private:
    friend ModelSingleton;
    TianChiModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void showActivityBtn() { StandInCalls::note("TianChiModel::showActivityBtn"); }
};
