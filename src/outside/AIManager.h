// AIManager lies outside the client: the hero's AI manager. This stand-in is
// the least the guide events need: its quest command, noted with its two
// values as given (quest type 1 accepted, 2 acceptable, and the quest).
// Game thread only.
// stand-in: outside
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

class AIManager : public ModelSingleton<AIManager> {
public:
    void do_quest(std::optional<int> first, std::optional<int> second) {
        StandInCalls::note("AIManager::do_quest", first, second);
    }

private:
    friend ModelSingleton;
    AIManager() = default;
};
