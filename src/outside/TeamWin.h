// TeamWin lies outside the client: the team window "teamWin". This stand-in
// offers what the HUD's team page calls: creating a team, which it notes
// among the stand-in calls (the party protocol lies outside the client).
// Game thread only.
// stand-in: outside
#pragma once

#include "outside/StandInCalls.h"

class TeamWin {
public:
    TeamWin() = delete;
    static constexpr const char* kWindowName = "teamWin";

    static void createMembers() { StandInCalls::note("TeamWin::createMembers"); }
};
