// FbInviteOtherWin lies outside the client: the team dungeons' window for
// inviting other players. This stand-in opens, by name, the window that
// invites the same players to a team screen of this client
// ("SanjieInviteOtherWin").
// Game thread only.
// stand-in: outside
#pragma once

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "outside/StandInCalls.h"

class FbInviteOtherWin {
public:
    FbInviteOtherWin() = delete;

    static void showByType() {
        StandInCalls::note("FbInviteOtherWin::showByType");
        UIManager::instance().showWindow(winnames::SanjieInviteOtherWin);
    }
};
