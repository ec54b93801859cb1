// CyClimbModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"

class CyClimbModel : public ModelSingleton<CyClimbModel> {
public:
    // Registers nothing.
    void initProtocol() {}

private:
    friend ModelSingleton;
    CyClimbModel() = default;
};
