// luckymodel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"

class luckymodel : public ModelSingleton<luckymodel> {
public:
    // Registers nothing.
    void init_fuli_cc() {}

    // Its first request when the game scene is entered; nothing to send here.
    void requestLuckyData() {}

private:
    friend ModelSingleton;
    luckymodel() = default;
};
