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
    void fini() {
        openServer_ = false;
        openedPages_.clear();
    }

    // True while the event hall is open (closed by default).
    bool hasOpenServer() const { return openServer_; }
    void setOpenServer(bool open) { openServer_ = open; }
    // Opens the event hall on page `index`; the hall lies with the model,
    // the pages asked for are kept.
    void openYunYingWin(int index) { openedPages_.push_back(index); }
    const std::vector<int>& openedPages() const { return openedPages_; }
    // Recomputes the event red dot; nothing is held here, the calls are counted.
    void checkShowRedPoint() { ++redPointChecks_; }
    int redPointCheckCount() const { return redPointChecks_; }

private:
    friend ModelSingleton;
    wonderfulActivityModel() = default;
    bool openServer_ = false;
    std::vector<int> openedPages_;
    int redPointChecks_ = 0;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void FlushMainPanelBtn() { StandInCalls::note("wonderfulActivityModel::FlushMainPanelBtn"); }
};
