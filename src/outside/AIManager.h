// AIManager lies outside the client: the hero's AI manager. This stand-in is
// the least the guide events need: its quest command, whose two values are
// kept as given (quest type 1 accepted, 2 acceptable, and the quest).
// Game thread only.
// stand-in: outside
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

class AIManager : public ModelSingleton<AIManager> {
public:
    using Quest = std::pair<std::optional<int>, std::optional<int>>;
    void do_quest(std::optional<int> first, std::optional<int> second) { quests_.emplace_back(first, second); }
    const std::vector<Quest>& quests() const { return quests_; }
    void resetForTests() { quests_.clear(); }

private:
    friend ModelSingleton;
    AIManager() = default;
    std::vector<Quest> quests_;
};
