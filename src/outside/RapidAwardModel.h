// RapidAwardModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"

class RapidAwardModel : public ModelSingleton<RapidAwardModel> {
public:
    // Registers nothing.
    void initRapidAwardProtocol() {}

private:
    friend ModelSingleton;
    RapidAwardModel() = default;
};
