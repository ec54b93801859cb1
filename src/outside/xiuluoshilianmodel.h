// xiuluoshilianmodel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include <optional>

#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

class xiuluoshilianmodel : public ModelSingleton<xiuluoshilianmodel> {
public:
    // Registers nothing.
    void initxiuluoshilianProtocol() {}

    // Opens the asura trial's window; the window lies with the model.
    // false: nothing opened.
    bool openWin() { return false; }
    // True while a one-step clear of the trial is possible (kept as set: the trial's data lies with the model).
    bool GetIsCanGetReward() const { return canGetReward_; }
    void setCanGetReward(bool flag) { canGetReward_ = flag; }

    // The dungeon of the asura trial; none while unknown.
    std::optional<int> getFubenId() const { return fubenId_; }
    void setFubenId(std::optional<int> id) { fubenId_ = id; }
    // Asks for the trial's result; the request lies with the model: the call is noted.
    void requestResultData() { StandInCalls::note("xiuluoshilianmodel::requestResultData"); }
    // Clears the trial's state; may run at any time (the call is noted).
    void destroy() { StandInCalls::note("xiuluoshilianmodel::destroy"); }
    void fini() { fubenId_.reset(); }

private:
    friend ModelSingleton;
    xiuluoshilianmodel() = default;
    std::optional<int> fubenId_;
    bool canGetReward_ = false;
};
