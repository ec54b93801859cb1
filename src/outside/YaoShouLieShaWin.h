// The demon-hunt window "yaoshoulieshawin" lies outside the client. This
// stand-in is an empty window under that name with the calls the mall's
// replies make on it: its flag `lookZhenyao` (set while it shows the
// demon-suppression tower); the purchase answers of its two tokens and the
// remaining purchases of them are noted among the stand-in calls.
// Game thread only.
// stand-in: outside
#pragma once

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "outside/StandInCalls.h"

class YaoShouLieShaWin : public GUIWindow {
public:
    using GUIWindow::GUIWindow;
    static constexpr const char* kWindowName = winnames::yaoshoulieshawin;
    // An empty layout.
    static constexpr const char* kLayoutPath = "common/standInWin";

    bool lookZhenyao = false;
    // Shows the altar side (true) or the tower side at the floor; noted.
    void enterWin(bool altar, int floor) {
        lookZhenyao = !altar;
        StandInCalls::note("YaoShouLieShaWin::enterWin", altar, floor);
    }
    void buyZhenyaoOk() { StandInCalls::note("YaoShouLieShaWin::buyZhenyaoOk"); }
    void buyFengmoOk() { StandInCalls::note("YaoShouLieShaWin::buyFengmoOk"); }
    void updateZhenyaolingpai(int left) { StandInCalls::note("YaoShouLieShaWin::updateZhenyaolingpai", left); }
    void updateFengmolingpai(int left) { StandInCalls::note("YaoShouLieShaWin::updateFengmolingpai", left); }
};
