// FbApplyTeamInfoWin lies outside the client: the team dungeons' application
// window. This stand-in opens, by name, the window that shows the same
// applications to a team screen of this client ("sanjieApplyInfoWin").
// Game thread only.
// stand-in: outside
#pragma once

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "outside/StandInCalls.h"

class FbApplyTeamInfoWin {
public:
    FbApplyTeamInfoWin() = delete;

    static void showByType(int type) {
        StandInCalls::note("FbApplyTeamInfoWin::showByType", type);
        UIManager::instance().showWindow(winnames::sanjieApplyInfoWin);
    }
};
