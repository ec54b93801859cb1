// touzimodel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler); the investment button and its requests are the least the hero's
// level changes need.
// stand-in: outside
#pragma once

#include <memory>

#include "outside/StandInCalls.h"

namespace engine {
class Widget;
}

#include "gamecore/model/ModelSingleton.h"

class touzimodel : public ModelSingleton<touzimodel> {
public:
    // Registers nothing.
    void initTouziProtocol() {}

    // Starts the model after the hero has been created.
    void init() {}

    // Reset: clears the data of the role that played; the HUD button goes.
    void fini() { btn.reset(); }

    // The hero level from which the plan is offered (the server's; this
    // stand-in holds what its owner set).
    int getOpenTouziLevel() const { return openLevel_; }
    void setOpenTouziLevel(int level) { openLevel_ = level; }
    // Asks for the plan's data; the messages come with the feature, the call is noted.
    void requestTouziData() { StandInCalls::note("touzimodel::requestTouziData"); }
    // The HUD button, once added.
    std::shared_ptr<engine::Widget> btn;

private:
    friend ModelSingleton;
    touzimodel() = default;
    int openLevel_ = 25;
};
