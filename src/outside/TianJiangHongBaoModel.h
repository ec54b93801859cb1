// TianJiangHongBaoModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"

class TianJiangHongBaoModel : public ModelSingleton<TianJiangHongBaoModel> {
public:
    // Registers nothing.
    void init_protocol() {}

    // Its first request when the game scene is entered; nothing to send here.
    void reqChaozhitehuiInfo() {}

    // Reset: clears the data of the role that played; nothing is held.
    void fini() {}

private:
    friend ModelSingleton;
    TianJiangHongBaoModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void checkIsOpen() { StandInCalls::note("TianJiangHongBaoModel::checkIsOpen"); }
};
