// wybqmodel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"

class wybqmodel : public ModelSingleton<wybqmodel> {
public:
    // Registers nothing.
    void initwybqmodelProtocol() {}

    // Asks for the fight data of the guide to getting stronger; nothing is sent from here.
    void requestFightData() {}

private:
    friend ModelSingleton;
    wybqmodel() = default;
};
