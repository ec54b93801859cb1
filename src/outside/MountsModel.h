// MountsModel, the mount feature's ride switch, lies outside the client. This stand-in
// is the least its callers need: the ride switch (mount or leave the mount), counted
// instead of sent, since its request lies outside the client too.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"

class MountsModel : public ModelSingleton<MountsModel> {
public:
    // Mounts a hero on foot, dismounts a riding one.
    void ride_a_mount() { ++rides_; }
    int rideCalls() const { return rides_; }
    void fini() { rides_ = 0; }

private:
    friend ModelSingleton;
    MountsModel() = default;
    int rides_ = 0;
};
