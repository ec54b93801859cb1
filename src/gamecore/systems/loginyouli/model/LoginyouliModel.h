// The login gift model. For now it holds the least: its registration (handlers that only note that a message arrived)
// and its reset; the feature completes it.
// Game thread only.
// stand-in: 33
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class LoginyouliModel : public ModelSingleton<LoginyouliModel> {
public:
    // Registers the handlers of system 151, sub ids 35, 36.
    void init_LoginYouLiModel() { registerArrivals("LoginyouliModel", 151, {35, 36}); }

    // Reset: forgets the login gift data. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    LoginyouliModel() = default;
};
