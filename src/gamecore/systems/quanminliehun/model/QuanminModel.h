// The all-server hunt model. For now it holds the least: its registration (handlers that only note that a message
// arrived); the feature completes it.
// Game thread only.
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class QuanminModel : public ModelSingleton<QuanminModel> {
public:
    // Registers the handlers of system 138, sub ids 11, 12.
    void initQuanminProtocol() { registerArrivals("QuanminModel", 138, {11, 12}); }

private:
    friend ModelSingleton;
    QuanminModel() = default;
};
