// wonderfulActivityModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include "outside/StandInCalls.h"

#include "gamecore/model/ModelSingleton.h"
#include <memory>
#include <vector>

class Timer;
namespace engine {
class Text;
}

class wonderfulActivityModel : public ModelSingleton<wonderfulActivityModel> {
public:
    // Registers nothing.
    void init_protocol_cc() {}

    // Starts the model after the hero has been created.
    void init() {}

    // Reset: clears the data of the role that played; nothing is held.
    void fini() {
        openServer_ = false;
        stopTimer();
    }

    // True while the event hall is open (closed by default).
    bool hasOpenServer() const { return openServer_; }
    void setOpenServer(bool open) { openServer_ = open; }
    // Opens the event hall on page `index`; the hall lies with the model:
    // the call is noted with the page.
    void openYunYingWin(int index) { StandInCalls::note("wonderfulActivityModel::openYunYingWin", index); }
    // Recomputes the event red dot; nothing is held here: the call is noted.
    void checkShowRedPoint() { StandInCalls::note("wonderfulActivityModel::checkShowRedPoint"); }
    // Red-dot predicates that rows of other containers borrow: nothing of
    // the wonderful activities is held, so none is claimable.
    static bool checkPonit1() { return false; }
    static bool checkPonit7() { return false; }
    static bool checkPonit8() { return false; }
    static bool checkPonit9() { return false; }
    // Keeps `label` showing the time to the server's midnight for the row
    // a page received last; the containers' rows are not kept here, so no
    // day count. It replaces the one that ran. Its window is not built.
    void showLeftTime(const std::shared_ptr<engine::Text>& label, int curIndex);
    void stopTimer();
    bool countdownRuns() const;

private:
    friend ModelSingleton;
    wonderfulActivityModel();
    ~wonderfulActivityModel();
    bool openServer_ = false;
    std::unique_ptr<Timer> countdown_;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD entry for the hero's new level; noted until the rule is built.
    void FlushMainPanelBtn() { StandInCalls::note("wonderfulActivityModel::FlushMainPanelBtn"); }
};
