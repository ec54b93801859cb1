// KillBossModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"

class KillBossModel : public ModelSingleton<KillBossModel> {
public:
    // Registers nothing.
    void InitProtocol() {}
    // The flower container's demon-hunt tab dot: nothing is held.
    static bool CheckRedPoint() { return false; }

private:
    friend ModelSingleton;
    KillBossModel() = default;
};
