// What the network session asks the features on its roads: the login
// report's dots, the loading window and the server choice of a failed entry,
// the login's success and refusal, and the refresh after a reconnection.
//
// A port (docs/layering.md): the features answer, installed at start-up.
#pragma once

#include <string>
#include <string_view>

#include "common/Port.h"

class SessionSteps {
public:
    static inline Port<SessionSteps> port{"SessionSteps"};

    virtual void saveGameDot(std::string_view key) = 0;
    // An entry failed: the enter-game loading window closes, the server
    // choice shows again.
    virtual void closeLoadingWindow() = 0;
    virtual void backToServerChoice() = 0;
    virtual void loginSucceeded() = 0;
    virtual void loginRefused(const std::string& text) = 0;
    // A reconnection succeeded: the title tips close, the entities but the
    // hero go, quests and online rewards are asked for again.
    virtual void reconnected() = 0;

protected:
    ~SessionSteps() = default;
};
