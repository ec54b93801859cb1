// The smelting model. For now it holds the least: its registration (handlers that only note that a message arrived)
// and its reset; the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/struct/UserItem.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class ronglianmodel : public ModelSingleton<ronglianmodel> {
public:
    // Registers the handlers of system 7, sub ids 22, 24.
    void initronglianProtocol() { registerArrivals("ronglianmodel", 7, {22, 24}); }

    // Reset: forgets the smelting selection and data. Nothing of it is held yet.
    void fini() {}

    // Whether the piece may be smelted; nothing passes until the smelting
    // rules are built.
    bool isCanRonglian(const UserItem& /*item*/) const { return false; }

private:
    friend ModelSingleton;
    ronglianmodel() = default;
};
