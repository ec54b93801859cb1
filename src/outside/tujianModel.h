// tujianModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"

class tujianModel : public ModelSingleton<tujianModel> {
public:
    // Registers nothing.
    void registerProtocol() {}

    // Its first request when the game scene is entered; nothing to send here.
    void requestTujianData() {}
    // Re-checks the collection's red dot (on every hero level); nothing is held here.
    void solveNotice() {}

private:
    friend ModelSingleton;
    tujianModel() = default;
};
