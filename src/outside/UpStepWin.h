// The advancement window "upStepWin" lies outside the client. This stand-in
// is an empty window under that name that notes the refreshes of its buttons
// (`updateBtnState`) and of a line's red dot (`setNoticeState`) and what the mall's purchase replies hand it
// (`updateTotalMoneyData`) and the redraws of its critical-day mark (`flushCriticalImage`), so the callers behave as with the real one.
// Game thread only.
// stand-in: outside
#pragma once

#include "common/ui/GUIWindow.h"
#include "common/ui/UIManager.h"
#include "outside/StandInCalls.h"

class UpStepWin : public GUIWindow {
public:
    using GUIWindow::GUIWindow;
    static constexpr const char* kWindowName = "upStepWin";
    // An empty layout.
    static constexpr const char* kLayoutPath = "common/standInWin";

    static void registerIfAbsent() {
        auto& ui = UIManager::instance();
        if (!ui.isRegistered(kWindowName)) ui.registerWindow<UpStepWin>(kWindowName, kLayoutPath);
    }
    // Refreshes the window's buttons.
    void updateBtnState() { StandInCalls::note("UpStepWin::updateBtnState"); }
    // A mall purchase succeeded: the reply's tab and id.
    void updateTotalMoneyData(int tab, int id) { StandInCalls::note("UpStepWin::updateTotalMoneyData", tab, id); }
    // Redraws the window's critical-day mark for the kind now stored.
    void flushCriticalImage() { StandInCalls::note("UpStepWin::flushCriticalImage"); }
    // Refreshes the red dot of one line (1..7).
    void setNoticeState(int line) { StandInCalls::note("UpStepWin::setNoticeState", line); }
};
