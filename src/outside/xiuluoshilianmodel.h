// xiuluoshilianmodel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler), and its other operations do nothing.
// stand-in: outside
#pragma once

#include <optional>

#include "gamecore/model/ModelSingleton.h"

class xiuluoshilianmodel : public ModelSingleton<xiuluoshilianmodel> {
public:
    // Registers nothing.
    void initxiuluoshilianProtocol() {}

    // Opens the asura trial's window; the window lies with the model.
    void openWin() {}

    // The dungeon of the asura trial; none while unknown.
    std::optional<int> getFubenId() const { return fubenId_; }
    void setFubenId(std::optional<int> id) { fubenId_ = id; }
    // Asks for the trial's result; the request lies with the model, so only the calls are counted.
    void requestResultData() { ++resultRequests_; }
    int resultRequests() const { return resultRequests_; }
    // Clears the trial's state; may run at any time (only the calls are counted).
    void destroy() { ++destroys_; }
    int destroyCount() const { return destroys_; }
    void fini() {
        fubenId_.reset();
        resultRequests_ = 0;
        destroys_ = 0;
    }

private:
    friend ModelSingleton;
    xiuluoshilianmodel() = default;
    std::optional<int> fubenId_;
    int resultRequests_ = 0;
    int destroys_ = 0;
};
