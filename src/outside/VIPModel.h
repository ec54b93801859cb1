// VIPModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class VIPModel : public ModelSingleton<VIPModel> {
public:
    // Registers nothing.
    void registerProtocol() {}

    // Reset: clears the data of the role that played; nothing is held.
    void fini() {}

    // The hero's VIP level first; the stand-in knows none and gives 0.
    int getVIPInfo() const { return 0; }

private:
    friend ModelSingleton;
    VIPModel() = default;
};
