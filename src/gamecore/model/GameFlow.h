// The game's flow as the lower tiers ask for it: the state machine's login
// and scene states, the one registration of every feature's handlers, the
// second wave of feature start-up once the hero exists, and the features
// that follow the game clock.
//
// A port (docs/layering.md): the assembly answers, installed at start-up.
#pragma once

#include "common/Port.h"

class GameFlow {
public:
    static inline Port<GameFlow> port{"GameFlow"};

    // Leaves the current state for the login state.
    virtual void backToLogin() = 0;
    // Leaves the current state for the scene state.
    virtual void enterSceneState() = 0;
    virtual bool atLogin() const = 0;
    virtual bool inSceneState() const = 0;
    // Every feature registers its message handlers (the first call only).
    virtual void registerAllProtocol() = 0;
    // The hero's creation finished: the features start their second wave.
    virtual void heroCreated() = 0;
    // The game clock synced to the server's time (whole seconds).
    virtual void serverTimeSynced(double time) = 0;
    // The game was left: what the clock's features show goes.
    virtual void gameLeft() = 0;

protected:
    ~GameFlow() = default;
};
