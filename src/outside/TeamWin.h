// TeamWin lies outside the client: the team window "teamWin". This stand-in
// offers what the HUD's team page calls: creating a team, which it counts
// (the party protocol lies outside the client).
// Game thread only.
// stand-in: outside
#pragma once

class TeamWin {
public:
    TeamWin() = delete;
    static constexpr const char* kWindowName = "teamWin";

    static void createMembers() { ++created(); }
    static int& created() {
        static int count = 0;
        return count;
    }
};
