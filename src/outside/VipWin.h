// The VIP window "vipWin" lies outside the client. This stand-in is the
// least its callers need: the window opens empty under its name and the
// choice of a VIP level's page is noted.
// stand-in: outside
#pragma once

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "outside/StandInCalls.h"

class VipWin {
public:
    static constexpr const char* kWindowName = winnames::vipWin;
    static void open() { UIManager::instance().showWindow(kWindowName); }
    static void selectVIPBtn(int level) { StandInCalls::note("VipWin::selectVIPBtn", level); }
};
