// The quest the quest model acts on and the NPC it leads the hero to: the
// current quest (the one of the last doTask; the run watchdog redoes it),
// the current NPC with why the hero goes there, and the NPC whose idle words
// showed last. Leaving the game scene forgets them with the run.
// Game thread only.
#pragma once

#include <optional>

class QuestFocus {
public:
    // Why the hero goes to the current NPC.
    struct NpcStep {
        static constexpr int GetTask = 1;
        static constexpr int SubmitTask = 2;
        static constexpr int Goto = 3;
        static constexpr int Talk = 4;
    };

    void reset() { *this = QuestFocus{}; }

    const std::optional<int>& quest() const { return quest_; }
    void setQuest(std::optional<int> taskId) { quest_ = taskId; }
    const std::optional<int>& npc() const { return npc_; }
    // An NpcStep value.
    const std::optional<int>& npcStep() const { return npcStep_; }
    void setNpc(std::optional<int> npcId, std::optional<int> step) {
        npc_ = npcId;
        npcStep_ = step;
    }
    // The NPC is forgotten; its step stays.
    void clearNpc() { npc_.reset(); }
    const std::optional<int>& lastNpcWords() const { return lastNpcWords_; }
    void setLastNpcWords(int npcId) { lastNpcWords_ = npcId; }

private:
    std::optional<int> quest_;
    std::optional<int> npc_;
    std::optional<int> npcStep_;
    std::optional<int> lastNpcWords_;
};
