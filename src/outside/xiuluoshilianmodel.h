// xiuluoshilianmodel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class xiuluoshilianmodel : public ModelSingleton<xiuluoshilianmodel> {
public:
    // Registers nothing.
    void initxiuluoshilianProtocol() {}

    // Opens the asura trial's window; the window lies with the model.
    void openWin() {}

private:
    friend ModelSingleton;
    xiuluoshilianmodel() = default;
};
