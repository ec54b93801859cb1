// zhuanshengmodel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class zhuanshengmodel : public ModelSingleton<zhuanshengmodel> {
public:
    // Registers nothing.
    void initZhuanshengProtocol() {}

    // Reset: clears the data of the role that played; nothing is held.
    void fini() {}

    // Asks for the rebirth window's data; nothing is sent from here.
    void requestWinData() {}

private:
    friend ModelSingleton;
    zhuanshengmodel() = default;
};
