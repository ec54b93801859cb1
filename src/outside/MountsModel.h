// MountsModel, the mount feature's ride switch, lies outside the client. This stand-in
// is the least its callers need: the ride switch (mount or leave the mount), noted
// instead of sent, since its request lies outside the client too.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

class MountsModel : public ModelSingleton<MountsModel> {
public:
    // Mounts a hero on foot, dismounts a riding one.
    void ride_a_mount() { StandInCalls::note("MountsModel::ride_a_mount"); }
    void fini() {}

private:
    friend ModelSingleton;
    MountsModel() = default;
};
