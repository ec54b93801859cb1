// wonderfulActivityModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include <vector>

class wonderfulActivityModel : public ModelSingleton<wonderfulActivityModel> {
public:
    // Registers nothing.
    void init_protocol_cc() {}

    // Starts the model after the hero has been created.
    void init() {}

    // Reset: clears the data of the role that played; nothing is held.
    void fini() { openServer_ = false; }

    // True while the event hall is open (closed by default).
    bool hasOpenServer() const { return openServer_; }
    void setOpenServer(bool open) { openServer_ = open; }
    // Opens the event hall on page `index`; the hall lies with the model:
    // the call is noted with the page.
    void openYunYingWin(int index) { StandInCalls::note("wonderfulActivityModel::openYunYingWin", index); }
    // Recomputes the event red dot; nothing is held here: the call is noted.
    void checkShowRedPoint() { StandInCalls::note("wonderfulActivityModel::checkShowRedPoint"); }

private:
    friend ModelSingleton;
    wonderfulActivityModel() = default;
    bool openServer_ = false;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void FlushMainPanelBtn() { StandInCalls::note("wonderfulActivityModel::FlushMainPanelBtn"); }
};
