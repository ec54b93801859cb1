// teacherCollectWordModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"

class teacherCollectWordModel : public ModelSingleton<teacherCollectWordModel> {
public:
    // Registers nothing.
    void init_protocol_cc() {}

    // Asks for its window data.
    void requestWinData() {}

    // The word-collection tab's red dot: nothing is held.
    bool checkRedPoint() const { return false; }

private:
    friend ModelSingleton;
    teacherCollectWordModel() = default;
};
