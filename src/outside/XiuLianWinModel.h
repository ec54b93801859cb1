// XiuLianWinModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"

class XiuLianWinModel : public ModelSingleton<XiuLianWinModel> {
public:
    // Registers nothing.
    void registerProtocol() {}

    // Its initialisation when the game scene is entered; nothing to prepare here.
    void init() {}

private:
    friend ModelSingleton;
    XiuLianWinModel() = default;
};
