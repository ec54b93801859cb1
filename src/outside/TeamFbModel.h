// TeamFbModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "gamecore/model/ModelSingleton.h"

class TeamFbModel : public ModelSingleton<TeamFbModel> {
public:
    // Registers nothing.
    void initTeamFbProtocol() {}

    // Starts the model after the hero has been created.
    void init() {}
    // Asks for the hero's remaining team-dungeon entries (when the HUD is built); nothing to send here.
    void requestPlayerLeftCount() {}

    // Reset: clears the data of the role that played; nothing is held.
    void fini() {}

    // The team-dungeon window lies with the model: nothing opens (false).
    bool openWin() { return false; }

private:
    friend ModelSingleton;
    TeamFbModel() = default;
};
