// xianqipu_model lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
#pragma once

#include "gamecore/model/ModelSingleton.h"

class xianqipu_model : public ModelSingleton<xianqipu_model> {
public:
    // Registers nothing.
    void init_xianqipuModel() {}

    // Shows its HUD button.
    void showBtn() {}

private:
    friend ModelSingleton;
    xianqipu_model() = default;
};
