// What the hero's actions ask the quest feature: whether a quest run holds
// the idle hero, the run to a tile (ended as CommandType says), its stop and
// its banner, the talk to an NPC, the collect panel, and an NPC's quests.
//
// A port (docs/layering.md): the quest feature answers, installed at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "common/Port.h"

class QuestRun {
public:
    static inline Port<QuestRun> port{"QuestRun"};

    // True when a quest run takes the idle hero on (the idle chain stops).
    virtual bool heroIdle() = 0;
    virtual void runToDest(std::optional<float> tileX, std::optional<float> tileY, std::function<void()> onArrive,
                           std::optional<int> commandType) = 0;
    // The auto-run banner goes.
    virtual void cancelTaskEffect() = 0;
    virtual void stopAutoRun() = 0;
    virtual bool isDoingTask() const = 0;
    virtual void stopAI() = 0;
    virtual void talkToNpc(std::int64_t handle) = 0;
    virtual void showCollectPanel(std::int64_t monsterHandle) = 0;
    virtual void hideCollectPanel() = 0;

    // ---- an NPC's quests ----
    // The first quest to take at the NPC, and to hand in there.
    virtual std::optional<int> questToTake(int npcId) const = 0;
    virtual std::optional<int> questToHandIn(int npcId) const = 0;
    // A quest of the NPC waits for something else first (it is held back).
    virtual bool questHeldBack(int npcId) const = 0;
    virtual void showNpcWords(int npcId) = 0;
    virtual void doQuest(int questId) = 0;

protected:
    ~QuestRun() = default;
};
