// TeamFbWin lies outside the client: the team-dungeon window "teamFbWin".
// This stand-in offers what the team side windows call: the dot of the open
// window's application button, noted among the stand-in calls.
// Game thread only.
// stand-in: outside
#pragma once

#include "common/ui/WindowNames.h"
#include "outside/StandInCalls.h"

class TeamFbWin {
public:
    TeamFbWin() = delete;
    // The window's name (the stand-in registers no window under it).

    static void updateApplyBtn(bool state) { StandInCalls::note("TeamFbWin::updateApplyBtn", state); }
};
