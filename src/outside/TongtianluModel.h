// TongtianluModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"

class TongtianluModel : public ModelSingleton<TongtianluModel> {
public:
    // Registers nothing.
    void initTongtianluProtocol() {}

    // Reset: clears the data of the role that played; nothing is held.
    void fini() {}

    // Opens the sky road's window; the window lies with the model.
    void openWin() {}

private:
    friend ModelSingleton;
    TongtianluModel() = default;
};
