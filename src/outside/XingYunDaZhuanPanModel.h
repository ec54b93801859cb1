// XingYunDaZhuanPanModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"

class XingYunDaZhuanPanModel : public ModelSingleton<XingYunDaZhuanPanModel> {
public:
    // Registers nothing.
    void registerProtocol() {}

    // Reset: clears the data of the role that played; nothing is held.
    void fini() {}

private:
    friend ModelSingleton;
    XingYunDaZhuanPanModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void showXYDZPBtn() { StandInCalls::note("XingYunDaZhuanPanModel::showXYDZPBtn"); }
};
