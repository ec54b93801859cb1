// The first top-up model. For now it holds its registration (handlers that
// only note that a message arrived), the daily first top-up button that the
// level hook puts on the HUD while the operational activity runs, and its
// reset; the feature completes it.
// Game thread only.
// stand-in: 34
#pragma once

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"

class FirstTopUpModel : public ModelSingleton<FirstTopUpModel> {
public:
    // The operational activity of the daily first top-up.
    static constexpr int kActivityId = 14;
    // The HUD's second-row button and the window it opens.
    static constexpr const char* kButtonName = "每日首充";
    static constexpr const char* kWindowName = "firstTopUpWin";

    // Registers the handlers of system 138, sub id 39.
    void init_FirstTopUpModel() { registerArrivals("FirstTopUpModel", 138, {39}); }

    // While the activity runs: offers the daily first top-up button (once
    // on the open HUD's second row; a tap opens "firstTopUpWin") and asks
    // the server for the first top-up state with (138, 40). Otherwise
    // nothing.
    void showBtn();
    bool buttonOffered() const { return buttonOffered_; }

    // Reset: removes its button from the HUD's second row and forgets it.
    void fini();

private:
    friend ModelSingleton;
    FirstTopUpModel() = default;
    bool buttonOffered_ = false;
};
