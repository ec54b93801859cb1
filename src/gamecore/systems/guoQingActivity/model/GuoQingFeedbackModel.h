// The national-day feedback model. For now it holds the least: its registration (handlers that only note that a
// message arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 36
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class GuoQingFeedbackModel : public ModelSingleton<GuoQingFeedbackModel> {
public:
    // Registers the handlers of system 151, sub id 106.
    void registerProtocol() { registerArrivals("GuoQingFeedbackModel", 151, {106}); }

    // Reset: forgets its day, red dots and claimable mark. Nothing of it is held yet.
    void fini() {}

private:
    friend ModelSingleton;
    GuoQingFeedbackModel() = default;
};
