// YunYingModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class YunYingModel : public ModelSingleton<YunYingModel> {
public:
    // Registers nothing.
    void init_fuli_cc() {}

    // Its first request when the game scene is entered; nothing to send here.
    void requestClothesScore() {}

    // Reset: clears the data of the role that played; nothing is held.
    void fini() {}

    // Asks for the data of the operations consumption window; nothing to send here.
    void reqConumeWinInfo() { ++consumeRequests_; }
    int consumeRequestCount() const { return consumeRequests_; }

private:
    friend ModelSingleton;
    YunYingModel() = default;
    int consumeRequests_ = 0;
};
