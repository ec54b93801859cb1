// TeamWin lies outside the client: the team window "teamWin". This stand-in
// offers what the HUD's team page and the team side windows call: creating a
// team and the invitation button's dot of the open window, both noted among
// the stand-in calls (the party protocol and the window lie outside the client).
// Game thread only.
// stand-in: outside
#pragma once

#include "common/ui/WindowNames.h"
#include "outside/StandInCalls.h"

class TeamWin {
public:
    TeamWin() = delete;
    static constexpr const char* kWindowName = winnames::teamWin;

    static void createMembers() { StandInCalls::note("TeamWin::createMembers"); }
    // The dot of the open window's invitation button.
    static void updateInviteBtn(bool state) { StandInCalls::note("TeamWin::updateInviteBtn", state); }
};
