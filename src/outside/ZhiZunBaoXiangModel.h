// ZhiZunBaoXiangModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"

class ZhiZunBaoXiangModel : public ModelSingleton<ZhiZunBaoXiangModel> {
public:
    // Registers nothing.
    void initZhiZunBaoXiangProtocol() {}

    // Reset: clears the data of the role that played; nothing is held.
    void fini() {}

private:
    friend ModelSingleton;
    ZhiZunBaoXiangModel() = default;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void checkZhiZunLingDunIsOpen() { StandInCalls::note("ZhiZunBaoXiangModel::checkZhiZunLingDunIsOpen"); }
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void checkZhiZunHunRenIsOpen() { StandInCalls::note("ZhiZunBaoXiangModel::checkZhiZunHunRenIsOpen"); }
    // Ask for the soul blade's and the spirit shield's offer data; noted.
    void requestHunRenWinData() { StandInCalls::note("ZhiZunBaoXiangModel::requestHunRenWinData"); }
    void requestWinData() { StandInCalls::note("ZhiZunBaoXiangModel::requestWinData"); }
};
