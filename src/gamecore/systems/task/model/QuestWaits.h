// What the quest model holds until something happens: the step that waits
// for the hero's next idle moment (a later step replaces it) and the quest
// whose take result came ahead of its accept message (doing it before would
// offer the quest again). Leaving the game scene forgets both.
// Game thread only.
#pragma once

#include <functional>
#include <optional>
#include <utility>

class QuestWaits {
public:
    void clear() { *this = QuestWaits{}; }

    void holdIdleStep(std::function<void()> step) { idleStep_ = std::move(step); }
    bool hasIdleStep() const { return static_cast<bool>(idleStep_); }
    // Runs the held step, if any (it may hold the next one), and answers
    // whether one ran.
    bool runIdleStep() {
        if (!idleStep_) return false;
        auto step = std::move(idleStep_);
        idleStep_ = nullptr;
        step();
        return true;
    }

    const std::optional<int>& takenQuest() const { return takenQuest_; }
    void awaitTaken(int taskId) { takenQuest_ = taskId; }
    void clearTaken() { takenQuest_.reset(); }

private:
    std::function<void()> idleStep_;
    std::optional<int> takenQuest_;
};
