// wybqmodel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and opening the guide is noted.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

class wybqmodel : public ModelSingleton<wybqmodel> {
public:
    // Registers nothing.
    void initwybqmodelProtocol() {}

    // Opens the guide to getting stronger with its fight data: noted among
    // the stand-in calls, nothing is sent from here.
    void requestFightData() { StandInCalls::note("wybqmodel::requestFightData"); }

private:
    friend ModelSingleton;
    wybqmodel() = default;
};
