// huoYueYouliModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"

class huoYueYouliModel : public ModelSingleton<huoYueYouliModel> {
public:
    // Registers nothing.
    void init_protocol() {}

    // Reset: clears the data of the role that played; nothing is held.
    void fini() {}

    // The red dot of its page: no message of this model reaches the client,
    // so nothing is ever claimable.
    bool checkRedPoint() const { return false; }

private:
    friend ModelSingleton;
    huoYueYouliModel() = default;
};
