// XianjieModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class XianjieModel : public ModelSingleton<XianjieModel> {
public:
    // Registers nothing.
    void initXianjieProtocol() {}

    // Asks for its data.
    void reqInfo() {}

private:
    friend ModelSingleton;
    XianjieModel() = default;
};
